#!/usr/bin/env bash
# Builds the game and its tests with AddressSanitizer and UndefinedBehavior-
# Sanitizer into build-asan/ and runs both test programs (the window tests
# under Xvfb without a display; leak checks only for the tests without a
# window, since the GL driver keeps its own allocations). Not part of the
# test run; use it after touching memory-heavy code (parsers, generators).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/setup.sh >/dev/null
PREFIX="$(bash scripts/setup.sh --print-prefix)"
FLAGS="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DUMBRAFELL_DEPS_PREFIX:PATH="$PREFIX" \
    -DUMBRAFELL_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS="$FLAGS" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-asan -j"$(nproc)" --target umbrafell_tests umbrafell_display_tests umbrafell

cd build-asan/tests
ASAN_OPTIONS=detect_leaks=1 ../bin/umbrafell_tests
if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
    ASAN_OPTIONS=detect_leaks=0 ../bin/umbrafell_display_tests
else
    ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s "-screen 0 1280x720x24" ../bin/umbrafell_display_tests
fi
echo "sanitizers: every test passed"
