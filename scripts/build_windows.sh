#!/usr/bin/env bash
# Cross-builds Umbrafell for Windows x86-64 on Debian 12, into build-windows/:
#   1. installs what is missing from Debian (MinGW-w64 with posix threads, Wine,
#      zip, and xdotool for the Wine smoke), the way scripts/setup.sh does;
#   2. runs scripts/setup.sh, which fetches the Debian source packages of
#      GLFW 3.4 and raylib 6.0 (and builds the Linux copies);
#   3. builds GLFW, raylib and GoogleTest (Debian's googletest sources) for
#      Windows from those same sources, static, with cmake/mingw-w64-x86_64.cmake,
#      into <deps root>/prefix-windows (beside the Linux prefix);
#   4. builds the generated assets natively (build/assets: design-library
#      pictures, music, sound effects; a cross build cannot run its generators)
#      and links for Windows: bin/umbrafell.exe (icon resource 101 compiled by
#      windres), bin/umbrafell_tests.exe and the tools in tools/.
#
# Usage:
#   scripts/build_windows.sh                 build what is missing (idempotent)
#   scripts/build_windows.sh --print-prefix  print the Windows prefix and exit
#   scripts/build_windows.sh --deps-only     stop after step 3
# Extra environment: UMBRAFELL_DEPS (dependency cache root, as for setup.sh),
# JOBS (parallel build jobs, default 2).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT="$PWD"

# Bump when the dependency recipe below changes, so the prefix gets rebuilt.
readonly RECIPE=1
readonly TOOLCHAIN="$ROOT/cmake/mingw-w64-x86_64.cmake"
JOBS="${JOBS:-2}"

die() { echo "build_windows: ERROR: $*" >&2; exit 1; }
note() { echo "build_windows: $*"; }
# HOME, DEPS_ROOT, SRC, missing_packages and install_packages.
source scripts/lib/debian.sh

WPREFIX="$DEPS_ROOT/prefix-windows"
WSTAMP="$WPREFIX/umbrafell-deps.stamp"
WBUILD="$DEPS_ROOT/work/build-windows"

DEPS_ONLY=0
case "${1:-}" in
    --print-prefix) echo "$WPREFIX"; exit 0 ;;
    --deps-only) DEPS_ONLY=1 ;;
    -h|--help) sed -n '2,22p' "$0"; exit 0 ;;
    "") ;;
    *) die "unknown argument '$1' (try --help)" ;;
esac

# ---------------------------------------------------------------------------
# 1. Debian packages
# ---------------------------------------------------------------------------
WIN_PKGS=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          wine wine64 zip unzip xdotool)

mapfile -t MISSING < <(missing_packages "${WIN_PKGS[@]}")
install_packages "${MISSING[@]}"

# ---------------------------------------------------------------------------
# 2. The Linux dependencies and the Debian source packages
# ---------------------------------------------------------------------------
bash scripts/setup.sh

# ---------------------------------------------------------------------------
# 3. GLFW, raylib and GoogleTest for Windows
# ---------------------------------------------------------------------------
wprefix_ready() {
    [[ -f "$WSTAMP" ]] && grep -qx "recipe=$RECIPE" "$WSTAMP" || return 1
    local f
    for f in lib/libraylib.a lib/libglfw3.a lib/libgtest.a lib/libgtest_main.a include/raylib.h \
             lib/cmake/GTest/GTestConfig.cmake; do
        [[ -f "$WPREFIX/$f" ]] || return 1
    done
}

# Prints the unpacked Debian source directory of package $1.
source_dir() {
    local d
    d="$(find "$SRC" -mindepth 1 -maxdepth 1 -type d -name "$1-*" 2>/dev/null | sort | tail -n 1)"
    [[ -n "$d" && -f "$d/CMakeLists.txt" ]] || return 1
    echo "$d"
}

# Configures, builds and installs one CMake project ($1 name, $2 source, rest: options).
cross_build() {
    local name="$1" src="$2"
    shift 2
    note "building $name for Windows"
    cmake -S "$src" -B "$WBUILD/$name" \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$WPREFIX" \
        -DCMAKE_INSTALL_LIBDIR=lib \
        -DCMAKE_FIND_ROOT_PATH="$WPREFIX" \
        -DCMAKE_PREFIX_PATH="$WPREFIX" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$WBUILD/$name-configure.log" 2>&1 \
        || { cat "$WBUILD/$name-configure.log" >&2; die "$name configure failed"; }
    cmake --build "$WBUILD/$name" -j"$JOBS" >"$WBUILD/$name-build.log" 2>&1 \
        || { tail -n 60 "$WBUILD/$name-build.log" >&2; die "$name build failed"; }
    cmake --install "$WBUILD/$name" >"$WBUILD/$name-install.log" 2>&1 \
        || { cat "$WBUILD/$name-install.log" >&2; die "$name install failed"; }
}

if wprefix_ready; then
    note "Windows dependencies ok at $WPREFIX"
else
    mkdir -p "$DEPS_ROOT"
    exec 9>"$DEPS_ROOT/build_windows.lock"
    flock 9
    if ! wprefix_ready; then
        GLFW_DIR="$(source_dir glfw3)" \
            || die "no unpacked GLFW source package in $SRC (scripts/setup.sh fetches it; with a system raylib 6.x it does not: remove the prefix stamp and rerun setup.sh)"
        RAYLIB_DIR="$(source_dir raylib)" || die "no unpacked raylib source package in $SRC"
        GTEST_DIR=/usr/src/googletest
        [[ -f "$GTEST_DIR/CMakeLists.txt" ]] || die "$GTEST_DIR missing (Debian package googletest, installed by setup.sh with libgtest-dev)"
        rm -rf "$WBUILD" "$WPREFIX"
        mkdir -p "$WBUILD" "$WPREFIX"
        cross_build glfw "$GLFW_DIR" -DGLFW_BUILD_EXAMPLES=OFF -DGLFW_BUILD_TESTS=OFF \
            -DGLFW_BUILD_DOCS=OFF -DGLFW_INSTALL=ON
        cross_build raylib "$RAYLIB_DIR" -DCMAKE_FIND_PACKAGE_PREFER_CONFIG=ON \
            -Dglfw3_DIR="$WPREFIX/lib/cmake/glfw3" -DPLATFORM=Desktop -DUSE_EXTERNAL_GLFW=ON \
            -DBUILD_EXAMPLES=OFF
        cross_build googletest "$GTEST_DIR" -DBUILD_GMOCK=ON
        {
            echo "recipe=$RECIPE"
            echo "glfw_source=$(basename "$GLFW_DIR")"
            echo "raylib_source=$(basename "$RAYLIB_DIR")"
            echo "googletest=$(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo unknown)"
            echo "mingw=$(x86_64-w64-mingw32-g++-posix -dumpversion)"
        } >"$WSTAMP.tmp"
        mv "$WSTAMP.tmp" "$WSTAMP"
        wprefix_ready || die "the Windows prefix $WPREFIX is incomplete after the build"
    fi
    flock -u 9
    note "Windows dependencies built into $WPREFIX"
fi
((DEPS_ONLY)) && exit 0

# ---------------------------------------------------------------------------
# 4. The game, its unit tests and its tools
# ---------------------------------------------------------------------------
note "building the generated assets natively (build/)"
bash scripts/build.sh --target umbrafell_design_art umbrafell_audio_assets >/dev/null

if [[ ! -f build-windows/CMakeCache.txt ]] \
    || ! grep -qxF "UMBRAFELL_DEPS_PREFIX:PATH=$WPREFIX" build-windows/CMakeCache.txt; then
    cmake -S . -B build-windows \
        -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
        -DCMAKE_BUILD_TYPE:STRING=Release \
        -DUMBRAFELL_DEPS_PREFIX:PATH="$WPREFIX" \
        -DCMAKE_FIND_ROOT_PATH="$WPREFIX" \
        -DCMAKE_PREFIX_PATH="$WPREFIX" \
        -DUMBRAFELL_BUILD_BENCH=OFF \
        -DUMBRAFELL_HOST_ASSETS:PATH="$ROOT/build/assets"
fi

TARGETS=(umbrafell umbrafell_tests)
for t in tools/*.cpp; do
    name="$(basename "$t" .cpp)"
    [[ "$name" == design_art ]] || TARGETS+=("$name")
done
note "linking ${TARGETS[*]}"
cmake --build build-windows -j"$JOBS" --target "${TARGETS[@]}"
note "done: build-windows/bin/umbrafell.exe (assets in build-windows/assets)"
