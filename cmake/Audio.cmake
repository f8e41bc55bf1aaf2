# The game's music and sound effects are rendered at build time by our own
# synthesizer (tools/synth) into the build's asset folder:
#   build/assets/music/*.mp3   (encoded with Debian's `lame`)
#   build/assets/sfx/*.wav
# A full render takes close to a minute, so finished renders are cached by a
# hash of the synthesizer's sources next to the dependency cache; a build whose
# sources match a cached render only copies it. Include after the game targets.
include_guard(GLOBAL)

set(UMBRAFELL_SYNTH_SOURCES
  ${CMAKE_SOURCE_DIR}/tools/synth/synth.cpp
  ${CMAKE_SOURCE_DIR}/tools/synth/music.cpp
  ${CMAKE_SOURCE_DIR}/tools/synth/sfx.cpp
  ${CMAKE_SOURCE_DIR}/tools/synth/dsp.cpp
  ${CMAKE_SOURCE_DIR}/src/audio/loudness.cpp)
set(UMBRAFELL_SYNTH_HEADERS
  ${CMAKE_SOURCE_DIR}/tools/synth/synth.h
  ${CMAKE_SOURCE_DIR}/tools/synth/dsp.h
  ${CMAKE_SOURCE_DIR}/src/audio/loudness.h)

# The synthesizer: no window, no audio device, no game library.
add_executable(umbrafell_synth ${UMBRAFELL_SYNTH_SOURCES})
target_include_directories(umbrafell_synth PRIVATE ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR}/tools/synth)
target_compile_options(umbrafell_synth PRIVATE ${UMBRAFELL_WARNINGS} $<$<NOT:$<CXX_COMPILER_ID:MSVC>>:-O2>)
find_package(Threads REQUIRED)
target_link_libraries(umbrafell_synth PRIVATE Threads::Threads)

find_program(UMBRAFELL_LAME lame)
if(NOT UMBRAFELL_LAME)
  message(FATAL_ERROR "lame not found: the music is encoded with it. Run scripts/setup.sh (it installs Debian's lame).")
endif()

get_filename_component(_umb_deps_root "${UMBRAFELL_DEPS_PREFIX}" DIRECTORY)
set(UMBRAFELL_AUDIO_CACHE "${_umb_deps_root}/audio-renders" CACHE PATH
    "Where finished music and sound-effect renders are kept, by source hash")
unset(_umb_deps_root)

set(_umb_music umbrafell dangerzone treasure_hunter neon_void safe_haven insert_coin pixel_panic
               overachievers_overtune neon_pulse)
set(_umb_sfx coin_pickup item_pickup speed shield_activate shield_trigger sword ghostwalk bomb
             death_enemy death_trap treasure portal arrows boss_spawn boss_aim boss_charge boss_fire
             boss_adds boss_damage boss_defeat titlescreen-door-open titlescreen-woosh key-pickup
             artifact side_room_gate locked_object coin_pile)
set(UMBRAFELL_AUDIO_FILES "")
foreach(t ${_umb_music})
  list(APPEND UMBRAFELL_AUDIO_FILES ${UMBRAFELL_OUT_DIR}/assets/music/${t}.mp3)
endforeach()
foreach(s ${_umb_sfx})
  list(APPEND UMBRAFELL_AUDIO_FILES ${UMBRAFELL_OUT_DIR}/assets/sfx/${s}.wav)
endforeach()
list(LENGTH UMBRAFELL_AUDIO_FILES _umb_count)
if(NOT _umb_count EQUAL 36)
  message(FATAL_ERROR "Audio.cmake names ${_umb_count} files; the game has 9 tracks and 27 effects")
endif()

add_custom_command(
  OUTPUT ${UMBRAFELL_AUDIO_FILES} ${UMBRAFELL_OUT_DIR}/audio_report.txt
  COMMAND ${CMAKE_COMMAND}
          -DSYNTH=$<TARGET_FILE:umbrafell_synth>
          -DLAME=${UMBRAFELL_LAME}
          -DOUT=${UMBRAFELL_OUT_DIR}/assets
          -DREPORT=${UMBRAFELL_OUT_DIR}/audio_report.txt
          -DCACHE=${UMBRAFELL_AUDIO_CACHE}
          "-DHASHED=${UMBRAFELL_SYNTH_SOURCES};${UMBRAFELL_SYNTH_HEADERS};${CMAKE_SOURCE_DIR}/cmake/AudioRender.cmake"
          -P ${CMAKE_SOURCE_DIR}/cmake/AudioRender.cmake
  DEPENDS umbrafell_synth ${UMBRAFELL_SYNTH_SOURCES} ${UMBRAFELL_SYNTH_HEADERS}
          ${CMAKE_SOURCE_DIR}/cmake/AudioRender.cmake
  COMMENT "Rendering the music and sound effects"
  VERBATIM)
add_custom_target(umbrafell_audio_assets ALL DEPENDS ${UMBRAFELL_AUDIO_FILES})
add_dependencies(umbrafell umbrafell_audio_assets)
foreach(_umb_t umbrafell_tests umbrafell_display_tests)
  if(TARGET ${_umb_t})
    add_dependencies(${_umb_t} umbrafell_audio_assets)
  endif()
endforeach()
unset(_umb_music)
unset(_umb_sfx)
unset(_umb_count)
