#!/usr/bin/env bash
# Compiles every game source for Windows (MinGW-w64, syntax and types only, no
# link) so the _WIN32 code paths keep compiling. Installs the cross compiler
# when it is missing. Not part of the test run; use it after touching
# platform code.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

CXX=x86_64-w64-mingw32-g++-posix
if ! command -v "$CXX" >/dev/null 2>&1; then
    SUDO=""; [[ $(id -u) -ne 0 ]] && SUDO="sudo"
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends g++-mingw-w64-x86-64-posix
fi
bash scripts/setup.sh >/dev/null
PREFIX="$(bash scripts/setup.sh --print-prefix)"
fail=0
while IFS= read -r -d '' src; do
    if ! "$CXX" -std=c++20 -Wall -Wextra -fsyntax-only -Isrc -I"$PREFIX/include" "$src"; then
        echo "windows: $src does not compile" >&2
        fail=1
    fi
done < <(find src -name '*.cpp' -print0 | sort -z)
[[ $fail -eq 0 ]] && echo "windows: every source compiles"
exit $fail
