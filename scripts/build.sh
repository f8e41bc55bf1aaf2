#!/usr/bin/env bash
# Builds Umbrafell into build/ (RelWithDebInfo): runs scripts/setup.sh first,
# configures build/ only when it is new or points at another dependency
# prefix, then builds. Extra arguments go to `cmake --build` (e.g. --target X).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
# Paths below the checkout count as relative for ccache, so two checkouts share hits.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"

bash scripts/setup.sh
PREFIX="$(bash scripts/setup.sh --print-prefix)"

if [[ ! -f build/CMakeCache.txt ]] \
    || ! grep -qxF "UMBRAFELL_DEPS_PREFIX:PATH=$PREFIX" build/CMakeCache.txt \
    || ! grep -qxF "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo" build/CMakeCache.txt; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE:STRING=RelWithDebInfo -DUMBRAFELL_DEPS_PREFIX:PATH="$PREFIX"
fi
cmake --build build -j"$(nproc)" "$@"
