#!/usr/bin/env bash
# Builds Umbrafell (scripts/build.sh) and runs build/bin/umbrafell from build/,
# passing this script's arguments to the game. Without a usable X display the
# game runs under Xvfb (a virtual screen: nothing is visible).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/build.sh
cd build
if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
    exec ./bin/umbrafell "$@"
fi
echo "No display found: running the game under Xvfb (virtual screen, nothing visible)."
exec xvfb-run -a -s "-screen 0 1280x720x24" ./bin/umbrafell "$@"
