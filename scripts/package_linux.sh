#!/usr/bin/env bash
# Builds a release of the game (optimised with Debian's hardening flags,
# stripped) in build-release/ and packs it for Linux players:
#   umbrafell-linux-x86_64.tar.gz       unpack anywhere and run
#     umbrafell/bin/umbrafell             the game
#     umbrafell/assets/...                every asset, generated ones included
#     umbrafell/umbrafell.desktop         a desktop entry (README.txt says how to use it)
#     umbrafell/icons/<N>x<N>/apps/umbrafell.png
#     umbrafell/README.txt
#   umbrafell_<version>_amd64.deb       built with dpkg-deb
#     /usr/games/umbrafell
#     /usr/share/games/umbrafell/assets/...
#     /usr/share/applications/umbrafell.desktop
#     /usr/share/icons/hicolor/<N>x<N>/apps/umbrafell.png
#     /usr/share/man/man6/umbrafell.6.gz
#     /usr/share/doc/umbrafell/copyright, changelog.gz
# The package's Depends come from what the binary really uses: dpkg-shlibdeps
# for the libraries it links, plus the X11 and GL libraries GLFW opens at run
# time (their names are read from the binary and their packages from dpkg).
# Usage: scripts/package_linux.sh [output folder]   (default: the checkout)
# UMBRAFELL_MAINTAINER overrides the package's Maintainer field.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT="$PWD"
OUTDIR="${1:-$ROOT}"
mkdir -p "$OUTDIR"
OUTDIR="$(cd "$OUTDIR" && pwd)"
MAINTAINER="${UMBRAFELL_MAINTAINER:-Umbrafell developers <umbrafell@example.org>}"

die() { echo "package_linux: ERROR: $*" >&2; exit 1; }
note() { echo "package_linux: $*"; }

[[ "$(uname -m)" == x86_64 ]] || die "this script packs x86-64 builds only"
bash scripts/setup.sh >/dev/null   # also installs dpkg-dev, fakeroot, lintian, desktop-file-utils
PREFIX="$(bash scripts/setup.sh --print-prefix)"
for tool in dpkg-deb dpkg-shlibdeps dpkg-buildflags strip; do
    command -v "$tool" >/dev/null || die "$tool is missing (scripts/setup.sh installs it)"
done

# ---- The release build -------------------------------------------------------------------
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$ROOT}"
OUT=build-release
CPPFLAGS_DEB="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS_DEB="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CXXFLAGS | sed 's/-ffile-prefix-map=[^ ]*//')"
CFLAGS_DEB="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get CFLAGS | sed 's/-ffile-prefix-map=[^ ]*//')"
LDFLAGS_DEB="$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get LDFLAGS)"
if [[ ! -f "$OUT/CMakeCache.txt" ]] || ! grep -qxF "UMBRAFELL_DEPS_PREFIX:PATH=$PREFIX" "$OUT/CMakeCache.txt"; then
    cmake -S . -B "$OUT" -DCMAKE_BUILD_TYPE:STRING=RelWithDebInfo -DUMBRAFELL_DEPS_PREFIX:PATH="$PREFIX" \
        -DUMBRAFELL_BUILD_TESTS=OFF -DUMBRAFELL_BUILD_BENCH=OFF -DUMBRAFELL_BUILD_TOOLS=ON \
        -DCMAKE_CXX_FLAGS="$CPPFLAGS_DEB $CXXFLAGS_DEB" -DCMAKE_C_FLAGS="$CPPFLAGS_DEB $CFLAGS_DEB" \
        -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS_DEB" >/dev/null
fi
note "building the release in $OUT/ (log: $OUT/build.log)"
cmake --build "$OUT" -j"$(nproc)" --target umbrafell game_icon >"$OUT/build.log" 2>&1 \
    || { tail -n 40 "$OUT/build.log" >&2; die "the release build failed"; }
if grep -q "warning:" "$OUT/build.log"; then
    grep "warning:" "$OUT/build.log" >&2
    die "the release build has warnings"
fi

EXE="$OUT/bin/umbrafell"
ASSETS="$OUT/assets"
for d in design_library music sfx skins; do
    [[ -d "$ASSETS/$d" ]] || die "$ASSETS/$d is missing"
done
VERSION="$("$EXE" --version | sed -n '1s/^Umbrafell //p')"
[[ "$VERSION" =~ ^[0-9][0-9.]*$ ]] || die "cannot read the version from $EXE --version"

STAGE="$(mktemp -d)"
trap 'rm -rf "$STAGE"' EXIT
STRIPPED="$STAGE/umbrafell"
cp "$EXE" "$STRIPPED"
strip --strip-unneeded --remove-section=.comment --remove-section=.note "$STRIPPED"

# Copies the assets with plain permissions (folders 755, files 644).
copy_assets() {
    cp -r "$ASSETS" "$1"
    find "$1" -name .keep -delete   # the repository's placeholder, no asset
    find "$1" -type d -exec chmod 755 {} +
    find "$1" -type f -exec chmod 644 {} +
}

# ---- The archive ---------------------------------------------------------------------------
A="$STAGE/archive/umbrafell"
install -D -m 755 "$STRIPPED" "$A/bin/umbrafell"
copy_assets "$A/assets"
"$OUT/bin/game_icon" "$A/icons"
install -m 644 packaging/linux/umbrafell.desktop "$A/umbrafell.desktop"
install -m 644 packaging/linux/README.txt "$A/README.txt"
TAR="$OUTDIR/umbrafell-linux-x86_64.tar.gz"
tar --sort=name --owner=0 --group=0 --numeric-owner -C "$STAGE/archive" -czf "$TAR" umbrafell
note "$(du -h "$TAR" | cut -f1) $TAR ($(find "$A" -type f | wc -l) files)"

# ---- The Debian package --------------------------------------------------------------------
D="$STAGE/deb"
install -D -m 755 "$STRIPPED" "$D/usr/games/umbrafell"
mkdir -p "$D/usr/share/games/umbrafell"
copy_assets "$D/usr/share/games/umbrafell/assets"
install -D -m 644 packaging/linux/umbrafell.desktop "$D/usr/share/applications/umbrafell.desktop"
"$OUT/bin/game_icon" "$D/usr/share/icons/hicolor"
find "$D/usr/share/icons" -type d -exec chmod 755 {} +
find "$D/usr/share/icons" -type f -exec chmod 644 {} +
DATE_LONG="$(date -u -R)"
mkdir -p "$D/usr/share/man/man6" "$D/usr/share/doc/umbrafell"
sed -e "s/@VERSION@/$VERSION/" -e "s/@DATE@/$(date -u +%Y-%m-%d)/" packaging/linux/umbrafell.6 \
    | gzip -9n >"$D/usr/share/man/man6/umbrafell.6.gz"
install -m 644 packaging/linux/copyright "$D/usr/share/doc/umbrafell/copyright"
printf '%s\n' \
    "umbrafell ($VERSION) unstable; urgency=medium" "" \
    "  * Release $VERSION for Linux: the game installs under /usr/games and keeps" \
    "    its saves in the player's home folder." "" \
    " -- $MAINTAINER  $DATE_LONG" | gzip -9n >"$D/usr/share/doc/umbrafell/changelog.gz"
chmod 644 "$D"/usr/share/man/man6/* "$D"/usr/share/doc/umbrafell/*

# Depends: the linked libraries (dpkg-shlibdeps) and the libraries GLFW opens
# at run time (X11, its extensions, GL), whose names the binary holds.
SHL="$STAGE/shlibdeps"
mkdir -p "$SHL/debian"
printf 'Source: umbrafell\n\nPackage: umbrafell\nArchitecture: amd64\n' >"$SHL/debian/control"
LINKED="$(cd "$SHL" && dpkg-shlibdeps -O -e"$D/usr/games/umbrafell" 2>/dev/null | sed -n 's/^shlibs:Depends=//p')"
[[ -n "$LINKED" ]] || die "dpkg-shlibdeps found no dependencies"
OPENED=()
while read -r soname; do
    file="$(ldconfig -p | awk -v s="$soname" '!found && $1 == s && /x86-64/ {print $NF; found = 1}')"
    [[ -n "$file" ]] || die "$soname (opened by the game) is not installed here"
    pkg="$(dpkg -S "$(readlink -f "$file")" 2>/dev/null | sed -n 1p | cut -d: -f1 || true)"
    [[ -n "$pkg" ]] || pkg="$(dpkg -S "$file" 2>/dev/null | sed -n 1p | cut -d: -f1 || true)"
    [[ -n "$pkg" ]] || die "no package holds $file"
    OPENED+=("$pkg")
done < <(strings "$D/usr/games/umbrafell" | grep -E '^lib(X11|Xrandr|Xinerama|Xcursor|Xi|GL|GLX)\.so\.[0-9]+$' | sort -u)
((${#OPENED[@]})) || die "the binary names none of the X11 and GL libraries it opens"
# One entry per package: a linked library's versioned entry wins over the bare name.
DEPENDS="$( { echo "$LINKED" | sed 's/, */\n/g'; printf '%s\n' "${OPENED[@]}"; } \
    | awk '{name = $1} !(name in seen) {seen[name] = 1; print}' | paste -sd, - | sed 's/,/, /g')"

INSTALLED_SIZE="$(du -sk --apparent-size "$D/usr" | cut -f1)"
mkdir -p "$D/DEBIAN"
cat >"$D/DEBIAN/control" <<EOF
Package: umbrafell
Version: $VERSION
Architecture: amd64
Maintainer: $MAINTAINER
Installed-Size: $INSTALLED_SIZE
Depends: $DEPENDS
Recommends: libasound2 | libpulse0
Section: games
Priority: optional
Description: top-down dungeon game of seeded floors, traps and bosses
 Umbrafell is a single-player, top-down action game. The hero walks
 procedurally generated floors one tile at a time, collects coins, items and
 keys, avoids spikes, trapdoors, arrow lanes, rising lava and wandering
 enemies, and reaches the Treasure to clear the round. Every tenth round is a
 boss arena. Between runs, coins buy upgrades, perks, skins and music; the
 game keeps statistics, achievements, seeded runs, daily seeds and challenges.
 .
 Saves are kept in ~/.local/share/umbrafell/ and stay there when the package
 is removed.
EOF
(cd "$D" && find usr -type f -print0 | sort -z | xargs -0 md5sum >DEBIAN/md5sums)
chmod 644 "$D/DEBIAN/control" "$D/DEBIAN/md5sums"
DEB="$OUTDIR/umbrafell_${VERSION}_amd64.deb"
dpkg-deb --root-owner-group -Zxz --build "$D" "$DEB" >/dev/null
note "$(du -h "$DEB" | cut -f1) $DEB"
note "Depends: $DEPENDS"
