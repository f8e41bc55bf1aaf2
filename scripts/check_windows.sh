#!/usr/bin/env bash
# The Windows check after touching platform code: the real cross build
# (scripts/build_windows.sh: the game, its unit tests and the tools linked for
# Windows x86-64) and the Windows unit tests under Wine on Xvfb
# (scripts/test_windows.sh). Not part of scripts/test.sh. Extra arguments go
# to the unit-test program (e.g. --gtest_filter=PlatformWin32.*).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/build_windows.sh
bash scripts/test_windows.sh --no-build ${1:+-- "$@"}
echo "windows: built and unit-tested under Wine"
