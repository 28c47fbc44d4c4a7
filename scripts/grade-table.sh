#!/usr/bin/env bash
# How our grades fall on the yardstick's 10 x 10 puzzles of each of its four grades (not part of CI).
# The yardstick is the loop game of Debian's sgt-puzzles package (/usr/games/sgt-loopy), installed here
# only to measure against; nothing of it is read or copied.
#
# Usage: scripts/grade-table.sh [--sets N] [--size S] [--tag TAG] [--families]
#   Makes N sets of 12 puzzles per yardstick grade (seeded "TAG1", "TAG2", ...; fresh tags give fresh
#   sets), grades them with "corvel-levels solve" and prints, per set and in total, how many of each
#   yardstick grade got each of our grades. --families also prints the strongest family each needed.
set -euo pipefail
cd "$(dirname "$0")/.."

sets=3
size=10
tag=corvel
families=0
while [ $# -gt 0 ]; do
  case "$1" in
    --sets) sets="$2"; shift 2 ;;
    --size) size="$2"; shift 2 ;;
    --tag) tag="$2"; shift 2 ;;
    --families) families=1; shift ;;
    *) echo "usage: $0 [--sets N] [--size S] [--tag TAG] [--families]" >&2; exit 2 ;;
  esac
done

source scripts/yardstick-setup.sh

for g in e n t h; do
  for i in $(seq 1 "$sets"); do
    dir="$work/$g/$i"
    mkdir -p "$dir"
    "$yardstick" --generate 12 "${size}x${size}t0d$g#$tag$i" | scripts/yardstick-to-level.py "$dir"
    "$levels" solve "$dir"/*.json > "$dir/graded.jsonl"
  done
done

python3 - "$work" "$sets" "$families" <<'PY'
import collections, json, os, sys
work, sets, families = sys.argv[1], int(sys.argv[2]), sys.argv[3] == "1"
theirs = {"e": "easy", "n": "normal", "t": "tricky", "h": "hard"}
ours = ["easy", "normal", "tricky", "hard", "expert", "none"]
print("their grade -> our grades, per set of 12 and in total")
for g, name in theirs.items():
    total = collections.Counter()
    fams = collections.Counter()
    per_set = []
    for i in range(1, sets + 1):
        rows = [json.loads(l) for l in open(os.path.join(work, g, str(i), "graded.jsonl"))]
        counts = collections.Counter(r.get("grade", "none") for r in rows)
        fams.update(r.get("family", "none") for r in rows)
        total.update(counts)
        per_set.append(" ".join("%s %d" % (k, counts[k]) for k in ours if counts[k]))
    print("%-7s %s" % (name, " | ".join(per_set)))
    print("%-7s total: %s" % ("", ", ".join("%s %d" % (k, total[k]) for k in ours if total[k])))
    if families:
        print("%-7s families: %s" % ("", ", ".join("%s %d" % kv for kv in fams.most_common())))
PY
