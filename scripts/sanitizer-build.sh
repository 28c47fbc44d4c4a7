# The sanitizer build, shared by scripts/test.sh --asan and scripts/fuzz.sh (sourced, not run):
# clang with AddressSanitizer and UBSan, every library carrying libFuzzer's coverage hooks, so one
# build runs both the tests and the fuzz harnesses.
# -O1 -g1: the sanitizers' usual level; the tests run three times faster than at -O0 for a slightly
# longer build, and reports keep their file and line. Benchmarks mean nothing here.
# shellcheck shell=bash
sanitizer_dir=build/asan
sanitizer_config=Debug
sanitizer_cc=clang
sanitizer_cxx=clang++
sanitizer_flags=(-DCORVEL_FUZZ=ON -DCORVEL_BUILD_BENCHMARKS=OFF "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1")

# A build folder configured earlier with another compiler cannot switch in place: start it afresh.
sanitizer_prepare() {
  local cache="$sanitizer_dir/CMakeCache.txt"
  if [ -f "$cache" ] && ! grep -q "^CMAKE_CXX_COMPILER:[A-Z]*=.*clang" "$cache"; then
    echo "$sanitizer_dir was configured with another compiler; configuring it afresh with clang"
    rm -rf "$sanitizer_dir/CMakeCache.txt" "$sanitizer_dir/CMakeFiles"
  fi
}
