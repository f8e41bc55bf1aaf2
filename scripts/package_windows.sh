#!/usr/bin/env bash
# Builds the Windows game (scripts/build_windows.sh) and packs it for players:
#   umbrafell-windows.zip
#     Umbrafell/bin/umbrafell.exe     the game (icon resource 101, static runtime)
#     Umbrafell/assets/...            every asset, generated ones included
#     Umbrafell/README.txt            how to start it
# The game runs in the parent of its executable's folder, so assets/ sits
# beside bin/ and the game writes its saves to Umbrafell/Debug/saves.
# Usage: scripts/package_windows.sh [output.zip]   (default: ./umbrafell-windows.zip)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT="$PWD"
OUT="${1:-$ROOT/umbrafell-windows.zip}"
[[ "$OUT" == /* ]] || OUT="$ROOT/$OUT"

bash scripts/build_windows.sh

EXE=build-windows/bin/umbrafell.exe
ASSETS=build-windows/assets
[[ -f "$EXE" ]] || { echo "package_windows: ERROR: $EXE was not built" >&2; exit 1; }
for d in design_library music sfx; do
    [[ -d "$ASSETS/$d" ]] || { echo "package_windows: ERROR: $ASSETS/$d is missing" >&2; exit 1; }
done

STAGE="$(mktemp -d)"
trap 'rm -rf "$STAGE"' EXIT
GAME="$STAGE/Umbrafell"
mkdir -p "$GAME/bin"
cp "$EXE" "$GAME/bin/umbrafell.exe"
x86_64-w64-mingw32-strip "$GAME/bin/umbrafell.exe"
cp -r "$ASSETS" "$GAME/assets"
printf '%s\r\n' \
    "Umbrafell" \
    "" \
    "Start the game with bin\\umbrafell.exe (keep the bin and assets folders together)." \
    "Saves and settings are kept in the Debug\\saves folder beside bin." \
    >"$GAME/README.txt"

rm -f "$OUT"
(cd "$STAGE" && zip -q -r -X "$OUT" Umbrafell)
echo "package_windows: $(du -h "$OUT" | cut -f1) $OUT ($(cd "$STAGE" && find Umbrafell -type f | wc -l) files)"
