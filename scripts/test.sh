#!/usr/bin/env bash
# Builds Corvel and runs every test. Usage: scripts/test.sh [--asan] [--debug]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

config=Release
dir=build/release
extra=()
for arg in "$@"; do
  case "$arg" in
    --asan) config=Debug; dir=build/asan; extra+=(-DCORVEL_SANITIZE=ON) ;;
    --debug) config=Debug; dir=build/debug ;;
    *) echo "usage: scripts/test.sh [--asan] [--debug]" >&2; exit 2 ;;
  esac
done

jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$config" "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
ctest --test-dir "$dir" --output-on-failure -j "$jobs"
