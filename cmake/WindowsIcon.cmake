# Windows only: the executable's icon, resource 101 (seven sizes, 16 to 256
# pixels), which the game sets as its window's taskbar icon at start-up.
# The .ico is drawn at configure time by ImageMagick from our own shapes and
# compiled into the executable by windres (CMake's RC language).
enable_language(RC)
find_program(UMBRAFELL_MAGICK NAMES convert magick)
if(NOT UMBRAFELL_MAGICK)
  message(FATAL_ERROR "ImageMagick (convert) is needed to draw the Windows icon. Run scripts/setup.sh.")
endif()
set(UMBRAFELL_ICON ${CMAKE_BINARY_DIR}/umbrafell.ico)
set(UMBRAFELL_ICON_RC ${CMAKE_BINARY_DIR}/umbrafell_icon.rc)
# A dungeon gate: a dark stone arch with a warm glowing doorway and a keystone.
add_custom_command(
  OUTPUT ${UMBRAFELL_ICON}
  COMMAND ${UMBRAFELL_MAGICK} -size 256x256 xc:none
          -fill "#2b2540" -draw "roundrectangle 16,16 240,248 36,36"
          -fill "#4a3f66" -draw "roundrectangle 40,48 216,236 80,80"
          -fill "#f0b04a" -draw "roundrectangle 72,84 184,236 56,56"
          -fill "#ffe6a0" -draw "roundrectangle 100,124 156,236 28,28"
          -fill "#efc06a" -draw "polygon 108,20 148,20 138,58 118,58"
          -define icon:auto-resize=256,128,64,48,32,24,16
          ${UMBRAFELL_ICON}
  COMMENT "Drawing the Windows icon"
  VERBATIM)
file(WRITE ${UMBRAFELL_ICON_RC} "101 ICON \"umbrafell.ico\"\n")
set_source_files_properties(${UMBRAFELL_ICON_RC} PROPERTIES OBJECT_DEPENDS ${UMBRAFELL_ICON})
target_sources(umbrafell PRIVATE ${UMBRAFELL_ICON_RC})
