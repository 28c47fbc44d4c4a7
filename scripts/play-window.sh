#!/usr/bin/env bash
# Plays through the game in a real window under Xvfb, with the mouse and keys driven by xdotool,
# as a player would: popups over a level, quick backs, the first right click, reset and undo, the
# random puzzle's heading, More games, a locked level, the unlock popup with too few stars, the next
# level's star, skipping the celebration, the handheld layout on a short screen and the sign-in of an
# edition with a game service. After each step the window is captured (xwd, turned into PNG by
# scripts/window/xwd-to-png.py) and what can be read off the window, the log or the saves is
# checked. Not part of the test suite: a look at the game as a player meets it, to rerun by hand.
#
#   scripts/play-window.sh [--build DIR] [--out DIR]
#
# --build  the build folder holding corvel (default build/release)
# --out    where the pictures and report.txt go (default: a new folder under /tmp, printed)
# Needs Xvfb, xdotool and xwd (scripts/install-deps.sh --window installs them). Exits 1 when a check
# fails; every picture is kept either way. Coordinates are those of the 1280 x 720 desktop window.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/release"
out=""
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$(cd "$2" && pwd)"; shift 2 ;;
    --out) out="$2"; shift 2 ;;
    *) echo "play-window.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
game="$build/corvel"
[ -x "$game" ] || { echo "play-window.sh: no game at $game (build it first)" >&2; exit 1; }
for tool in Xvfb xdotool xwd python3; do
  command -v "$tool" >/dev/null || {
    echo "play-window.sh: $tool is missing (scripts/install-deps.sh --window)" >&2; exit 1; }
done
[ -n "$out" ] || out="$(mktemp -d /tmp/corvel-window-XXXXXX)"
mkdir -p "$out"
report="$out/report.txt"
: > "$report"

xvfb_pid=""
game_pid=""
data=""
failures=0
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

display=":$((400 + RANDOM % 200))"
Xvfb "$display" -screen 0 1600x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done
export DISPLAY="$display" SDL_AUDIODRIVER=dummy

say() { echo "$*" | tee -a "$report"; }
check() { # check CONDITION-EXIT-STATUS MESSAGE
  if [ "$1" -eq 0 ]; then say "  ok: $2"; else say "  FAILED: $2"; failures=$((failures + 1)); fi
}

# Starts the game on a fresh data folder (or the last one with --same-data) and waits for its window.
start() {
  if [ "${1:-}" = "--same-data" ]; then shift; else data="$(mktemp -d "$out/data-XXXX")"; fi
  "$game" --data-dir "$data" "$@" >"$data/out.txt" 2>&1 &
  game_pid=$!
  window=""
  for _ in $(seq 100); do
    window="$(xdotool search --pid "$game_pid" 2>/dev/null | head -1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
  done
  [ -n "$window" ] || { say "no window for corvel $*"; exit 1; }
  sleep 1.5 # the first screen slides in
}
# Quits as a player closing the window would (SDL turns the signal into a quit: the game saves).
stop() {
  kill -TERM "$game_pid" 2>/dev/null || true
  wait "$game_pid" 2>/dev/null || true
  game_pid=""
}
click() { xdotool mousemove --window "$window" "$1" "$2" click "${3:-1}"; }
key() { xdotool key --window "$window" "$@"; }
# drag BUTTON X1 Y1 X2 Y2 ...: pressed at the first point, moved through the others, released.
drag() {
  local button=$1 x=$2 y=$3
  shift 3
  xdotool mousemove --window "$window" "$x" "$y" mousedown "$button"
  sleep 0.05
  while [ $# -ge 2 ]; do
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.03
    shift 2
  done
  xdotool mouseup "$button"
}
shot() {
  xwd -id "$window" -silent >"$out/$1.xwd"
  python3 "$root/scripts/window/xwd-to-png.py" "$out/$1.xwd" "$out/$1.png"
  rm -f "$out/$1.xwd"
  say "  picture: $1.png"
}
# The in-level save's list of side indexes under KEY, as "[0, 1]".
saved() {
  python3 -c 'import json,sys; print(json.load(open(sys.argv[1]))[sys.argv[2]])' "$data/$1" "$2" 2>/dev/null ||
    echo "none"
}

say "Corvel in a window: $("$game" --version), display 1600 x 900, pictures in $out"

say "3 first right click, 1 input under a popup (level dev/1)"
start --level Data/Levels/dev/1
click 640 213 3 # the first event of the run: a right click crosses the side below the 3
sleep 0.4
shot 03-first-right-click
click 118 43 # settings over the level
sleep 1.5    # settled, whatever the machine's load
drag 1 707 199 760 199 820 199 880 199 900 199 # the music slider
xdotool mousemove --window "$window" 500 400 click 4 click 4 # the wheel over the popup
key ctrl+z                                                # undo under the popup
sleep 0.3
shot 01-slider-dragged
click 640 589 # Close
sleep 0.9
shot 01-after-popup
stop
check "$([ "$(saved Data_Levels_dev_1.jsonsav CrossedSideIndexes)" = "[7]" ]; echo $?)" \
  "the first right click crossed side 7 and the Ctrl+Z under the popup left it"
check "$([ "$(saved Data_Levels_dev_1.jsonsav FilledSideIndexes)" = "[]" ]; echo $?)" \
  "dragging the slider drew nothing on the board"
check "$(grep -q 'MUSIC_VOLUME 0.8' "$data/settings.txt"; echo $?)" "the slider moved the music volume"

say "5 reset and undo (the same level, continued)"
start --same-data --level Data/Levels/dev/1
drag 1 396 116 440 116 493 116 540 116 591 116 # two sides along the top
sleep 0.5
shot 05-drawn
click 190 43 # Reset
sleep 0.6
shot 05-reset
key ctrl+z
sleep 0.6
shot 05-reset-undone
stop
check "$([ "$(saved Data_Levels_dev_1.jsonsav FilledSideIndexes)" = "[0, 1]" ] &&
  [ "$(saved Data_Levels_dev_1.jsonsav CrossedSideIndexes)" = "[7]" ]; echo $?)" \
  "Ctrl+Z after the reset brought back the lines and the cross"

say "9 unlock with too few stars, 8 locked level, 10 the next level's star, 2 quick backs, 7 More games"
start
click 640 400 # Play
sleep 1
click 640 347 # Classic 1, locked, 0 of 9 stars
sleep 1
shot 09-unlock-too-few-stars
click 758 525 # Unlock, which looks disabled
sleep 0.9
shot 09-unlock-pressed
click 640 476 # OK
sleep 0.8
key Escape
sleep 0.8
click 640 186 # Tutorial
sleep 1.2
shot 10-level-selection
click 640 160 # level 3, locked
sleep 0.1
shot 08-locked-level-shakes
sleep 0.6
shot 08-locked-level-says-why
click 640 476 # OK
sleep 0.8
click 426 160 # level 1, then back 0.35 s later
sleep 0.35
key Escape
sleep 1.2
shot 02-quick-back-level-selection
key Escape # to the worlds, and on to the main menu 0.4 s later
sleep 0.4
key Escape
sleep 1.2
shot 02-quick-back-main-menu
click 118 43 # settings
sleep 0.9
shot 07-settings
click 860 478 # More games
sleep 0.9
shot 07-more-games
stop

say "12 a click skips the celebration (tutorial 2 solved by the trail)"
start --level Data/Levels/tutorial/2 --autosolve 1
sleep 1.5 # solved, the ending picture plays
click 1100 650
sleep 0.25
shot 12-skipped-to-the-final-state
stop

say "6 the first random puzzle's heading"
start --random
shot 06-random-heading
stop

say "13 the handheld main menu, 14 its window on a 900-pixel screen"
start --handheld
geometry="$(xdotool getwindowgeometry --shell "$window")"
eval "$geometry"
say "  window $WIDTH x $HEIGHT at $X,$Y"
check "$([ "$Y" -ge 0 ] && [ $((Y + HEIGHT)) -le 900 ]; echo $?)" "the upright window fits the screen's height"
check "$(python3 -c "import sys; sys.exit(0 if abs($WIDTH / $HEIGHT - 540 / 960) < 0.01 else 1)"; echo $?)" \
  "and keeps the upright shape"
shot 13-handheld-main-menu
stop

say "20 the desktop bar's sign-in where the edition has a game service (mac)"
start --edition mac
shot 20-mac-main-menu
click 190 43 # sign in
sleep 1
shot 20-sign-in
click 785 551 # New player
sleep 1
shot 20-new-player
check "$(grep -q 'signed in as' "$data/corvel.log"; echo $?)" "a new player signs in"
stop

say "$failures failed checks; pictures and this report in $out"
[ "$failures" -eq 0 ]
