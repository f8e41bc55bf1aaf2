# Build-time step of Audio.cmake: puts the rendered music and sound effects
# into OUT, from the cache when a render of the same sources exists, else by
# running the synthesizer (and filling the cache).
#   -DSYNTH=<synthesizer> -DLAME=<lame> -DOUT=<assets dir> -DREPORT=<file>
#   -DCACHE=<cache root> -DHASHED=<files whose contents key the cache>
cmake_minimum_required(VERSION 3.25)

# The cache key: every hashed file's contents, and the encoder's version.
set(key "")
foreach(f ${HASHED})
  file(SHA256 "${f}" h)
  get_filename_component(name "${f}" NAME)
  string(APPEND key "${name}=${h}\n")
endforeach()
execute_process(COMMAND "${LAME}" --version OUTPUT_VARIABLE lame_version ERROR_QUIET)
string(REGEX MATCH "version [0-9.]+" lame_version "${lame_version}")
string(APPEND key "lame ${lame_version}\n")
string(SHA256 key_hash "${key}")
string(SUBSTRING "${key_hash}" 0 24 key_hash)
set(entry "${CACHE}/${key_hash}")

if(NOT EXISTS "${entry}/complete")
  set(work "${CACHE}/${key_hash}.work")
  file(REMOVE_RECURSE "${work}")
  file(MAKE_DIRECTORY "${work}")
  execute_process(COMMAND "${SYNTH}" --out "${work}" --lame "${LAME}" --report "${work}/audio_report.txt"
                  RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(REMOVE_RECURSE "${work}")
    message(FATAL_ERROR "the synthesizer failed (${rc})")
  endif()
  file(WRITE "${work}/complete" "${key}")
  file(REMOVE_RECURSE "${entry}")
  file(RENAME "${work}" "${entry}")
else()
  message(STATUS "Music and sound effects from the render cache ${entry}")
  file(READ "${entry}/audio_report.txt" report)
  message(STATUS "\n${report}")
endif()

file(MAKE_DIRECTORY "${OUT}/music" "${OUT}/sfx")
file(GLOB music "${entry}/music/*.mp3")
file(GLOB sfx "${entry}/sfx/*.wav")
file(COPY ${music} DESTINATION "${OUT}/music")
file(COPY ${sfx} DESTINATION "${OUT}/sfx")
file(COPY_FILE "${entry}/audio_report.txt" "${REPORT}")
# Fresh times, so the build sees its outputs as newer than their inputs.
foreach(f ${music} ${sfx})
  get_filename_component(name "${f}" NAME)
  get_filename_component(dir "${f}" DIRECTORY)
  get_filename_component(kind "${dir}" NAME)
  file(TOUCH_NOCREATE "${OUT}/${kind}/${name}")
endforeach()
file(TOUCH_NOCREATE "${REPORT}")
