#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ (clang, -fsanitize=fuzzer,address,undefined) in the
# sanitizer build (build/asan, shared with scripts/test.sh --asan, so after it nothing is rebuilt)
# and runs each for SECONDS (default 60), as many at once as there are cores, seeded from
# fuzz/corpus/<harness>/ and fuzz/regressions/.
# Usage: scripts/fuzz.sh [SECONDS] [HARNESS...]
# A crash or failed check leaves its input in build/asan/findings/<harness>/ and fails the run. Once
# the reader is mended, copy the input to fuzz/regressions/<harness>/: ctest then replays it for good.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
scripts/install-deps.sh --fuzz

source scripts/sanitizer-build.sh
dir=$sanitizer_dir
sanitizer_prepare
# CORVEL_JOBS caps the parallel jobs on a shared machine; otherwise every core is used.
jobs=${CORVEL_JOBS:-$(nproc 2>/dev/null || echo 2)}
CC=$sanitizer_cc CXX=$sanitizer_cxx cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE="$sanitizer_config" \
  -DCORVEL_WERROR=ON "${sanitizer_flags[@]}" >/dev/null
cmake --build "$dir" --target corvel_fuzz_all -j "$jobs"

harnesses=("$@")
if [ ${#harnesses[@]} -eq 0 ]; then
  mapfile -t harnesses < "$dir/fuzz/harnesses.txt"
fi

export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# One harness: its verdict goes to $dir/verdicts/<harness> ("ok" or "crash") and its lines to stdout.
fuzz_one() {
  local h=$1
  local corpus="$dir/corpus/$h" findings="$dir/findings/$h" log="$dir/logs/$h.log"
  mkdir -p "$corpus" "$findings" "$(dirname "$log")"
  # New inputs go to the build's corpus; the committed seeds, regressions and pending crashes are
  # only read (a pending crash fails the run at once until its reader is mended).
  local seeds=("fuzz/corpus/$h" "fuzz/regressions/$h")
  if [ -d "fuzz/pending/$h" ]; then seeds+=("fuzz/pending/$h"); fi
  if "$dir/corvel_fuzz_$h" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$findings/" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    echo "fuzz $h: $(grep -Eo 'Done [0-9]+ runs' "$log" | tail -1 || true), no crash"
    echo ok >"$dir/verdicts/$h"
  else
    echo "fuzz $h: FOUND A CRASH (input in $findings/, log in $log)"
    grep -E "ERROR: |runtime error|check failed|SUMMARY|Test unit written" "$log" | head -8 || true
    echo crash >"$dir/verdicts/$h"
  fi
}

# As many harnesses at once as there are cores: each is one process, and the run takes SECONDS
# per round of harnesses rather than per harness.
rm -rf "$dir/verdicts"
mkdir -p "$dir/verdicts"
for h in "${harnesses[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do
    wait -n || true
  done
  fuzz_one "$h" &
done
wait

failed=()
for h in "${harnesses[@]}"; do
  if [ "$(cat "$dir/verdicts/$h" 2>/dev/null)" != ok ]; then
    failed+=("$h")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Crashes found by: ${failed[*]}"
  exit 1
fi
