#!/usr/bin/env bash
# Builds Umbrafell (scripts/build.sh) and runs the benchmarks in
# build/bin/umbrafell_bench. Arguments go to the benchmark program, e.g.
#   scripts/bench.sh --benchmark_filter=Frame
# Without a usable X display the program runs under Xvfb (a 1920x1080 screen, Mesa's
# software renderer), which is where the frame figures in the README come
# from. The program works in a temporary folder of its own and never touches
# the player's saves.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/build.sh --target umbrafell_bench
BENCH=(build/bin/umbrafell_bench "$@")
if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then
    "${BENCH[@]}"
else
    echo "No display found: running the benchmarks under Xvfb."
    xvfb-run -a -s "-screen 0 1920x1080x24" "${BENCH[@]}"
fi
