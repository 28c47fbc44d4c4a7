#!/usr/bin/env bash
# Builds Corvel and starts the game. Extra arguments go to the game (see corvel --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/release -j "$jobs"
if [ -x build/release/corvel ]; then
  exec build/release/corvel "$@"
fi
echo "The game binary is not built yet; starting the level tool instead." >&2
exec build/release/corvel-levels "$@"
