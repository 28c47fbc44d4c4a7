#!/usr/bin/env bash
# Builds Corvel and runs every test. Usage: scripts/test.sh [--asan] [--debug] [--all] [--soak]
#   --asan   AddressSanitizer and UBSan build with clang in build/asan, which also holds the fuzz
#            harnesses scripts/fuzz.sh runs; the tests labelled "slow" (whole-content checks that
#            take many minutes under the sanitizers) are left out unless --all is given
#   --debug  debug build
#   --all    with --asan, runs the slow tests too
#   --soak   the soak (label "soak") plays 10,000 frames a run in any build; sanitizer builds
#            always do, others play 3,000
# The tests run under xvfb-run when it is installed, so the real-window tests get an X display.
set -euo pipefail
cd "$(dirname "$0")/.."
deps=()
for arg in "$@"; do
  if [ "$arg" = "--asan" ]; then deps=(--fuzz); fi
done
scripts/install-deps.sh "${deps[@]}"

config=Release
dir=build/release
extra=()
asan=0
all=0
for arg in "$@"; do
  case "$arg" in
    --asan) asan=1 ;;
    --debug) config=Debug; dir=build/debug ;;
    --all) all=1 ;;
    --soak) export CORVEL_SOAK_FRAMES=10000 ;;
    *) echo "usage: scripts/test.sh [--asan] [--debug] [--all] [--soak]" >&2; exit 2 ;;
  esac
done

scripts/check-format.sh

if [ "$asan" -eq 1 ]; then
  source scripts/sanitizer-build.sh
  config=$sanitizer_config; dir=$sanitizer_dir; extra+=("${sanitizer_flags[@]}")
  export CC=$sanitizer_cc CXX=$sanitizer_cxx
  sanitizer_prepare
fi

# CORVEL_JOBS caps the parallel jobs on a shared machine; otherwise every core is used.
jobs=${CORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$config" -DCORVEL_WERROR=ON "${extra[@]}" >/dev/null
cmake --build "$dir" -j "$jobs"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

ctest_args=(--test-dir "$dir" --output-on-failure -j "$jobs")
if [ "$asan" -eq 1 ] && [ "$all" -eq 0 ]; then
  ctest_args+=(-LE slow)
  echo "Leaving out the tests labelled slow (scripts/test.sh --asan --all runs them)"
fi

runner=()
if command -v xvfb-run >/dev/null 2>&1; then
  # -a: a free display number, so runs side by side do not meet.
  runner=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
"${runner[@]}" ctest "${ctest_args[@]}"
