# Cross builds only: the generated assets (design-library pictures, music,
# sound effects) come from the asset folder of a native build of the same
# sources, named by UMBRAFELL_HOST_ASSETS (scripts/build_windows.sh passes the
# Linux build's build/assets). The target keeps the native build's name so
# everything that waits for the generated pictures waits for this copy.
set(UMBRAFELL_HOST_ASSETS "" CACHE PATH
    "Asset folder of a native build, copied into a cross build (generated assets included)")
if(NOT IS_DIRECTORY "${UMBRAFELL_HOST_ASSETS}/design_library"
   OR NOT IS_DIRECTORY "${UMBRAFELL_HOST_ASSETS}/music"
   OR NOT IS_DIRECTORY "${UMBRAFELL_HOST_ASSETS}/sfx")
  message(FATAL_ERROR "A cross build needs UMBRAFELL_HOST_ASSETS: the build/assets folder of a native build "
                      "(with design_library/, music/ and sfx/); got '${UMBRAFELL_HOST_ASSETS}'")
endif()
add_custom_target(umbrafell_design_art ALL
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${UMBRAFELL_HOST_ASSETS} ${UMBRAFELL_OUT_DIR}/assets
  COMMENT "Copying the generated assets of the native build")
if(TARGET umbrafell_assets)
  add_dependencies(umbrafell_design_art umbrafell_assets)
endif()
add_dependencies(umbrafell umbrafell_design_art)
