#!/usr/bin/env bash
# Builds Umbrafell for the web browser into build-web/:
#   1. installs what is missing from Debian (emscripten; with --browser also
#      chromium for the browser tests, and npm when node came without it) and,
#      with --browser, the pinned browser-test packages of tests/web
#      (puppeteer-core, no browser download: Debian's chromium is used);
#   2. runs scripts/setup.sh, which fetches Debian's raylib 6.0 source package;
#   3. builds raylib for the web from those same sources (emscripten's GLFW,
#      WebGL 1 / OpenGL ES 2), static, into <deps root>/prefix-web, once;
#   4. builds the generated assets natively (build/assets: pictures, music,
#      sound effects), stages them without the music, and links the game:
#        build-web/index.html      our page (loading screen, touch controller)
#        build-web/umbrafell.js    the game's JavaScript
#        build-web/umbrafell.wasm  the game
#        build-web/umbrafell.data  the preloaded assets (no music)
#        build-web/music/*.mp3     the tracks, fetched when first needed
#
# Usage:
#   scripts/build_web.sh                 build what is missing (idempotent)
#   scripts/build_web.sh --browser       also install chromium and tests/web's packages
#   scripts/build_web.sh --deps-only     stop after step 3
#   scripts/build_web.sh --print-prefix  print the web prefix and exit
# Extra environment: UMBRAFELL_DEPS (dependency cache root, as for setup.sh),
# JOBS (parallel build jobs, default 2).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT="$PWD"
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

# Bump when the dependency recipe below changes, so the prefix gets rebuilt.
readonly RECIPE=1
JOBS="${JOBS:-2}"

die() { echo "build_web: ERROR: $*" >&2; exit 1; }
note() { echo "build_web: $*"; }
# HOME, DEPS_ROOT, SRC, missing_packages and install_packages.
source scripts/lib/debian.sh

WEBPREFIX="$DEPS_ROOT/prefix-web"
WEBSTAMP="$WEBPREFIX/umbrafell-deps.stamp"
WEBBUILD="$DEPS_ROOT/work/build-web"
OUT="$ROOT/build-web"

DEPS_ONLY=0
BROWSER=0
for arg in "$@"; do
    case "$arg" in
        --print-prefix) echo "$WEBPREFIX"; exit 0 ;;
        --deps-only) DEPS_ONLY=1 ;;
        --browser) BROWSER=1 ;;
        -h|--help) sed -n '2,26p' "$0"; exit 0 ;;
        *) die "unknown argument '$arg' (try --help)" ;;
    esac
done

# emscripten's JavaScript tools find Debian's acorn only through NODE_PATH.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# ---------------------------------------------------------------------------
# 1. Debian packages (and the browser-test packages)
# ---------------------------------------------------------------------------
WEB_PKGS=(emscripten python3)
((BROWSER)) && WEB_PKGS+=(chromium)

mapfile -t MISSING < <(missing_packages "${WEB_PKGS[@]}")
# npm comes with some node packages; Debian's own npm only when it is absent.
if ((BROWSER)) && ! command -v npm >/dev/null; then MISSING+=(npm); fi
install_packages "${MISSING[@]}"

if ((BROWSER)); then
    # The pinned packages of tests/web (package-lock.json); puppeteer-core never
    # downloads a browser of its own, and the skip switch makes sure of it.
    if [[ ! -d tests/web/node_modules/puppeteer-core ]] \
        || ! cmp -s tests/web/package-lock.json tests/web/node_modules/.umbrafell-lock.json 2>/dev/null; then
        note "installing the browser-test packages (npm ci in tests/web)"
        (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error) \
            || die "npm ci in tests/web failed"
        cp tests/web/package-lock.json tests/web/node_modules/.umbrafell-lock.json
    fi
fi

# ---------------------------------------------------------------------------
# 2. The Debian source package of raylib (and the Linux build)
# ---------------------------------------------------------------------------
bash scripts/setup.sh

# ---------------------------------------------------------------------------
# 3. raylib for the web
# ---------------------------------------------------------------------------
webprefix_ready() {
    [[ -f "$WEBSTAMP" ]] && grep -qx "recipe=$RECIPE" "$WEBSTAMP" || return 1
    local f
    for f in lib/libraylib.a lib/libumbrafell_glfw_compat.a include/raylib.h; do
        [[ -f "$WEBPREFIX/$f" ]] || return 1
    done
}

# Prints the unpacked Debian source directory of package $1.
source_dir() {
    local d
    d="$(find "$SRC" -mindepth 1 -maxdepth 1 -type d -name "$1-*" 2>/dev/null | sort | tail -n 1)"
    [[ -n "$d" && -f "$d/CMakeLists.txt" ]] || return 1
    echo "$d"
}

if webprefix_ready; then
    note "web dependencies ok at $WEBPREFIX"
else
    mkdir -p "$DEPS_ROOT"
    exec 9>"$DEPS_ROOT/build_web.lock"
    flock 9
    if ! webprefix_ready; then
        RAYLIB_DIR="$(source_dir raylib)" \
            || die "no unpacked raylib source package in $SRC (scripts/setup.sh fetches it; with a system raylib 6.x it does not: remove the prefix stamp and rerun setup.sh)"
        rm -rf "$WEBBUILD" "$WEBPREFIX"
        mkdir -p "$WEBBUILD" "$WEBPREFIX/lib"
        note "building raylib for the web (emscripten $(emcc -dumpversion 2>/dev/null || echo '?'))"
        # raylib's web platform calls two GLFW functions emscripten 3.1.6 lacks:
        # declared by a forced header, defined by web/glfw_compat.c.
        emcmake cmake -S "$RAYLIB_DIR" -B "$WEBBUILD/raylib" \
            -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_C_FLAGS="-include $ROOT/web/glfw_compat.h" \
            -DCMAKE_INSTALL_PREFIX="$WEBPREFIX" \
            -DCMAKE_INSTALL_LIBDIR=lib \
            -DPLATFORM=Web \
            -DBUILD_EXAMPLES=OFF >"$WEBBUILD/raylib-configure.log" 2>&1 \
            || { cat "$WEBBUILD/raylib-configure.log" >&2; die "raylib (web) configure failed"; }
        cmake --build "$WEBBUILD/raylib" -j"$JOBS" >"$WEBBUILD/raylib-build.log" 2>&1 \
            || { tail -n 60 "$WEBBUILD/raylib-build.log" >&2; die "raylib (web) build failed"; }
        cmake --install "$WEBBUILD/raylib" >"$WEBBUILD/raylib-install.log" 2>&1 \
            || { cat "$WEBBUILD/raylib-install.log" >&2; die "raylib (web) install failed"; }
        emcc -O2 -c "$ROOT/web/glfw_compat.c" -o "$WEBBUILD/glfw_compat.o" \
            || die "web/glfw_compat.c failed to compile"
        emar rcs "$WEBPREFIX/lib/libumbrafell_glfw_compat.a" "$WEBBUILD/glfw_compat.o" \
            || die "could not archive the GLFW compatibility library"
        {
            echo "recipe=$RECIPE"
            echo "raylib_source=$(basename "$RAYLIB_DIR")"
            echo "emscripten=$(dpkg-query -W -f='${Version}' emscripten 2>/dev/null || echo unknown)"
        } >"$WEBSTAMP.tmp"
        mv "$WEBSTAMP.tmp" "$WEBSTAMP"
        webprefix_ready || die "the web prefix $WEBPREFIX is incomplete after the build"
    fi
    flock -u 9
    note "web dependencies built into $WEBPREFIX"
fi
((DEPS_ONLY)) && exit 0

# ---------------------------------------------------------------------------
# 4. The game
# ---------------------------------------------------------------------------
note "building the generated assets natively (build/)"
bash scripts/build.sh --target umbrafell_assets umbrafell_design_art umbrafell_audio_assets >/dev/null

# The preloaded data: every asset but the music (fetched by the page on demand).
STAGE="$OUT/obj/data"
mkdir -p "$STAGE"
rsync_like() {
    # Mirrors build/assets into the stage without music/, keeping unchanged
    # files untouched so the game relinks only when the data changed.
    local src="$ROOT/build/assets" f rel
    (cd "$src" && find . -type f ! -path './music/*' | sort) >"$OUT/obj/data.list"
    while read -r f; do
        rel="${f#./}"
        mkdir -p "$STAGE/$(dirname "$rel")"
        cmp -s "$src/$rel" "$STAGE/$rel" || cp "$src/$rel" "$STAGE/$rel"
    done <"$OUT/obj/data.list"
    (cd "$STAGE" && find . -type f | sort) | while read -r f; do
        grep -qxF "$f" "$OUT/obj/data.list" || rm -f "$STAGE/${f#./}"
    done
}
rsync_like

if [[ ! -f "$OUT/obj/CMakeCache.txt" ]] \
    || ! grep -qxF "UMBRAFELL_DEPS_PREFIX:PATH=$WEBPREFIX" "$OUT/obj/CMakeCache.txt"; then
    emcmake cmake -S . -B "$OUT/obj" \
        -DCMAKE_BUILD_TYPE:STRING=Release \
        -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DUMBRAFELL_DEPS_PREFIX:PATH="$WEBPREFIX" \
        -DUMBRAFELL_BUILD_TESTS=OFF \
        -DUMBRAFELL_BUILD_BENCH=OFF \
        -DUMBRAFELL_BUILD_TOOLS=OFF \
        -DUMBRAFELL_WEB_DATA:PATH="$STAGE" >"$OUT/obj-configure.log" 2>&1 \
        || { cat "$OUT/obj-configure.log" >&2; die "configure of the web build failed"; }
fi
note "compiling and linking the game for the web"
cmake --build "$OUT/obj" -j"$JOBS" --target umbrafell

for f in umbrafell.js umbrafell.wasm umbrafell.data; do
    cmp -s "$OUT/obj/bin/$f" "$OUT/$f" || cp "$OUT/obj/bin/$f" "$OUT/$f"
done
cp web/index.html "$OUT/index.html"
mkdir -p "$OUT/music"
cp -u build/assets/music/*.mp3 "$OUT/music/" 2>/dev/null || note "no music tracks in build/assets/music"

first=$(( $(stat -c %s "$OUT/index.html" "$OUT/umbrafell.js" "$OUT/umbrafell.wasm" "$OUT/umbrafell.data" | paste -sd+) ))
note "done: $OUT (first download $(awk -v b="$first" 'BEGIN { printf "%.1f MB", b / 1e6 }'), music $(du -sh "$OUT/music" | cut -f1) on demand)"
