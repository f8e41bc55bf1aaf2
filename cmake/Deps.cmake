# Finds the libraries Umbrafell builds against. Include after project().
#
# Defines:
#   umbrafell_raylib        INTERFACE target: raylib's headers plus everything
#                           needed to link raylib (static) and GLFW (static)
#                           into an executable
#   UMBRAFELL_RAYLIB_VERSION raylib version string ("6.0")
#   GTest::gtest, GTest::gtest_main, GTest::gmock   (find_package(GTest))
#   benchmark::benchmark                            (find_package(benchmark))
#
# raylib is looked up first in UMBRAFELL_DEPS_PREFIX (filled by
# scripts/setup.sh; `scripts/setup.sh --print-prefix` prints it), then as a
# system raylib 6.x through pkg-config.
include_guard(GLOBAL)

# ---------------------------------------------------------------------------
# Where scripts/setup.sh installed GLFW and raylib
# ---------------------------------------------------------------------------
if(NOT "$ENV{UMBRAFELL_DEPS}" STREQUAL "")
  set(_umb_default_prefix "$ENV{UMBRAFELL_DEPS}/prefix")
elseif(NOT "$ENV{HOME}" STREQUAL "")
  set(_umb_default_prefix "$ENV{HOME}/.cache/umbrafell-deps/prefix")
else()
  set(_umb_default_prefix "$ENV{USERPROFILE}/.cache/umbrafell-deps/prefix")
endif()
set(UMBRAFELL_DEPS_PREFIX "${_umb_default_prefix}" CACHE PATH
    "Prefix holding the static GLFW and raylib built by scripts/setup.sh")
unset(_umb_default_prefix)

set(_umb_setup_hint "Run scripts/setup.sh (it installs the packages and builds GLFW 3.4 + raylib 6.0 into ${UMBRAFELL_DEPS_PREFIX}), then configure again.")

# Reads RAYLIB_VERSION from a raylib.h into the variable named by OUT.
function(_umb_raylib_header_version HEADER OUT)
  file(STRINGS "${HEADER}" _line REGEX "^#define RAYLIB_VERSION +\"[^\"]*\"")
  string(REGEX REPLACE "^#define RAYLIB_VERSION +\"([^\"]*)\".*" "\\1" _ver "${_line}")
  set(${OUT} "${_ver}" PARENT_SCOPE)
endfunction()

# ---------------------------------------------------------------------------
# raylib
# ---------------------------------------------------------------------------
if(NOT TARGET umbrafell_raylib)
  add_library(umbrafell_raylib INTERFACE)

  set(_umb_inc "${UMBRAFELL_DEPS_PREFIX}/include")
  set(_umb_lib "${UMBRAFELL_DEPS_PREFIX}/lib")

  if(EMSCRIPTEN)
    # The browser: raylib built for the web (GLFW through emscripten) and the
    # two GLFW calls emscripten's GLFW lacks, both from scripts/build_web.sh.
    set(_umb_compat "${_umb_lib}/libumbrafell_glfw_compat.a")
    if(NOT EXISTS "${_umb_inc}/raylib.h" OR NOT EXISTS "${_umb_lib}/libraylib.a" OR NOT EXISTS "${_umb_compat}")
      message(FATAL_ERROR "raylib for the web not found in ${UMBRAFELL_DEPS_PREFIX}: run scripts/build_web.sh")
    endif()
    _umb_raylib_header_version("${_umb_inc}/raylib.h" UMBRAFELL_RAYLIB_VERSION)
    target_include_directories(umbrafell_raylib SYSTEM INTERFACE "${_umb_inc}")
    target_link_libraries(umbrafell_raylib INTERFACE "${_umb_lib}/libraylib.a" "${_umb_compat}")
    target_link_options(umbrafell_raylib INTERFACE -sUSE_GLFW=3)
    unset(_umb_compat)

  elseif(WIN32)
    # Windows: raylib and GLFW built the same way into the prefix (static).
    find_path(UMBRAFELL_RAYLIB_INCLUDE_DIR raylib.h
              HINTS "${_umb_inc}" NO_CACHE)
    find_library(UMBRAFELL_RAYLIB_LIBRARY NAMES raylib libraylib
                 HINTS "${_umb_lib}" NO_CACHE)
    find_library(UMBRAFELL_GLFW_LIBRARY NAMES glfw3 glfw
                 HINTS "${_umb_lib}" NO_CACHE)
    if(NOT UMBRAFELL_RAYLIB_INCLUDE_DIR OR NOT UMBRAFELL_RAYLIB_LIBRARY)
      message(FATAL_ERROR "raylib not found in ${UMBRAFELL_DEPS_PREFIX}. ${_umb_setup_hint}")
    endif()
    _umb_raylib_header_version("${UMBRAFELL_RAYLIB_INCLUDE_DIR}/raylib.h" UMBRAFELL_RAYLIB_VERSION)
    target_include_directories(umbrafell_raylib SYSTEM INTERFACE "${UMBRAFELL_RAYLIB_INCLUDE_DIR}")
    target_link_libraries(umbrafell_raylib INTERFACE "${UMBRAFELL_RAYLIB_LIBRARY}")
    if(UMBRAFELL_GLFW_LIBRARY)
      target_link_libraries(umbrafell_raylib INTERFACE "${UMBRAFELL_GLFW_LIBRARY}")
    endif()
    target_link_libraries(umbrafell_raylib INTERFACE opengl32 gdi32 winmm user32 shell32)

  elseif(EXISTS "${_umb_inc}/raylib.h" AND EXISTS "${_umb_lib}/libraylib.a"
         AND EXISTS "${_umb_lib}/libglfw3.a")
    # Linux, static raylib + static GLFW from the prefix. GLFW 3.4 loads the
    # X11 and GL libraries at run time, but raylib itself calls Xlib (the
    # clipboard image code) and the libraries must be present when the game
    # runs, so they are linked explicitly.
    _umb_raylib_header_version("${_umb_inc}/raylib.h" UMBRAFELL_RAYLIB_VERSION)
    if(NOT UMBRAFELL_RAYLIB_VERSION MATCHES "^6\\.")
      message(FATAL_ERROR "raylib in ${UMBRAFELL_DEPS_PREFIX} is version '${UMBRAFELL_RAYLIB_VERSION}', 6.x is needed. ${_umb_setup_hint}")
    endif()

    set(OpenGL_GL_PREFERENCE GLVND)
    find_package(OpenGL REQUIRED)
    find_package(X11 REQUIRED)
    set(THREADS_PREFER_PTHREAD_FLAG ON)
    find_package(Threads REQUIRED)
    foreach(_c Xrandr Xinerama Xcursor Xi Xext)
      if(NOT TARGET X11::${_c})
        message(FATAL_ERROR "X11 library ${_c} not found (its -dev package is missing). ${_umb_setup_hint}")
      endif()
    endforeach()

    target_include_directories(umbrafell_raylib SYSTEM INTERFACE "${_umb_inc}")
    target_link_libraries(umbrafell_raylib INTERFACE
      "${_umb_lib}/libraylib.a"
      "${_umb_lib}/libglfw3.a")

    # Whatever else the installed .pc files declare (kept in case a later
    # raylib/GLFW adds a private dependency).
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
      set(_umb_old_pcpath "$ENV{PKG_CONFIG_PATH}")
      set(ENV{PKG_CONFIG_PATH} "${_umb_lib}/pkgconfig")
      execute_process(COMMAND "${PKG_CONFIG_EXECUTABLE}" --static --libs-only-l raylib
                      OUTPUT_VARIABLE _umb_pc_libs OUTPUT_STRIP_TRAILING_WHITESPACE
                      RESULT_VARIABLE _umb_pc_rc ERROR_QUIET)
      set(ENV{PKG_CONFIG_PATH} "${_umb_old_pcpath}")
      if(_umb_pc_rc EQUAL 0)
        separate_arguments(_umb_pc_libs UNIX_COMMAND "${_umb_pc_libs}")
        foreach(_l IN LISTS _umb_pc_libs)
          string(REGEX REPLACE "^-l" "" _l "${_l}")
          if(NOT _l MATCHES "^(raylib|glfw3|glfw|pthread|dl|rt|m)$")
            target_link_libraries(umbrafell_raylib INTERFACE "${_l}")
          endif()
        endforeach()
      endif()
    endif()

    target_link_libraries(umbrafell_raylib INTERFACE
      OpenGL::GL
      X11::Xrandr X11::Xinerama X11::Xcursor X11::Xi X11::Xext X11::X11
      Threads::Threads ${CMAKE_DL_LIBS} rt m)
    message(STATUS "raylib ${UMBRAFELL_RAYLIB_VERSION} (static, with static GLFW) from ${UMBRAFELL_DEPS_PREFIX}")

  else()
    # A system raylib 6.x (for example Debian's libraylib-dev on a newer suite).
    find_package(PkgConfig QUIET)
    if(PKG_CONFIG_FOUND)
      pkg_check_modules(UMBRAFELL_SYS_RAYLIB QUIET IMPORTED_TARGET raylib>=6.0)
    endif()
    if(NOT UMBRAFELL_SYS_RAYLIB_FOUND OR NOT UMBRAFELL_SYS_RAYLIB_VERSION MATCHES "^6\\.")
      message(FATAL_ERROR "raylib 6.x not found: nothing usable in ${UMBRAFELL_DEPS_PREFIX} and no system raylib 6.x. ${_umb_setup_hint}")
    endif()
    set(UMBRAFELL_RAYLIB_VERSION "${UMBRAFELL_SYS_RAYLIB_VERSION}")
    target_link_libraries(umbrafell_raylib INTERFACE PkgConfig::UMBRAFELL_SYS_RAYLIB)
    find_package(Threads REQUIRED)
    target_link_libraries(umbrafell_raylib INTERFACE Threads::Threads ${CMAKE_DL_LIBS} m)
    message(STATUS "raylib ${UMBRAFELL_RAYLIB_VERSION} from the system")
  endif()

  unset(_umb_inc)
  unset(_umb_lib)
endif()

# ---------------------------------------------------------------------------
# GoogleTest / GoogleMock and Google Benchmark (Debian's libgtest-dev,
# libgmock-dev, libbenchmark-dev)
# ---------------------------------------------------------------------------
if(NOT EMSCRIPTEN)
  find_package(GTest REQUIRED)
  if(NOT TARGET GTest::gmock)
    message(FATAL_ERROR "GoogleMock (GTest::gmock) not found. ${_umb_setup_hint}")
  endif()
endif()
if(UMBRAFELL_BUILD_BENCH AND NOT EMSCRIPTEN)
  find_package(benchmark REQUIRED)
endif()
