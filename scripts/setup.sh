#!/usr/bin/env bash
# Installs everything Umbrafell needs to build, test and run on Debian 12:
#   1. the Debian packages a fresh machine lacks (compiler, CMake, X11/GL
#      headers, Xvfb, Mesa software GL, GoogleTest/GoogleMock, Google
#      Benchmark, lame, ImageMagick for screenshots, clang with libFuzzer and
#      the sanitizer run-times for the fuzz targets, fakeroot, lintian and
#      desktop-file-utils and xdotool for the Linux packages and their test),
#      installed only when missing;
#   2. GLFW 3.4 (X11 only, static) and raylib 6.0 (desktop, static), built from
#      Debian's own source packages of the newer suites, which are fetched with
#      `apt-get source` through a private apt configuration (own sources list,
#      lists and cache under the work dir; the machine's apt sources are left
#      untouched). Skipped when the system already has raylib 6.x.
#
# Locations:
#   UMBRAFELL_DEPS   root of the dependency cache (default ~/.cache/umbrafell-deps)
#   <root>/prefix    install prefix of GLFW and raylib (what CMake gets as
#                    UMBRAFELL_DEPS_PREFIX; cmake/Deps.cmake finds it there)
#   <root>/work      private apt state, unpacked sources and build trees
#
# Usage:
#   scripts/setup.sh                 install / build what is missing (idempotent)
#   scripts/setup.sh --print-prefix  print the install prefix and exit (no work)
#
# Optional overrides:
#   UMBRAFELL_APT_MIRROR  Debian archive URI to use instead of the one read
#                         from the machine's apt configuration
set -euo pipefail

# Bump when the build recipe below changes, so existing prefixes get rebuilt.
readonly RECIPE=1
readonly GLFW_SRC_PKG=glfw3
readonly GLFW_WANT=3.4
readonly RAYLIB_SRC_PKG=raylib
readonly RAYLIB_WANT=6.0
# Suites searched for the source packages (GLFW 3.4 is in trixie; raylib 6.0
# in testing/unstable). The highest matching version wins.
readonly SRC_SUITES=(trixie testing unstable)
readonly MACHINE_KEYRING=/usr/share/keyrings/debian-archive-keyring.gpg

die() { echo "setup: ERROR: $*" >&2; exit 1; }
note() { echo "setup: $*"; }
# HOME, DEPS_ROOT, SRC, missing_packages and install_packages.
source "$(dirname "${BASH_SOURCE[0]}")/lib/debian.sh"

PREFIX="$DEPS_ROOT/prefix"
WORK="$DEPS_ROOT/work"
STAMP="$PREFIX/umbrafell-deps.stamp"

case "${1:-}" in
    --print-prefix) echo "$PREFIX"; exit 0 ;;
    -h|--help) sed -n '2,27p' "$0"; exit 0 ;;
    "") ;;
    *) die "unknown argument '$1' (try --help)" ;;
esac

export DEBIAN_FRONTEND=noninteractive


# ---------------------------------------------------------------------------
# 1. Debian packages of this machine's own suite
# ---------------------------------------------------------------------------
SYSTEM_PKGS=(
    g++ cmake make pkg-config dpkg-dev git xz-utils gpgv debian-archive-keyring
    libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxi-dev libxext-dev
    libgl-dev libgl1-mesa-dev
    xvfb xauth x11-utils libgl1-mesa-dri
    libgtest-dev libgmock-dev libbenchmark-dev
    lame imagemagick
    clang libclang-rt-dev
    ccache
    fakeroot lintian desktop-file-utils xdotool
)

mapfile -t MISSING < <(missing_packages "${SYSTEM_PKGS[@]}")
install_packages "${MISSING[@]}"

# ---------------------------------------------------------------------------
# 2. GLFW 3.4 + raylib 6.0
# ---------------------------------------------------------------------------

# True when the stamp says the prefix holds a finished build of this recipe.
prefix_ready() {
    [[ -f "$STAMP" ]] || return 1
    grep -qx "recipe=$RECIPE" "$STAMP" || return 1
    [[ -f "$PREFIX/lib/libraylib.a" && -f "$PREFIX/lib/libglfw3.a" \
        && -f "$PREFIX/include/raylib.h" && -f "$PREFIX/lib/pkgconfig/raylib.pc" ]]
}

stamp_value() { sed -n "s/^$1=//p" "$STAMP"; }

report_prefix() {
    note "ok (raylib $(stamp_value raylib), glfw $(stamp_value glfw) at $PREFIX)"
}

if prefix_ready; then
    report_prefix
    exit 0
fi

SYSTEM_RAYLIB="$(pkg-config --modversion raylib 2>/dev/null || true)"
if [[ "$SYSTEM_RAYLIB" == 6.* ]]; then
    note "ok (raylib $SYSTEM_RAYLIB from the system; no source build needed)"
    exit 0
fi

mkdir -p "$DEPS_ROOT"
exec 9>"$DEPS_ROOT/setup.lock"
flock 9
# Another run may have finished the build while we waited for the lock.
if prefix_ready; then
    report_prefix
    exit 0
fi

# Prints the main Debian archive URI named by the machine's apt configuration:
# the first enabled source whose suites include this machine's plain suite
# (not -security/-updates/-backports) and that is not the security archive.
read_mirror_uri() {
    local codename
    # shellcheck disable=SC1091
    codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
    [[ -n "$codename" ]] || return 1
    # Where this machine keeps its sources (normally /etc/apt/sources.list{,.d}).
    local SL="" SP=""
    eval "$(apt-config shell SL Dir::Etc::sourcelist/f SP Dir::Etc::sourceparts/d)"
    SL="${SL:-/etc/apt/sources.list}"
    SP="${SP:-/etc/apt/sources.list.d/}"
    local files=()
    [[ -f "$SL" ]] && files+=("$SL")
    local f
    for f in "${SP%/}"/*.list "${SP%/}"/*.sources; do
        [[ -f "$f" ]] && files+=("$f")
    done
    ((${#files[@]})) || return 1
    for f in "${files[@]}"; do
        if [[ "$f" == *.sources ]]; then
            # deb822: stanzas separated by blank lines.
            awk -v want="$codename" '
                function flush() {
                    if (enabled != "no" && types ~ /(^| )deb(-src)?( |$)/ && uris != "") {
                        n = split(suites, s, " ")
                        for (i = 1; i <= n; i++) if (s[i] == want || s[i] == "stable") {
                            m = split(uris, u, " ")
                            for (j = 1; j <= m; j++) print u[j]
                            break
                        }
                    }
                    types = ""; uris = ""; suites = ""; enabled = ""
                }
                /^[ \t]*#/ { next }
                /^[ \t]*$/ { flush(); next }
                {
                    line = $0
                    key = tolower(line); sub(/:.*/, "", key)
                    val = line; sub(/^[^:]*:[ \t]*/, "", val); gsub(/[ \t]+/, " ", val)
                    if (key == "types") types = val
                    else if (key == "uris") uris = val
                    else if (key == "suites") suites = val
                    else if (key == "enabled") enabled = tolower(val)
                }
                END { flush() }
            ' "$f"
        else
            # One-line form: deb [options] URI suite components...
            awk -v want="$codename" '
                /^[ \t]*#/ { next }
                $1 == "deb" || $1 == "deb-src" {
                    i = 2
                    if ($i ~ /^\[/) { while (i <= NF && $i !~ /\]$/) i++; i++ }
                    if ($(i + 1) == want || $(i + 1) == "stable") print $i
                }
            ' "$f"
        fi
    done | grep -v -i -e 'security' -e '^cdrom:' | sed -n 1p
}

MIRROR="${UMBRAFELL_APT_MIRROR:-}"
if [[ -z "$MIRROR" ]]; then
    MIRROR="$(read_mirror_uri || true)"
fi
[[ -n "$MIRROR" ]] || die "could not find the main Debian archive URI in the machine's apt sources (sources.list / sources.list.d); set UMBRAFELL_APT_MIRROR to override"
MIRROR="${MIRROR%/}"
note "Debian archive from the machine's apt configuration: $MIRROR"

# Private apt configuration: everything apt writes lives under $APTDIR.
APTDIR="$WORK/apt"
rm -rf "$APTDIR"
mkdir -p "$APTDIR/sources.list.d" "$APTDIR/preferences.d" "$APTDIR/lists/partial" \
    "$APTDIR/cache/archives/partial"
APT_OPTS=(
    -q
    -o "Dir::Etc::SourceList=$APTDIR/sources.list"
    -o "Dir::Etc::SourceParts=$APTDIR/sources.list.d"
    -o "Dir::Etc::Preferences=$APTDIR/preferences"
    -o "Dir::Etc::PreferencesParts=$APTDIR/preferences.d"
    -o "Dir::State::Lists=$APTDIR/lists"
    -o "Dir::Cache=$APTDIR/cache"
    -o "Acquire::Languages=none"
)
# apt drops to the _apt user for downloads; that user cannot enter a private
# home directory (e.g. /root), so run the fetches as ourselves instead of
# letting apt warn and fall back on every file.
if [[ "$(id -u)" -eq 0 ]]; then
    APT_OPTS+=(-o "APT::Sandbox::User=root")
fi

# Writes the private deb-src list for the source suites, signed by keyring $1.
write_source_list() {
    local keyring="$1" suite
    : >"$APTDIR/sources.list"
    for suite in "${SRC_SUITES[@]}"; do
        echo "deb-src [signed-by=$keyring] $MIRROR $suite main" >>"$APTDIR/sources.list"
    done
}

# Runs apt-get update on the private configuration; output goes to $APTDIR/update.out.
private_update() {
    rm -rf "$APTDIR/lists" && mkdir -p "$APTDIR/lists/partial"
    apt-get "${APT_OPTS[@]}" "$@" update >"$APTDIR/update.out" 2>&1 \
        && ! grep -q '^\(E\|W\): .*\(GPG error\|NO_PUBKEY\|not signed\|expired\|Failed to fetch\)' "$APTDIR/update.out"
}

# Fetches a newer debian-archive-keyring from the stable suite (whose Release
# file the machine's keyring verifies; the .deb is checked against its signed
# Packages index) and prints the path of the unpacked keyring file.
bootstrap_keyring() {
    local kdir="$WORK/keyring" suite
    rm -rf "$kdir" && mkdir -p "$kdir/deb"
    for suite in stable trixie; do
        echo "deb [signed-by=$MACHINE_KEYRING] $MIRROR $suite main" >"$APTDIR/sources.list"
        private_update "$@" || continue
        if (cd "$kdir/deb" && apt-get "${APT_OPTS[@]}" "$@" download debian-archive-keyring >/dev/null 2>&1); then
            break
        fi
    done
    local deb
    deb="$(find "$kdir/deb" -name 'debian-archive-keyring_*.deb' | sed -n 1p)"
    [[ -n "$deb" ]] || return 1
    dpkg-deb -x "$deb" "$kdir/root" || return 1
    local k
    for k in "$kdir/root/usr/share/keyrings/debian-archive-keyring.pgp" \
             "$kdir/root/usr/share/keyrings/debian-archive-keyring.gpg"; do
        if [[ -f "$k" ]]; then echo "$k"; return 0; fi
    done
    return 1
}

note "fetching Debian source indexes (${SRC_SUITES[*]}) with a private apt configuration"
EXTRA_OPTS=()
KEYRING="$MACHINE_KEYRING"
write_source_list "$KEYRING"
if ! private_update; then
    if grep -q 'expired' "$APTDIR/update.out"; then
        # The mirror serves a Release file past its Valid-Until date (a frozen
        # snapshot). Signatures and hashes are still checked.
        note "WARNING: the mirror's Release files are past their Valid-Until date; accepting them (signatures still verified)"
        EXTRA_OPTS+=(-o "Acquire::Check-Valid-Until=false")
    fi
    if grep -q -e 'NO_PUBKEY' -e 'not signed' -e 'GPG error' "$APTDIR/update.out"; then
        note "the machine's keyring cannot verify a source suite; fetching a newer debian-archive-keyring from Debian"
        KEYRING="$(bootstrap_keyring "${EXTRA_OPTS[@]}")" \
            || { cat "$APTDIR/update.out" >&2; die "could not obtain a Debian archive keyring that verifies ${SRC_SUITES[*]}"; }
        note "using keyring $KEYRING"
        write_source_list "$KEYRING"
    fi
    private_update "${EXTRA_OPTS[@]}" \
        || { cat "$APTDIR/update.out" >&2; die "apt-get update of the private source suites failed (see above)"; }
fi

# Prints the highest version of source package $1 whose upstream version is $2 or $2.N.
pick_version() {
    local pkg="$1" want="$2" best="" v up
    while read -r v; do
        up="${v#*:}"          # drop epoch
        up="${up%-*}"         # drop Debian revision
        up="${up%%+*}"        # drop +ds / +dfsg repack suffix
        up="${up%%~*}"
        if [[ "$up" == "$want" || "$up" == "$want".* ]]; then
            if [[ -z "$best" ]] || dpkg --compare-versions "$v" gt "$best"; then
                best="$v"
            fi
        fi
    done < <(apt-cache "${APT_OPTS[@]}" "${EXTRA_OPTS[@]}" showsrc --only-source "$pkg" 2>/dev/null \
                | awk -v p="$pkg" '/^Package: / { cur = $2 } /^Version: / && cur == p { print $2 }')
    echo "$best"
}

GLFW_VER="$(pick_version "$GLFW_SRC_PKG" "$GLFW_WANT")"
[[ -n "$GLFW_VER" ]] || die "no GLFW $GLFW_WANT.x source package ($GLFW_SRC_PKG) in suites ${SRC_SUITES[*]} of $MIRROR; found: $(apt-cache "${APT_OPTS[@]}" "${EXTRA_OPTS[@]}" showsrc --only-source "$GLFW_SRC_PKG" 2>/dev/null | sed -n 's/^Version: //p' | tr '\n' ' ')"
RAYLIB_VER="$(pick_version "$RAYLIB_SRC_PKG" "$RAYLIB_WANT")"
[[ -n "$RAYLIB_VER" ]] || die "no raylib $RAYLIB_WANT.x source package ($RAYLIB_SRC_PKG) in suites ${SRC_SUITES[*]} of $MIRROR; found: $(apt-cache "${APT_OPTS[@]}" "${EXTRA_OPTS[@]}" showsrc --only-source "$RAYLIB_SRC_PKG" 2>/dev/null | sed -n 's/^Version: //p' | tr '\n' ' ')"
note "source packages: $GLFW_SRC_PKG $GLFW_VER, $RAYLIB_SRC_PKG $RAYLIB_VER"

# apt-get source checks each file against the hashes in the signed Sources
# index, then dpkg-source unpacks it and applies the Debian patches.
SRC="$WORK/src"
rm -rf "$SRC" && mkdir -p "$SRC"
(cd "$SRC" && apt-get "${APT_OPTS[@]}" "${EXTRA_OPTS[@]}" source --only-source \
    "$GLFW_SRC_PKG=$GLFW_VER" "$RAYLIB_SRC_PKG=$RAYLIB_VER" >"$SRC/source.out" 2>&1) \
    || { cat "$SRC/source.out" >&2; die "apt-get source failed for $GLFW_SRC_PKG=$GLFW_VER / $RAYLIB_SRC_PKG=$RAYLIB_VER"; }

# Prints the unpacked source directory of package $1 (the one holding CMakeLists.txt).
source_dir() {
    local d
    d="$(find "$SRC" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | sed -n 1p)"
    [[ -n "$d" && -f "$d/CMakeLists.txt" ]] || return 1
    echo "$d"
}
GLFW_DIR="$(source_dir "$GLFW_SRC_PKG")" || die "GLFW sources not unpacked in $SRC"
RAYLIB_DIR="$(source_dir "$RAYLIB_SRC_PKG")" || die "raylib sources not unpacked in $SRC"

JOBS="$(nproc)"
BUILD="$WORK/build"
rm -rf "$BUILD" "$PREFIX"
mkdir -p "$BUILD" "$PREFIX"

note "building GLFW $GLFW_VER (X11 only, static)"
cmake -S "$GLFW_DIR" -B "$BUILD/glfw" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_POSITION_INDEPENDENT_CODE=ON \
    -DBUILD_SHARED_LIBS=OFF \
    -DGLFW_BUILD_WAYLAND=OFF \
    -DGLFW_BUILD_X11=ON \
    -DGLFW_BUILD_EXAMPLES=OFF \
    -DGLFW_BUILD_TESTS=OFF \
    -DGLFW_BUILD_DOCS=OFF \
    -DGLFW_INSTALL=ON >"$BUILD/glfw-configure.log" 2>&1 \
    || { cat "$BUILD/glfw-configure.log" >&2; die "GLFW configure failed"; }
cmake --build "$BUILD/glfw" -j"$JOBS" >"$BUILD/glfw-build.log" 2>&1 \
    || { tail -n 60 "$BUILD/glfw-build.log" >&2; die "GLFW build failed"; }
cmake --install "$BUILD/glfw" >"$BUILD/glfw-install.log" 2>&1 \
    || { cat "$BUILD/glfw-install.log" >&2; die "GLFW install failed"; }

GLFW_UP="$(sed -n 's/^Version: *//p' "$PREFIX/lib/pkgconfig/glfw3.pc" 2>/dev/null || true)"
[[ "$GLFW_UP" == "$GLFW_WANT" || "$GLFW_UP" == "$GLFW_WANT".* ]] \
    || die "built GLFW reports version '$GLFW_UP', expected $GLFW_WANT.x"

note "building raylib $RAYLIB_VER (desktop, static, external GLFW)"
cmake -S "$RAYLIB_DIR" -B "$BUILD/raylib" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" \
    -DCMAKE_INSTALL_LIBDIR=lib \
    -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_PACKAGE_PREFER_CONFIG=ON \
    -Dglfw3_DIR="$PREFIX/lib/cmake/glfw3" \
    -DPLATFORM=Desktop \
    -DUSE_EXTERNAL_GLFW=ON \
    -DBUILD_EXAMPLES=OFF \
    -DOpenGL_GL_PREFERENCE=GLVND \
    -DBUILD_SHARED_LIBS=OFF \
    -DWITH_PIC=ON >"$BUILD/raylib-configure.log" 2>&1 \
    || { cat "$BUILD/raylib-configure.log" >&2; die "raylib configure failed"; }
cmake --build "$BUILD/raylib" -j"$JOBS" >"$BUILD/raylib-build.log" 2>&1 \
    || { tail -n 60 "$BUILD/raylib-build.log" >&2; die "raylib build failed"; }
cmake --install "$BUILD/raylib" >"$BUILD/raylib-install.log" 2>&1 \
    || { cat "$BUILD/raylib-install.log" >&2; die "raylib install failed"; }

RAYLIB_UP="$(sed -n 's/^#define RAYLIB_VERSION  *"\(.*\)".*/\1/p' "$PREFIX/include/raylib.h" 2>/dev/null || true)"
[[ "$RAYLIB_UP" == "$RAYLIB_WANT" || "$RAYLIB_UP" == "$RAYLIB_WANT".* ]] \
    || die "built raylib reports version '$RAYLIB_UP', expected $RAYLIB_WANT.x"

cat >"$STAMP.tmp" <<EOF
recipe=$RECIPE
raylib=$RAYLIB_UP
glfw=$GLFW_UP
raylib_debian_source=$RAYLIB_SRC_PKG $RAYLIB_VER
glfw_debian_source=$GLFW_SRC_PKG $GLFW_VER
mirror=$MIRROR
keyring=$KEYRING
EOF
mv "$STAMP.tmp" "$STAMP"
prefix_ready || die "the prefix $PREFIX is incomplete after the build"
report_prefix
