#!/usr/bin/env bash
# Regenerates the committed floor catalog on purpose, after a deliberate change
# to floor generation. Builds first, rewrites tests/floors/data/floor_catalog.txt
# and reminds you to review the difference before committing it.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

bash scripts/build.sh --target floor_catalog umbrafell_assets
OUT=tests/floors/data/floor_catalog.txt
mkdir -p "$(dirname "$OUT")"
build/bin/floor_catalog > "$OUT.tmp"
mv "$OUT.tmp" "$OUT"
echo "Wrote $OUT ($(wc -l < "$OUT") lines)."
echo "Review the change before committing it:  git diff --stat $OUT && git diff $OUT"
echo "Every changed line is a floor that players with that seed will see differently."
