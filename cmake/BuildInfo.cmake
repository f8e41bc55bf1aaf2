# Writes build_info.cpp (version, build day, commit) at every build; the file
# is rewritten only when a value changed, so an unchanged build relinks nothing.
# Called as: cmake -DSRC=<source dir> -DOUT=<file> -DVERSION=<version> -P BuildInfo.cmake
string(TIMESTAMP BUILD_DATE "%Y-%m-%d" UTC)  # honours SOURCE_DATE_EPOCH
set(BUILD_COMMIT unknown)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SRC} rev-parse --short=12 HEAD
                  OUTPUT_VARIABLE commit RESULT_VARIABLE rc ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(rc EQUAL 0 AND commit)
    set(BUILD_COMMIT ${commit})
  endif()
endif()
file(CONFIGURE OUTPUT ${OUT} CONTENT [=[
// Written by cmake/BuildInfo.cmake at build time; do not edit.
#include "diag/build_info.h"

const char* const BUILD_VERSION = "@VERSION@";
const char* const BUILD_DATE = "@BUILD_DATE@";
const char* const BUILD_COMMIT = "@BUILD_COMMIT@";
]=] @ONLY)
