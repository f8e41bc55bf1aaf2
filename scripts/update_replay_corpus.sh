#!/usr/bin/env bash
# Records the committed replay corpus again on purpose, after a deliberate
# change of play. The soak bot plays a few seeds (it heads for side rooms,
# artifact portals, vault ladders and, in challenges, along the protected
# route to the key and the chest); from the replays it wrote, a small set is
# picked that covers main, seeded and challenge runs, every special floor, a
# boss, a side room, a vault, deaths and a cleared challenge.
# First the committed replays are played by the new build and their recorded
# and replayed results printed (what the change did to them), then the new
# set replaces them and tests/game/data/replays/RESULTS.txt lists what each
# one played: review `git diff tests/game/data/replays/RESULTS.txt`.
#
# Usage: scripts/update_replay_corpus.sh [FRAMES_PER_SEED]   (default 10000, sixteen seeds; the
# folder keeps the last twenty runs of each, so short soaks keep them all)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
FRAMES="${1:-10000}"
[[ "$FRAMES" =~ ^[0-9]+$ ]] || { echo "usage: scripts/update_replay_corpus.sh [FRAMES_PER_SEED]" >&2; exit 2; }

bash scripts/build.sh --target soak umbrafell umbrafell_assets
GAME=build/bin/umbrafell
OUT=tests/game/data/replays
mkdir -p "$OUT"
WORK="$(mktemp -d /tmp/umbrafell_corpus_XXXXXX)"
trap 'rm -rf "$WORK"' EXIT

echo "== The committed replays played by this build"
for f in "$OUT"/*.ufr; do
    [[ -e "$f" ]] || break
    "$GAME" --verify-replay "$f" | sed -n 's/^\(recorded\|replayed\|THE\)/  &/p;s/^replay /&/p' || true
done

echo "== Recording"
for seed in $(seq 1 16); do
    build/bin/soak "$FRAMES" "$seed" "$WORK/saves_$seed" >/dev/null || { echo "soak seed $seed failed" >&2; exit 1; }
done
for seed in $(seq 1 4); do  # seeded runs only, for seed records
    UMBRAFELL_SOAK_KIND=seeded build/bin/soak "$FRAMES" "$seed" "$WORK/saves_s$seed" >/dev/null ||
        { echo "soak seed $seed (seeded runs) failed" >&2; exit 1; }
done
for seed in $(seq 1 4); do  # challenge runs only: deaths on the way ...
    UMBRAFELL_SOAK_KIND=challenge build/bin/soak "$FRAMES" "$seed" "$WORK/saves_c$seed" >/dev/null ||
        { echo "soak seed $seed (challenges) failed" >&2; exit 1; }
done
for seed in $(seq 1 4); do  # ... and, with ENEMIES off, challenges cleared along their routes
    UMBRAFELL_SOAK_ENEMIES=off UMBRAFELL_SOAK_KIND=challenge build/bin/soak "$FRAMES" "$seed" "$WORK/saves_q$seed" \
        >/dev/null || { echo "soak seed $seed (challenges, enemies off) failed" >&2; exit 1; }
done

# One line per replay: bytes, the tags it covers, its path.
for f in "$WORK"/saves_*/replays/*.ufr; do
    out="$("$GAME" --verify-replay "$f")" || { echo "a fresh replay does not verify: $f" >&2; echo "$out" >&2; exit 1; }
    kind="$(sed -n 's/^kind //p' "$f")"
    cause="$(sed -n 's/^result [0-9]* [0-9]* [0-9]* \([a-z-]*\) .*/\1/p' "$f")"
    played="$(sed -n 's/^played: //p' <<<"$out")"
    tags="kind$kind by-$cause"
    [[ "$cause" != "left" && "$cause" != "clear" ]] && tags="$tags died kind$kind-died"
    echo "$(stat -c %s "$f") $tags $played|$f"
done | awk '$1 <= 2000' | sort -rn >"$WORK/all.txt"

# Greedy cover: each pick is the replay (at most 2000 bytes) that adds the most
# tags not yet covered, the longest of those; until none adds one.
WANT="kind0 kind1 kind2 died kind1-died kind2-died by-clear boss trap dark lava coin-rush artifact side-room vault"
: >"$WORK/picked.txt"
covered=" "
while :; do
    line="$(awk -v want="$WANT" -v covered="$covered" '
        BEGIN { n = split(want, W, " "); for (i = 1; i <= n; i++) wanted[W[i]] = 1
                m = split(covered, C, " "); for (i = 1; i <= m; i++) have[C[i]] = 1; bestGain = 0 }
        { split($0, a, "|"); k = split(a[1], w, " "); gain = 0; split("", seen)
          for (i = 2; i <= k; i++) if ((w[i] in wanted) && !(w[i] in have) && !(w[i] in seen)) { seen[w[i]] = 1; gain++ }
          if (gain > bestGain) { bestGain = gain; best = $0 } }
        END { if (bestGain > 0) print best }' "$WORK/all.txt")"
    [[ -z "$line" ]] && break
    echo "$line" >>"$WORK/picked.txt"
    covered="$covered $(cut -d'|' -f1 <<<"$line" | cut -d' ' -f2-) "
done
for t in $WANT; do grep -q " $t " <<<"$covered" || echo "  nothing recorded covers: $t"; done

rm -f "$OUT"/*.ufr
: >"$OUT/RESULTS.txt.tmp"
n=0
while IFS='|' read -r meta f; do
    n=$((n + 1))
    name="$(printf 'replay_%02d.ufr' "$n")"
    cp "$f" "$OUT/$name"
    {
        echo "$name: $(cut -d' ' -f2- <<<"$meta")"
        "$GAME" --verify-replay "$OUT/$name" | sed -n 's/^recorded: /  /p'
    } >>"$OUT/RESULTS.txt.tmp"
done <"$WORK/picked.txt"
mv "$OUT/RESULTS.txt.tmp" "$OUT/RESULTS.txt"
echo "== Wrote $n replays ($(cat "$OUT"/*.ufr | wc -c) bytes) to $OUT"
cat "$OUT/RESULTS.txt"
echo "== What changed in the results (review it before committing)"
git --no-pager diff --no-color -- "$OUT/RESULTS.txt" || true
