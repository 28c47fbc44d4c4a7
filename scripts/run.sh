#!/usr/bin/env bash
# Builds Corvel and starts the game. Extra arguments go to the game (see corvel --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# CORVEL_JOBS caps the parallel jobs on a shared machine; otherwise every core is used.
jobs=${CORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release >/dev/null
# The game and its generated sounds only; the tests and tools build with scripts/test.sh.
cmake --build build/release -j "$jobs" --target corvel
exec build/release/corvel "$@"
