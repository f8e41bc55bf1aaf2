#!/usr/bin/env bash
# Builds Umbrafell (scripts/build.sh) and runs its tests with CTest. Without a
# usable X display the tests run under Xvfb, so window tests get a real X
# server with Mesa's software OpenGL. Extra arguments go to ctest (e.g. -R Floor).
# Exit code: ctest's.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/build.sh
CTEST=(ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" "$@")
if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
    exec "${CTEST[@]}"
fi
echo "No display found: running the tests under Xvfb."
exec xvfb-run -a -s "-screen 0 1280x720x24" "${CTEST[@]}"
