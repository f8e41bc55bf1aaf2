# CMake toolchain for cross-building Windows x86-64 programs on Debian with
# MinGW-w64 (the posix thread model, so std::thread and std::mutex work).
# Used by scripts/build_windows.sh for GLFW, raylib, GoogleTest and the game.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(_umb_triple x86_64-w64-mingw32)
set(CMAKE_C_COMPILER   ${_umb_triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${_umb_triple}-g++-posix)
set(CMAKE_RC_COMPILER  ${_umb_triple}-windres)
set(CMAKE_AR           ${_umb_triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB       ${_umb_triple}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the MinGW sysroot and from the Windows
# dependency prefix (UMBRAFELL_DEPS_PREFIX, added to CMAKE_FIND_ROOT_PATH by
# the caller); programs (lame, the host tools) from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${_umb_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# One self-contained .exe: the C and C++ runtimes and winpthread linked in,
# so nothing but system DLLs is needed next to the executable.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
unset(_umb_triple)
