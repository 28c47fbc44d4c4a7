# Shared by the yardstick scripts (sourced, not run): installs Debian's loop-puzzle yardstick when
# missing, builds corvel-levels, and makes a work folder removed on exit.
# shellcheck shell=bash
yardstick=/usr/games/sgt-loopy
if [ ! -x "$yardstick" ]; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends sgt-puzzles
fi
cmake --build build/release --target corvel-levels -j"${CORVEL_JOBS:-6}" >/dev/null
levels=build/release/corvel-levels
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
