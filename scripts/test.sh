#!/usr/bin/env bash
# Builds Umbrafell (scripts/build.sh) and runs its tests with CTest (the short
# soak is one of them). Without a usable X display the tests run under Xvfb, so
# window tests get a real X server with Mesa's software OpenGL. Extra arguments
# go to ctest (e.g. -R Floor). After a full run (no arguments) the fuzz
# targets run for a short while each (scripts/fuzz.sh, 20 s per target);
# UMBRAFELL_FUZZ_SECONDS changes that time, 0 skips them. Before them, the Linux
# packages are made and tested (scripts/test_package_linux.sh) when dpkg-deb is
# installed; UMBRAFELL_PACKAGE_TEST=0 skips that. Last, the web build is tested
# in headless chromium (scripts/test_web.sh); UMBRAFELL_WEB=0 skips it.
# Exit code: the first of these that failed.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/build.sh
CTEST=(ctest --test-dir build --output-on-failure --no-tests=error -j"$(nproc)" "$@")
if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
    "${CTEST[@]}"
else
    echo "No display found: running the tests under Xvfb."
    xvfb-run -a -s "-screen 0 1280x720x24" "${CTEST[@]}"
fi

# The Linux packages, made and checked as a player gets them (README, "Linux
# packages"); UMBRAFELL_PACKAGE_TEST=0 skips them.
if (($# == 0)) && [[ "${UMBRAFELL_PACKAGE_TEST:-1}" != 0 ]] && command -v dpkg-deb >/dev/null; then
    bash scripts/test_package_linux.sh
fi

FUZZ_SECONDS="${UMBRAFELL_FUZZ_SECONDS:-20}"
if (($# == 0)) && [[ "$FUZZ_SECONDS" != 0 ]]; then
    bash scripts/fuzz.sh "$FUZZ_SECONDS"
fi

if (($# == 0)) && [[ "${UMBRAFELL_WEB:-1}" != 0 ]]; then
    bash scripts/test_web.sh
fi
