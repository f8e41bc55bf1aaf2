#!/usr/bin/env bash
# Builds the web game and prints its figures (tests/web/figures.mjs): the first
# download in MB, the time from page load to the first home frame, and the
# empty, home and largest-floor playing frames as ratios to the empty frame,
# measured in headless chromium on this machine. Not a test: nothing fails.
# UMBRAFELL_FIGURE_FRAMES sets the frames per median (default 60).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bash scripts/build_web.sh --browser
cd tests/web
exec node figures.mjs
