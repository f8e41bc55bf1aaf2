// What this build is: written by the build (cmake/BuildInfo.cmake) into
// build_info.cpp in the build tree.
#pragma once

extern const char* const BUILD_VERSION;  // the game's version, "1.7"
extern const char* const BUILD_DATE;     // the day it was built, "2026-12-13" (SOURCE_DATE_EPOCH when set)
extern const char* const BUILD_COMMIT;   // the commit it was built from, "unknown" outside a git checkout
