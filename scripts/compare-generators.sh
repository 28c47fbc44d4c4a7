#!/usr/bin/env bash
# Our unique generator and the yardstick side by side on this machine (not part of CI). The yardstick
# is the loop game of Debian's sgt-puzzles package (/usr/games/sgt-loopy), installed here only to
# measure against; nothing of it is read or copied.
#
# Usage: scripts/compare-generators.sh [--count N] [--sizes "10 15 20 30 40"] [--ours "hard"] [--grades]
#   For each size: CPU seconds per puzzle of the yardstick at its hardest grade and of
#   "corvel-levels generate --unique --difficulty D --shown P" for each of our grades D named by
#   --ours (P: the numbers per tile the yardstick's puzzles of that size show), the numbers shown per
#   tile of both, the ratio of the times, and the slowest "corvel-levels solve" on the yardstick's
#   puzzles and on ours. Then how each side's time grows with the board's side (time ~ side^k).
#   CPU time (user + system) rather than the clock, so that other work on a shared machine counts less.
#   --grades also prints how our grades fall on 12 of the yardstick's 10 x 10 puzzles per grade.
set -euo pipefail
cd "$(dirname "$0")/.."

count=3
sizes="10 15 20 30 40"
ours_grades="hard"
grades=0
while [ $# -gt 0 ]; do
  case "$1" in
    --count) count="$2"; shift 2 ;;
    --sizes) sizes="$2"; shift 2 ;;
    --ours) ours_grades="$2"; shift 2 ;;
    --grades) grades=1; shift ;;
    *) echo "usage: $0 [--count N] [--sizes \"10 15 ...\"] [--ours \"easy normal hard expert\"] [--grades]" >&2; exit 2 ;;
  esac
done

source scripts/yardstick-setup.sh

# Runs a command with stdout to a file and prints the CPU seconds (user + system) it took.
cpu_seconds() {
  python3 - "$@" <<'PY'
import os, subprocess, sys
out = sys.argv[1]
with open(out, "w") as f:
    p = subprocess.Popen(sys.argv[2:], stdout=f)
    _, status, usage = os.wait4(p.pid, 0)
# A run that found no level within its attempts is reported, not fatal: the other rows still count.
failed = os.waitstatus_to_exitcode(status) != 0
print("%.4f%s" % (usage.ru_utime + usage.ru_stime, " failed" if failed else ""))
PY
}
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
slowest_solve() {
  "$levels" solve "$@" | python3 -c "
import json, sys
rows = [json.loads(l) for l in sys.stdin]
print('%.0f%s' % (max(r['ms'] for r in rows), '' if all(r['solutions'] == 1 for r in rows) else '(unsettled)'))"
}

printf "%-7s %-7s %12s %12s %7s %10s %10s %12s %12s\n" size ours "theirs s/pz" "ours s/pz" ratio \
  "theirs/tile" "ours/tile" "solve theirs" "solve ours"
: > "$work/growth.txt"
for s in $sizes; do
  mkdir -p "$work/$s/theirs"
  theirs=$(cpu_seconds "$work/$s/ids.txt" "$yardstick" --generate "$count" "${s}x${s}t0dh")
  scripts/yardstick-to-level.py "$work/$s/theirs" < "$work/$s/ids.txt"
  theirs_shown=$(shown_per_tile "$work/$s/theirs"/*.json)
  theirs_solve=$(slowest_solve "$work/$s/theirs"/*.json)
  for g in $ours_grades; do
    mkdir -p "$work/$s/$g"
    read -r ours ours_failed < <(cpu_seconds /dev/null "$levels" generate --width "$s" --height "$s" --unique --difficulty "$g" \
      --shown "$theirs_shown" --count "$count" --seed 1 --out "$work/$s/$g" 2>/dev/null)
    if [ -n "${ours_failed:-}" ]; then
      printf "%-7s %-7s %12s %12s   (no level of that grade within the generator's attempts)\n" "${s}x${s}" "$g" "" ""
      continue
    fi
    echo "$s $g $theirs $ours" >> "$work/growth.txt"
    python3 - "$s" "$g" "$theirs" "$ours" "$count" "$theirs_shown" "$(shown_per_tile "$work/$s/$g"/*.json)" \
      "$theirs_solve" "$(slowest_solve "$work/$s/$g"/*.json)" <<'PY'
import sys
size, grade, theirs, ours, n, theirs_shown, ours_shown, solve_theirs, solve_ours = sys.argv[1:]
theirs = float(theirs) / int(n)
ours = float(ours) / int(n)
print("%-7s %-7s %12.3f %12.3f %7.2f %10s %10s %12s %12s" % (size + "x" + size, grade, theirs, ours,
      ours / theirs if theirs > 0 else float("inf"), theirs_shown, ours_shown, solve_theirs, solve_ours))
PY
  done
done
python3 - "$work/growth.txt" <<'PY'
import collections, math, sys
rows = [line.split() for line in open(sys.argv[1])]
def slope(points):
    points = [(math.log(x), math.log(max(y, 1e-4))) for x, y in points]
    if len(points) < 2:
        return float("nan")
    mx = sum(p[0] for p in points) / len(points)
    my = sum(p[1] for p in points) / len(points)
    den = sum((p[0] - mx) ** 2 for p in points)
    return sum((p[0] - mx) * (p[1] - my) for p in points) / den if den else float("nan")
theirs = {}
ours = collections.defaultdict(list)
for size, grade, t, o in rows:
    theirs[int(size)] = float(t)
    ours[grade].append((int(size), float(o)))
print()
print("time ~ side^k: theirs k = %.1f" % slope(theirs.items()) +
      "".join(", ours (%s) k = %.1f" % (g, slope(p)) for g, p in ours.items()))
PY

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
