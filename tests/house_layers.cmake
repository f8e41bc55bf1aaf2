# The house's floors, top to bottom. A source file includes headers of its own
# folder and of folders below it; nothing but game/ includes game/, and core/
# includes nothing but core/.
#
# The game's rules do cross a few floors upward today (a step of the player
# opens locks, the statistics file keeps the artifact collection, floors look
# up the challenge run). Those crossings are listed below, file by file, so a
# new one fails here and the list can only shrink.
cmake_minimum_required(VERSION 3.25)
set(FLOORS game ui challenges secrets actors floors progress audio input diag core)

set(KNOWN_CROSSINGS
  "actors/boss.cpp -> secrets"          # adds avoid the side room
  "actors/player.cpp -> challenges"     # challenge keys and the safe route
  "actors/player.cpp -> secrets"        # keys, locks, gates, portals and artifacts under a step
  "floors/enemy_draw.cpp -> challenges" # challenge runs draw their enemies differently
  "floors/floor_draw.cpp -> secrets"    # locked objects, keys and artifacts on the floor
  "floors/floorgen.cpp -> challenges"   # challenge layouts replace the normal floor
  "floors/hazards.cpp -> actors"        # lanes and lava kill through the death rule
  "progress/achievements.cpp -> challenges" # achievements count challenge completions and daily seeds
  "progress/achievements.cpp -> secrets"    # "Relic Collection" counts the artifact collection
  "progress/stats.cpp -> challenges"    # statistics are kept per run kind
  "progress/stats.cpp -> secrets"       # the stats file keeps the artifact collection
  "secrets/locks.cpp -> challenges"     # challenge runs spend their own keys
  "secrets/secrets_draw.cpp -> challenges" # challenge chests have their own look
)

file(GLOB_RECURSE sources RELATIVE ${SRC} ${SRC}/*.h ${SRC}/*.cpp)
set(problems "")
foreach(rel ${sources})
  string(REGEX MATCH "^[a-z_]+" folder "${rel}")
  list(FIND FLOORS ${folder} here)
  if(here EQUAL -1)
    list(APPEND problems "${rel}: folder ${folder}/ has no place among the floors")
    continue()
  endif()
  file(STRINGS ${SRC}/${rel} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"[a-z_]+/")
  foreach(line ${includes})
    string(REGEX REPLACE ".*\"([a-z_]+)/.*" "\\1" target "${line}")
    list(FIND FLOORS ${target} there)
    if(there EQUAL -1)
      list(APPEND problems "${rel}: includes unknown folder ${target}/")
    elseif(there LESS here)
      if(target STREQUAL "game" OR folder STREQUAL "core")
        list(APPEND problems "${rel}: ${folder}/ may not include ${target}/")
      else()
        list(FIND KNOWN_CROSSINGS "${rel} -> ${target}" known)
        if(known EQUAL -1)
          list(APPEND problems "${rel}: includes ${target}/, a floor above ${folder}/")
        endif()
      endif()
    endif()
  endforeach()
endforeach()
if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "Includes that run up the house:\n  ${text}")
endif()
list(LENGTH sources n)
message("${n} source files: every include runs down the house")
