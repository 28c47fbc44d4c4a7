#!/usr/bin/env bash
# Our unique generator and the yardstick side by side on this machine (not part of CI). The yardstick
# is the loop game of Debian's sgt-puzzles package (/usr/games/sgt-loopy), installed here only to
# measure against; nothing of it is read or copied.
#
# Usage: scripts/compare-generators.sh [--count N] [--sizes "10 15 20 30 40"] [--grades]
#   For each size: seconds per puzzle of the yardstick at its hardest grade and of
#   "corvel-levels generate --unique --difficulty hard --minimal", the numbers shown per tile of both,
#   the ratio of the times, and how long "corvel-levels solve" takes on the yardstick's puzzles.
#   --grades also prints how our grades fall on 12 of the yardstick's 10 x 10 puzzles per grade.
set -euo pipefail
cd "$(dirname "$0")/.."

count=3
sizes="10 15 20 30 40"
grades=0
while [ $# -gt 0 ]; do
  case "$1" in
    --count) count="$2"; shift 2 ;;
    --sizes) sizes="$2"; shift 2 ;;
    --grades) grades=1; shift ;;
    *) echo "usage: $0 [--count N] [--sizes \"10 15 ...\"] [--grades]" >&2; exit 2 ;;
  esac
done

yardstick=/usr/games/sgt-loopy
if [ ! -x "$yardstick" ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends sgt-puzzles
fi
cmake --build build/release --target corvel-levels -j6 >/dev/null
levels=build/release/corvel-levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() { python3 -c "import time; print(time.monotonic())"; }
shown_per_tile() {
  python3 - "$@" <<'PY'
import json, sys
shown = tiles = 0
for path in sys.argv[1:]:
    level = json.load(open(path))
    tiles += level["W"] * level["H"]
    shown += sum(c["N"] for c in level["C"])
print("%.3f" % (shown / tiles if tiles else 0))
PY
}

printf "%-7s %12s %12s %7s %10s %10s %14s\n" size "theirs s/pz" "ours s/pz" ratio "theirs/tile" "ours/tile" "solve max ms"
for s in $sizes; do
  mkdir -p "$work/$s/theirs" "$work/$s/ours"
  t0=$(seconds)
  "$yardstick" --generate "$count" "${s}x${s}t0dh" > "$work/$s/ids.txt"
  t1=$(seconds)
  "$levels" generate --width "$s" --height "$s" --unique --difficulty hard --minimal --count "$count" --seed 1 \
    --out "$work/$s/ours" >/dev/null
  t2=$(seconds)
  scripts/yardstick-to-level.py "$work/$s/theirs" < "$work/$s/ids.txt"
  solve_ms=$("$levels" solve "$work/$s/theirs"/*.json | python3 -c "
import json, sys
rows = [json.loads(l) for l in sys.stdin]
print('%.0f%s' % (max(r['ms'] for r in rows), '' if all(r['solutions'] == 1 for r in rows) else ' (not settled)'))")
  python3 - "$s" "$t0" "$t1" "$t2" "$count" "$(shown_per_tile "$work/$s/theirs"/*.json)" \
    "$(shown_per_tile "$work/$s/ours"/*.json)" "$solve_ms" <<'PY'
import sys
size, t0, t1, t2, n, theirs_shown, ours_shown, solve = sys.argv[1:]
theirs = (float(t1) - float(t0)) / int(n)
ours = (float(t2) - float(t1)) / int(n)
print("%-7s %12.3f %12.3f %7.2f %10s %10s %14s" % (size + "x" + size, theirs, ours, ours / theirs, theirs_shown, ours_shown, solve))
PY
done

if [ "$grades" = 1 ]; then
  echo
  echo "their grade -> our grades (12 puzzles of 10 x 10 each)"
  for g in e n t h; do
    mkdir -p "$work/grade_$g"
    "$yardstick" --generate 12 "10x10t0d$g" | scripts/yardstick-to-level.py "$work/grade_$g"
    "$levels" solve "$work/grade_$g"/*.json | python3 -c "
import collections, json, sys
names = {'e': 'easy', 'n': 'normal', 't': 'tricky', 'h': 'hard'}
counts = collections.Counter(json.loads(l).get('grade', 'none') for l in sys.stdin)
print('%-7s' % names['$g'], '  '.join('%s %d' % (k, counts[k]) for k in ['easy', 'normal', 'tricky', 'hard', 'expert', 'none'] if counts[k]))"
  done
fi
