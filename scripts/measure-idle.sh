#!/usr/bin/env bash
# Measures what the game costs while it runs in a window under Xvfb: CPU share of one core, frames
# presented a second, peak memory, threads, and the time from exec to the first presented frame.
#
#   scripts/measure-idle.sh [OPTIONS] [-- GAME ARGUMENTS]   one window run, e.g. -- --screen settings
#   scripts/measure-idle.sh [OPTIONS] --table               every case of the cost table below
#
# Options:
#   --build DIR     the build folder holding corvel and corvel-levels (default build/release)
#   --seconds N     length of each CPU sample (default 20), after --warmup N seconds (default 3)
#   --runs N        runs per case; the table shows the median (default 1)
#   --drag          drag back and forth across the middle of the window while sampling (needs xdotool)
#   --headless      run offscreen instead (memory only: 300 stepped frames)
#   --reduce-motion start with the player's "Reduce motion" setting on
#
# Cases of --table: main menu, 10 x 10, 20 x 20 and 40 x 40 levels left alone, the first tutorial
# level with its demonstration trail, a solved level with its popup at rest, dragging across a
# 20 x 20 board, and the headless peak memory on the menu and on 20 x 20. The large levels are made
# by corvel-levels into a scratch resource folder. Frames are counted by a small preloaded library
# (scripts/measure/present-counter.c), so builds with and without `--stats` are measured alike.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
seconds=20
warmup=3
runs=1
drag=0
headless=0
table=0
reduce=0
game_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$(cd "$2" && pwd)"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --warmup) warmup="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --drag) drag=1; shift ;;
    --headless) headless=1; shift ;;
    --table) table=1; shift ;;
    --reduce-motion) reduce=1; shift ;;
    --) shift; game_args=("$@"); break ;;
    *) echo "measure-idle.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

game="$build/corvel"
[ -x "$game" ] || { echo "measure-idle.sh: no game at $game (build it first)" >&2; exit 1; }
command -v Xvfb >/dev/null || { echo "measure-idle.sh: Xvfb is missing (scripts/install-deps.sh)" >&2; exit 1; }

work="$(mktemp -d /tmp/corvel-measure-XXXXXX)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

gcc -O2 -shared -fPIC -o "$work/present-counter.so" "$root/scripts/measure/present-counter.c" -ldl

# Scratch levels of 10 x 10, 20 x 20 and 40 x 40 tiles, found beside the game's own resources.
mkdir -p "$work/res/Data/Levels"
for size in 10 20 40; do
  "$build/corvel-levels" generate --width "$size" --height "$size" --seed 7 --count 1 \
    --out "$work/res/Data/Levels/bench$size" >/dev/null
done
export CORVEL_RESOURCES="$work/res:$root/data:$build/generated"

display=":$((70 + RANDOM % 200))"
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
export DISPLAY="$display"
export SDL_AUDIODRIVER=dummy
ticks=$(getconf CLK_TCK)

# The process's user + system ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
presents() { awk '{print $1}' "$1" 2>/dev/null || echo 0; }

# A fresh data folder for one run (with the reduce-motion preference when asked).
new_data() {
  local data="$work/data.$RANDOM"
  mkdir -p "$data"
  if [ "$reduce" = 1 ]; then
    printf '# Corvel settings: kind key value\nstring REDUCE_MOTION TRUE\n' >"$data/settings.txt"
  fi
  echo "$data"
}

# One window run: prints "cpu% fps peakMB threads first-frame-ms".
window_run() {
  local drag_it="$1"; shift
  local data
  data=$(new_data)
  local count="$work/presents.$RANDOM"
  local start_ns
  start_ns=$(date +%s%N)
  MEASURE_PRESENT_FILE="$count" LD_PRELOAD="$work/present-counter.so" \
    "$game" --data-dir "$data" --lang en "$@" >/dev/null 2>&1 &
  local pid=$!
  sleep "$warmup"
  local driver=""
  if [ "$drag_it" = 1 ]; then
    # Back and forth across the middle of the centred window, 125 moves a second, button held.
    local cmds=(mousemove 760 540 mousedown 1)
    local steps=$(( (seconds + 2) * 125 / 2 )) i x
    for ((i = 0; i < steps; ++i)); do
      x=$(( 760 + (i % 100 < 50 ? (i % 50) * 8 : (50 - i % 50) * 8) ))
      cmds+=(mousemove "$x" 540 sleep 0.016)
    done
    cmds+=(mouseup 1)
    xdotool "${cmds[@]}" >/dev/null 2>&1 &
    driver=$!
    sleep 1
  fi
  local t0 c0 f0 t1 c1 f1
  t0=$(date +%s%N); c0=$(cpu_ticks "$pid"); f0=$(presents "$count")
  sleep "$seconds"
  t1=$(date +%s%N); c1=$(cpu_ticks "$pid"); f1=$(presents "$count")
  local hwm threads
  hwm=$(awk '/^VmHWM/ {print $2}' "/proc/$pid/status")
  threads=$(awk '/^Threads/ {print $2}' "/proc/$pid/status")
  [ -n "$driver" ] && kill "$driver" 2>/dev/null || true
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  local first_ns
  first_ns=$(awk '{print $2}' "$count" 2>/dev/null || echo 0)
  awk -v c="$((c1 - c0))" -v f="$((f1 - f0))" -v dt="$((t1 - t0))" -v tk="$ticks" -v hwm="$hwm" \
    -v th="$threads" -v first="$((first_ns - start_ns))" \
    'BEGIN { s = dt / 1e9; printf "%.1f %.1f %.0f %d %.0f\n", 100 * c / tk / s, f / s, hwm / 1024, th, first / 1e6 }'
}

# Peak memory (MB) of an offscreen run of 300 stepped frames.
headless_run() {
  local data
  data=$(new_data)
  /usr/bin/time -f "%M" -o "$work/time.out" "$game" --headless --frames 300 --data-dir "$data" --lang en \
    "$@" >/dev/null 2>&1 || true
  awk '{printf "%.0f\n", $1 / 1024}' "$work/time.out"
}

# Median of each column over `runs` runs of a command.
median_of() {
  local out="$work/runs.$RANDOM"
  : >"$out"
  for ((r = 0; r < runs; ++r)); do "$@" >>"$out"; done
  awk '{ for (i = 1; i <= NF; ++i) v[i, NR] = $i; n = NF }
       END { for (i = 1; i <= n; ++i) {
               for (a = 1; a <= NR; ++a) col[a] = v[i, a]
               for (a = 1; a <= NR; ++a) for (b = a + 1; b <= NR; ++b) if (col[b] + 0 < col[a] + 0) { t = col[a]; col[a] = col[b]; col[b] = t }
               printf "%s%s", (i > 1 ? " " : ""), col[int((NR + 1) / 2)] }
             print "" }' "$out"
}

if [ "$table" = 0 ]; then
  if [ "$headless" = 1 ]; then
    echo "peak_MB $(median_of headless_run "${game_args[@]}")"
  else
    echo "cpu_% fps peak_MB threads first_frame_ms"
    median_of window_run "$drag" "${game_args[@]}"
  fi
  exit 0
fi

row() { # label, then the columns of a window run
  local label="$1"; shift
  read -r cpu fps mb th first <<<"$*"
  printf "| %-40s | %6s %% | %5s | %4s MB | %3s | %5s ms |\n" "$label" "$cpu" "$fps" "$mb" "$th" "$first"
}
echo "$build  (${seconds} s samples after ${warmup} s, median of $runs; CORVEL_RENDERER=${CORVEL_RENDERER:-})"
echo "| case                                     | CPU      | fps   | peak    | thr | first frame |"
echo "|------------------------------------------|----------|-------|---------|-----|-------------|"
row "main menu left alone" "$(median_of window_run 0)"
row "10 x 10 level left alone" "$(median_of window_run 0 --level Data/Levels/bench10/1)"
row "20 x 20 level left alone" "$(median_of window_run 0 --level Data/Levels/bench20/1)"
row "40 x 40 level left alone" "$(median_of window_run 0 --level Data/Levels/bench40/1)"
row "tutorial level 1 (demonstration trail)" "$(median_of window_run 0 --level Data/Levels/tutorial/1)"
row "solved level, popup resting" "$(median_of window_run 0 --screen complete)"
row "dragging across a 20 x 20 board" "$(median_of window_run 1 --level Data/Levels/bench20/1)"
echo "headless peak memory: menu $(median_of headless_run) MB, 20 x 20 $(median_of headless_run --level Data/Levels/bench20/1) MB"
