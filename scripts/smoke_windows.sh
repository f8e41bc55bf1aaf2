#!/usr/bin/env bash
# The Windows game under Wine on Xvfb, as a player gets it: unpacks
# umbrafell-windows.zip (scripts/package_windows.sh) into a temporary folder,
# starts Umbrafell\bin\umbrafell.exe, waits for it to draw frames, screenshots
# the home screen, opens the gate, plays a few seconds of the round (moving
# about), screenshots it, then closes the window (taskkill without /F sends
# WM_CLOSE) and checks the clean shut-down, the log and the statistics file.
# Usage: scripts/smoke_windows.sh [--shots DIR] [--zip FILE]
# Needs Wine, Xvfb, xdotool and ImageMagick (installed by scripts/build_windows.sh
# and scripts/setup.sh).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT="$PWD"

SHOTS=""
ZIP="$ROOT/umbrafell-windows.zip"
INNER=0
while (($#)); do
    case "$1" in
        --shots) SHOTS="$2"; shift ;;
        --zip) ZIP="$2"; shift ;;
        --inner) INNER=1 ;;
        -h|--help) sed -n '2,10p' "$0"; exit 0 ;;
        *) echo "smoke_windows: unknown argument '$1'" >&2; exit 2 ;;
    esac
    shift
done

die() { echo "smoke_windows: ERROR: $*" >&2; exit 1; }
note() { echo "smoke_windows: $*"; }

source scripts/lib/debian.sh
wine_environment

if ((INNER == 0)); then
    [[ -f "$ZIP" ]] || die "$ZIP not found: run scripts/package_windows.sh first"
    [[ -n "$WINE" ]] || die "Wine is not installed (scripts/build_windows.sh installs it)"
    command -v xdotool >/dev/null || die "xdotool is missing (apt-get install xdotool)"
    STAGE="$(mktemp -d)"
    trap 'rm -rf "$STAGE"' EXIT
    (cd "$STAGE" && unzip -q "$ZIP")
    [[ -f "$WINEPREFIX/system.reg" ]] \
        || xvfb-run -a "$WINE" wineboot -i >/dev/null 2>&1 || die "wineboot failed"
    SMOKE_GAME="$STAGE/Umbrafell" SMOKE_SHOTS="${SHOTS:-$STAGE/shots}" \
        xvfb-run -a -s "-screen 0 1280x720x24" bash "$0" --inner
    exit $?
fi

# ---- Inside Xvfb ---------------------------------------------------------------
GAME="$SMOKE_GAME"
SHOTS="$SMOKE_SHOTS"
mkdir -p "$SHOTS"
LOG="$GAME/bin/saves/umbrafell_console.log"
SAVES="$GAME/Debug/saves"

# Waits up to $2 seconds for text $1 in the log.
wait_log() {
    local i
    for ((i = 0; i < $2 * 10; i++)); do
        grep -qF "$1" "$LOG" 2>/dev/null && return 0
        sleep 0.1
    done
    return 1
}

rm -f "$LOG"
start=$(date +%s)
(cd "$GAME/bin" && exec "$WINE" ./umbrafell.exe) >"$SHOTS/wine_stdout.txt" 2>&1 &
WINE_PID=$!
fail() {
    echo "smoke_windows: FAILED: $*" >&2
    [[ -f "$LOG" ]] && tail -n 30 "$LOG" >&2
    kill "$WINE_PID" 2>/dev/null || true
    WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
    exit 1
}
wait_log "GAME: 30 frames drawn" 120 || fail "no frames drawn within 120 s"
note "drew 30 frames after $(( $(date +%s) - start )) s"
grep -qF "GAME: window shown" "$LOG" || fail "the log does not say the window was shown"
sleep 2
import -window root "$SHOTS/home.png"

# Open the gate from the keyboard (Tab puts the focus on the gate, Enter
# opens it; no window manager runs, so the window is given the focus first),
# then walk about.
WIN="$(xdotool search --name '^Umbrafell$' | sed -n 1p || true)"
[[ -n "$WIN" ]] || fail "no window named Umbrafell"
xdotool windowfocus --sync "$WIN" || true
sleep 0.5
for key in Tab Return; do
    xdotool keydown "$key"; sleep 0.15; xdotool keyup "$key"; sleep 0.3
done
sleep 4
import -window root "$SHOTS/round_start.png"
for key in d s a w d d s; do
    xdotool keydown "$key"; sleep 0.4; xdotool keyup "$key"
done
sleep 1
import -window root "$SHOTS/round.png"

note "closing the window"
"$WINE" taskkill /im umbrafell.exe >/dev/null 2>&1 || true
for ((i = 0; i < 300; i++)); do
    kill -0 "$WINE_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$WINE_PID" 2>/dev/null && fail "the game did not exit within 30 s of the close"
wait "$WINE_PID"; rc=$?
((rc == 0)) || fail "exit code $rc"
grep -qF "GAME: shut down complete" "$LOG" || fail "no clean shut-down in the log"
grep -qF "RUNSTATS" "$SAVES/umbrafell_stats.txt" 2>/dev/null || fail "no statistics file in Debug/saves"
note "ok in $(( $(date +%s) - start )) s: started, drew, played, closed cleanly; screenshots in $SHOTS"
