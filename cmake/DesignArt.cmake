# The design-library pictures (artifacts, keys, locked objects, coin piles) and
# the four picture skins are drawn at build time by our own generator,
# tools/design_art.cpp, straight into the build's asset folder. It needs only raylib's image functions, so it builds
# with the game whatever UMBRAFELL_BUILD_TOOLS says. A hand-made picture of the
# same name in assets/design_library/ (or assets/skins/) is never overwritten: the generator skips
# it and the asset copy brings it along, so the two never clobber each other.
add_executable(design_art ${CMAKE_SOURCE_DIR}/tools/design_art.cpp)
target_include_directories(design_art PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_compile_options(design_art PRIVATE ${UMBRAFELL_WARNINGS})
target_link_libraries(design_art PRIVATE umbrafell_raylib)

set(UMBRAFELL_DESIGN_ART_DIR ${UMBRAFELL_OUT_DIR}/assets/design_library)
set(UMBRAFELL_SKIN_ART_DIR ${UMBRAFELL_OUT_DIR}/assets/skins)
set(UMBRAFELL_DESIGN_ART_STAMP ${CMAKE_BINARY_DIR}/design_art.stamp)
add_custom_command(
  OUTPUT ${UMBRAFELL_DESIGN_ART_STAMP}
  COMMAND design_art ${UMBRAFELL_DESIGN_ART_DIR} keep=${CMAKE_SOURCE_DIR}/assets/design_library
          skins=${UMBRAFELL_SKIN_ART_DIR} keepskins=${CMAKE_SOURCE_DIR}/assets/skins
  COMMAND ${CMAKE_COMMAND} -E touch ${UMBRAFELL_DESIGN_ART_STAMP}
  DEPENDS design_art
  COMMENT "Drawing the design-library pictures and the skin pictures"
  VERBATIM)
add_custom_target(umbrafell_design_art ALL DEPENDS ${UMBRAFELL_DESIGN_ART_STAMP})
if(TARGET umbrafell_assets)
  add_dependencies(umbrafell_design_art umbrafell_assets)
endif()
add_dependencies(umbrafell umbrafell_design_art)
