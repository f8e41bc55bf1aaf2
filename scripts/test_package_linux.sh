#!/usr/bin/env bash
# The Linux packages as a player gets them (scripts/package_linux.sh makes them):
#   1. the .deb passes lintian (no errors; warnings are printed and must be
#      the ones the README lists) and its desktop entry desktop-file-validate;
#      the binary links only the C/C++ run-time and the system's X11 and GL;
#   2. it is installed with dpkg into a throw-away root (never this machine's
#      /usr), the installed game is started as a non-root player (uid 65534
#      with a temporary home) on an Xvfb screen of its own, a run is started
#      from the keyboard and walked about, the game is closed (SIGTERM, the
#      normal shut-down) and the statistics file must be in that player's
#      ~/.local/share/umbrafell/; the package is removed and the saves stay;
#   3. the archive unpacked into a read-only folder saves under the player's
#      XDG folder; unpacked into the player's own folder it saves beside itself.
# Nothing touches a real home: every home, root and tree is under one
# temporary folder, removed at the end (kept with --keep).
# Usage: scripts/test_package_linux.sh [--keep] [--no-build DIR_WITH_PACKAGES]
# Needs (installed by scripts/setup.sh): dpkg-dev, lintian, desktop-file-utils,
# Xvfb, xdotool.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT="$PWD"

KEEP=0
PKGDIR=""
while (($#)); do
    case "$1" in
        --keep) KEEP=1 ;;
        --no-build) PKGDIR="$2"; shift ;;
        -h|--help) sed -n '2,19p' "$0"; exit 0 ;;
        *) echo "test_package_linux: unknown argument '$1'" >&2; exit 2 ;;
    esac
    shift
done

FAILS=0
PASSES=0
die() { echo "test_package_linux: ERROR: $*" >&2; exit 1; }
note() { echo "test_package_linux: $*"; }
check() {  # check NAME COMMAND...: one named check, counted
    local name="$1"; shift
    if "$@"; then PASSES=$((PASSES + 1)); note "ok: $name"; else FAILS=$((FAILS + 1)); note "FAILED: $name"; fi
}

for tool in dpkg-deb dpkg lintian desktop-file-validate Xvfb xdotool setpriv; do
    command -v "$tool" >/dev/null || die "$tool is missing (run scripts/setup.sh)"
done

WORK="$(mktemp -d /tmp/umbrafell_pkgtest_XXXXXX)"
chmod 755 "$WORK"
XVFB_PID=""
GAME_PID=""
cleanup() {
    [[ -n "$GAME_PID" ]] && kill -KILL "$GAME_PID" 2>/dev/null || true
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null || true
    if ((KEEP)); then note "kept $WORK"; else rm -rf "$WORK"; fi
}
trap cleanup EXIT

# ---- 1. Make and check the packages --------------------------------------------------------
if [[ -z "$PKGDIR" ]]; then
    PKGDIR="$WORK/out"
    bash scripts/package_linux.sh "$PKGDIR"
fi
DEB="$(ls "$PKGDIR"/umbrafell_*_amd64.deb | sed -n 1p)"
TAR="$PKGDIR/umbrafell-linux-x86_64.tar.gz"
[[ -f "$DEB" && -f "$TAR" ]] || die "no packages in $PKGDIR"

note "package contents:"
dpkg-deb --contents "$DEB" | awk '{print "  " $1, $6}' | grep -v '/assets/.*/' || true
dpkg-deb --field "$DEB" Package Version Depends Recommends | sed 's/^/  /'

lintian --tag-display-limit 0 --allow-root "$DEB" >"$WORK/lintian.txt" 2>&1 || true
note "lintian:"
sed 's/^/  /' "$WORK/lintian.txt"
check "lintian reports no errors" bash -c "! grep -q '^E: ' '$WORK/lintian.txt'"
# Every warning must be one the README explains.
unexplained() {
    local tag
    for tag in $(sed -n 's/^W: [^ ]*: \([^ ]*\).*/\1/p' "$WORK/lintian.txt" | sort -u); do
        grep -q "\`$tag\`" "$ROOT/README.md" || { echo "  warning not explained in README.md: $tag"; return 1; }
    done
}
check "every lintian warning is explained in README.md" unexplained

EXTRACT="$WORK/extract"
dpkg-deb -x "$DEB" "$EXTRACT"
check "desktop-file-validate accepts the desktop entry" \
    desktop-file-validate "$EXTRACT/usr/share/applications/umbrafell.desktop"
for size in 16 32 48 64 128 256; do
    [[ -f "$EXTRACT/usr/share/icons/hicolor/${size}x${size}/apps/umbrafell.png" ]] || { FAILS=$((FAILS + 1)); note "FAILED: icon $size missing"; }
done
note "ldd usr/games/umbrafell:"
ldd "$EXTRACT/usr/games/umbrafell" | sed 's/^/  /'
only_system_libs() {
    ! ldd "$EXTRACT/usr/games/umbrafell" | awk '{print $1}' \
        | grep -vE '^(linux-vdso\.so|/lib64/ld-linux-x86-64\.so|lib(c|m|stdc\+\+|gcc_s|X11|Xau|Xdmcp|xcb|GL|GLX|GLdispatch|OpenGL|EGL|bsd|md)\.so)'
}
check "the binary links only the run-time, X11 and GL" only_system_libs

# ---- The player and the screen -------------------------------------------------------------
# A non-root player: uid/gid 65534 when this runs as root, else the caller.
PLAYER=()
[[ "$(id -u)" -eq 0 ]] && PLAYER=(setpriv --reuid=65534 --regid=65534 --clear-groups --)
as_player() { "${PLAYER[@]}" "$@"; }
new_home() {  # a fresh home folder the player owns
    local h="$WORK/$1"
    mkdir -p "$h"
    [[ "$(id -u)" -eq 0 ]] && chown 65534:65534 "$h"
    echo "$h"
}
DISPLAY_NUM=90
while [[ -e "/tmp/.X11-unix/X$DISPLAY_NUM" || -e "/tmp/.X$DISPLAY_NUM-lock" ]]; do DISPLAY_NUM=$((DISPLAY_NUM + 1)); done
Xvfb ":$DISPLAY_NUM" -screen 0 1280x720x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB_PID=$!
for _ in $(seq 100); do [[ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ]] && break; sleep 0.1; done
export DISPLAY=":$DISPLAY_NUM"

# Waits up to $2 seconds for text $3 in file $1 (readable by root).
wait_for() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        grep -qF "$3" "$1" 2>/dev/null && return 0
        kill -0 "$GAME_PID" 2>/dev/null || { grep -qF "$3" "$1" 2>/dev/null; return; }
        sleep 0.1
    done
    return 1
}

# play EXE HOME LOG [walk]: starts the game as the player, waits for frames,
# optionally opens the gate and walks, then closes it and checks the shut-down.
play() {
    local exe="$1" home="$2" log="$3" walk="${4:-}"
    # Started directly (not through a function) so that $! is the game itself.
    "${PLAYER[@]}" env -i HOME="$home" DISPLAY="$DISPLAY" PATH=/usr/bin:/bin "$exe" >"$WORK/game.out" 2>&1 &
    GAME_PID=$!
    if ! wait_for "$log" 60 "GAME: 30 frames drawn"; then
        note "the game did not draw (log $log):"; cat "$log" "$WORK/game.out" 2>/dev/null | sed 's/^/  /'
        return 1
    fi
    if [[ -n "$walk" ]]; then
        local win
        win="$(xdotool search --sync --onlyvisible --name '^Umbrafell$' | sed -n 1p)"
        xdotool windowfocus --sync "$win" 2>/dev/null || true
        sleep 0.5
        # Keys are held for several frames: the software renderer draws slowly.
        xdotool keydown Return; sleep 0.7; xdotool keyup Return
        wait_for "$log" 20 "GAME: run started" || { note "no run started"; return 1; }
        sleep 2  # the gate opens
        for key in d s a w d d s; do xdotool keydown "$key"; sleep 0.5; xdotool keyup "$key"; done
    fi
    kill -TERM "$GAME_PID"
    local code=0
    wait "$GAME_PID" || code=$?
    GAME_PID=""
    [[ "$code" -eq 0 ]] || { note "the game exited with $code"; return 1; }
    grep -qF "GAME: shut down complete" "$log" || { note "no clean shut-down in $log"; return 1; }
}

# ---- 2. Install, play, remove ----------------------------------------------------------------
R="$WORK/root"
mkdir -p "$R/var/lib/dpkg/info" "$R/var/lib/dpkg/updates" "$R/var/lib/dpkg/triggers"
touch "$R/var/lib/dpkg/status" "$R/var/lib/dpkg/available"
DPKG=(dpkg --root="$R" --force-not-root --force-depends --force-script-chrootless)
check "dpkg installs the package" bash -c "${DPKG[*]} -i '$DEB' >'$WORK/dpkg-install.log' 2>&1"
[[ -x "$R/usr/games/umbrafell" ]] || die "the package did not install /usr/games/umbrafell"

check "--version of the installed game" bash -c "'$R/usr/games/umbrafell' --version | grep -q '^Umbrafell '"
H1="$(new_home player)"
LOG1="$H1/.local/state/umbrafell/umbrafell_console.log"
SAVES1="$H1/.local/share/umbrafell/Debug/saves"
check "the installed game runs a round as a non-root player and closes cleanly" play "$R/usr/games/umbrafell" "$H1" "$LOG1" walk
check "the log says where the saves went" grep -qF "FILES: saves in the player's data folder: $H1/.local/share/umbrafell/" "$LOG1"
check "the statistics file is in the player's ~/.local/share/umbrafell" grep -q "RUNSTATS" "$SAVES1/umbrafell_stats.txt"
check "the installed game wrote nothing into its install" bash -c "! find '$R/usr' -name Debug -o -name saves | grep -q ."
check "dpkg removes the package" bash -c "${DPKG[*]} -r umbrafell >'$WORK/dpkg-remove.log' 2>&1"
check "the game is gone" test ! -e "$R/usr/games/umbrafell"
check "the player's saves stay after removal" test -s "$SAVES1/umbrafell_stats.txt"

# ---- 3. The archive -------------------------------------------------------------------------
RO="$WORK/ro"
mkdir -p "$RO"
tar -xzf "$TAR" -C "$RO"
chmod -R a-w "$RO/umbrafell"
H2="$(new_home player2)"
check "the archive in a read-only folder runs" play "$RO/umbrafell/bin/umbrafell" "$H2" "$H2/.local/state/umbrafell/umbrafell_console.log"
check "... and saves under the player's XDG data folder" test -s "$H2/.local/share/umbrafell/Debug/saves/umbrafell_stats.txt"
check "... and nothing beside itself" test ! -e "$RO/umbrafell/Debug"
chmod -R u+w "$RO/umbrafell"

H3="$(new_home player3)"
RW="$H3/games"
as_player mkdir -p "$RW"
as_player tar -xzf "$TAR" -C "$RW"
check "the archive in the player's own folder runs" play "$RW/umbrafell/bin/umbrafell" "$H3" "$RW/umbrafell/bin/saves/umbrafell_console.log"
check "... and saves beside itself" test -s "$RW/umbrafell/Debug/saves/umbrafell_stats.txt"
check "... and nothing in the XDG folders" test ! -e "$H3/.local/share/umbrafell"

echo "$PASSES passed, $FAILS failed"
((FAILS == 0))
