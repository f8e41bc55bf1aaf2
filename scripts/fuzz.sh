#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang: libFuzzer, ASan, UBSan; build tree
# build-fuzz/) and runs each for the given number of seconds on its corpus:
# the seed files of fuzz/corpus/<target>/ (files the game writes) plus what
# earlier runs found (build-fuzz/corpus/<target>/). Targets run side by side,
# as many at once as there are cores (UMBRAFELL_FUZZ_JOBS overrides).
#
# Usage: scripts/fuzz.sh [SECONDS] [TARGET...]   (default 20 seconds, every target)
# A crash or a failed check leaves the input in build-fuzz/findings/ and the
# exit code is 1. Logs: build-fuzz/logs/<target>.log.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT="$(pwd)"
SECONDS_EACH="${1:-20}"
shift || true
[[ "$SECONDS_EACH" =~ ^[0-9]+$ ]] || { echo "usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2; exit 2; }

bash scripts/setup.sh >/dev/null
PREFIX="$(bash scripts/setup.sh --print-prefix)"
command -v clang++ >/dev/null || { echo "fuzz: clang++ missing (scripts/setup.sh installs it)" >&2; exit 1; }

OUT="$ROOT/build-fuzz"
if [[ ! -f "$OUT/CMakeCache.txt" ]] || ! grep -qxF "UMBRAFELL_DEPS_PREFIX:PATH=$PREFIX" "$OUT/CMakeCache.txt"; then
    CC=clang CXX=clang++ cmake -S . -B "$OUT" -DCMAKE_BUILD_TYPE:STRING=RelWithDebInfo \
        -DUMBRAFELL_DEPS_PREFIX:PATH="$PREFIX" -DUMBRAFELL_FUZZ=ON \
        -DUMBRAFELL_BUILD_TESTS=OFF -DUMBRAFELL_BUILD_TOOLS=OFF -DUMBRAFELL_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$OUT" -j"$(nproc)" >"$OUT/build.log" 2>&1 || { tail -n 40 "$OUT/build.log" >&2; exit 1; }

TARGETS=("$@")
if ((${#TARGETS[@]} == 0)); then
    for src in fuzz/fuzz_*.cpp; do TARGETS+=("$(basename "$src" .cpp)"); done
fi
mkdir -p "$OUT/logs" "$OUT/findings"

# Runs one target for SECONDS_EACH seconds; its log goes to logs/<target>.log.
run_target() {
    local t="$1" seeds="$ROOT/fuzz/corpus/${1#fuzz_}" work="$OUT/corpus/$1"
    mkdir -p "$work"
    local dirs=("$work")
    [[ -d "$seeds" ]] && dirs+=("$seeds")
    "$OUT/bin/$t" -max_total_time="$SECONDS_EACH" -max_len=16384 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$OUT/findings/$t-" "${dirs[@]}" >"$OUT/logs/$t.log" 2>&1
}

FAILED=()
PIDS=()
NAMES=()
JOBS="${UMBRAFELL_FUZZ_JOBS:-$(nproc)}"
for t in "${TARGETS[@]}"; do
    [[ -x "$OUT/bin/$t" ]] || { echo "fuzz: no target $t" >&2; exit 2; }
    run_target "$t" &
    PIDS+=($!)
    NAMES+=("$t")
    # At most JOBS targets at once: wait for the oldest before starting more.
    if ((${#PIDS[@]} >= JOBS)); then
        wait "${PIDS[0]}" || FAILED+=("${NAMES[0]}")
        PIDS=("${PIDS[@]:1}")
        NAMES=("${NAMES[@]:1}")
    fi
done
for i in "${!PIDS[@]}"; do
    wait "${PIDS[$i]}" || FAILED+=("${NAMES[$i]}")
done

for t in "${TARGETS[@]}"; do
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$OUT/logs/$t.log" | tail -n 1)"
    cov="$(grep -o 'cov: [0-9]*' "$OUT/logs/$t.log" | tail -n 1 || true)"
    echo "fuzz: $t: ${runs:-?} executions in ${SECONDS_EACH} s, ${cov:-cov: ?}"
done
if ((${#FAILED[@]})); then
    for t in "${FAILED[@]}"; do
        echo "fuzz: FAILED $t (log: build-fuzz/logs/$t.log)" >&2
        grep -m 5 -e 'FUZZ_CHECK' -e 'ERROR: ' -e 'runtime error' "$OUT/logs/$t.log" >&2 || true
    done
    exit 1
fi
echo "fuzz: every target ran clean"
