# The game for the browser (emscripten; scripts/build_web.sh drives it).
#
# The working directory of the game in the browser is "/" of emscripten's file
# system: the preloaded data lands in /assets, the saves in /Debug/saves (a
# folder kept in the browser's IndexedDB, mounted by web/index.html before the
# game starts) and the log in /saves. The music is not preloaded: the page
# fetches a track when the game asks for it (once sound is allowed and the
# track is about to play).
#
# UMBRAFELL_WEB_DATA: the asset folder to preload (the build's assets without
# the music), staged by scripts/build_web.sh.
set(UMBRAFELL_WEB_DATA "" CACHE PATH "Asset folder preloaded into the page (music left out)")
if(NOT IS_DIRECTORY "${UMBRAFELL_WEB_DATA}")
  message(FATAL_ERROR "UMBRAFELL_WEB_DATA must name the staged asset folder (scripts/build_web.sh sets it)")
endif()

set(UMBRAFELL_WEB_EXPORTS
  _main _WebVirtualKey _WebTouched _WebSyncDone _WebSaveBeforeLeaving _WebProbe
  _WebSettingsRow _WebFigureFloor _WebPrompt)
string(JOIN "," _umb_exports ${UMBRAFELL_WEB_EXPORTS})

target_link_options(umbrafell PRIVATE
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=67108864
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=${_umb_exports}
  -sEXPORTED_RUNTIME_METHODS=FS,IDBFS,addRunDependency,removeRunDependency,HEAPU8
  -sMINIFY_HTML=0
  "SHELL:--preload-file ${UMBRAFELL_WEB_DATA}@/assets")
set_target_properties(umbrafell PROPERTIES SUFFIX ".js")
# Relink when the staged data changes.
file(GLOB_RECURSE _umb_web_data CONFIGURE_DEPENDS "${UMBRAFELL_WEB_DATA}/*")
set_property(TARGET umbrafell APPEND PROPERTY LINK_DEPENDS ${_umb_web_data})
unset(_umb_exports)
unset(_umb_web_data)
