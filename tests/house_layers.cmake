# The house's floors, top to bottom. A source file includes headers of its own
# folder and of folders below it; nothing but game/ includes game/, and core/
# includes nothing but core/.
#
# The play rules run downward: a step, a death, a purchase sit above what they
# use; what many rules read (the run in progress, the collection) lives in
# core/. The crossings left are listed below, file by file, so a new one fails
# here and the list can only shrink.
cmake_minimum_required(VERSION 3.25)
set(FLOORS game ui actors secrets floors progress challenges audio input diag core)

set(KNOWN_CROSSINGS
  "floors/floor_draw.cpp -> secrets"       # the floor's tiles include locked objects, keys and artifacts, whose pictures are the secrets' own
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
