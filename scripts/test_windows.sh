#!/usr/bin/env bash
# Runs the Windows build under Wine, headless (Xvfb): the Windows unit-test
# program, then (with --smoke) the game itself: it must start, draw frames,
# write its log and statistics under Debug/saves and shut down cleanly when its
# window is closed. Builds first with scripts/build_windows.sh unless
# --no-build is given. Not part of scripts/test.sh: the Linux tests stay the
# gate; run this after touching platform code.
#
# Usage: scripts/test_windows.sh [--no-build] [--smoke] [--shots DIR] [-- gtest args...]
#   --smoke       also run the game smoke under Wine
#   --shots DIR   with --smoke: keep screenshots (home screen, a played round) in DIR
# Wine keeps its own prefix in <deps root>/wine-prefix (made on first use).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT="$PWD"

BUILD=1
SMOKE=0
SHOTS=""
GTEST_ARGS=()
while (($#)); do
    case "$1" in
        --no-build) BUILD=0 ;;
        --smoke) SMOKE=1 ;;
        --shots) SHOTS="$2"; shift ;;
        --) shift; GTEST_ARGS=("$@"); break ;;
        -h|--help) sed -n '2,13p' "$0"; exit 0 ;;
        *) echo "test_windows: unknown argument '$1'" >&2; exit 2 ;;
    esac
    shift
done

die() { echo "test_windows: ERROR: $*" >&2; exit 1; }
note() { echo "test_windows: $*"; }

((BUILD)) && bash scripts/build_windows.sh
BIN="$ROOT/build-windows/bin"
[[ -f "$BIN/umbrafell_tests.exe" && -f "$BIN/umbrafell.exe" ]] || die "run scripts/build_windows.sh first"

source scripts/lib/debian.sh
wine_environment
[[ -n "$WINE" ]] || die "Wine is not installed (scripts/build_windows.sh installs it)"

XVFB=(xvfb-run -a -s "-screen 0 1280x720x24")
if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
    note "making the Wine prefix $WINEPREFIX"
    "${XVFB[@]}" "$WINE" wineboot -i >/dev/null 2>&1 || die "wineboot failed"
fi

# Each test program makes its own temporary working folder; on Wine it lands
# in the prefix's temporary folder. The build folder the tests read is a Unix
# path, which Wine reaches through drive Z:, so the programs start there.
note "unit tests under Wine"
start=$(date +%s)
set +e
(cd "$BIN" && "${XVFB[@]}" "$WINE" ./umbrafell_tests.exe "${GTEST_ARGS[@]}") 2>&1 \
    | tr -d '\r' | tee "$ROOT/build-windows/unit_tests_wine.txt" | grep -E '^\[( *(PASSED|FAILED|SKIPPED)|==========)' 
rc=${PIPESTATUS[0]}
set -e
note "unit tests: exit $rc in $(( $(date +%s) - start )) s (full output: build-windows/unit_tests_wine.txt)"
((rc == 0)) || exit "$rc"

((SMOKE)) || exit 0
bash scripts/smoke_windows.sh ${SHOTS:+--shots "$SHOTS"}
