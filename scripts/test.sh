#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (own build folder), builds the benchmarks and runs every test; then
# the reader-thread tests alone under ThreadSanitizer. At the end, whatever happened, it prints
# how long each phase took and the slowest compile units and test cases.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
mkdir -p build-test
phases="$root/build-test/ci-phases.txt"
: >"$phases"
phase_name=""
phase_start=0
phase() {  # phase NAME: ends the running phase and starts NAME
  local now
  now=$(date +%s.%N)
  [ -n "$phase_name" ] && echo "$phase_name $phase_start $now" >>"$phases"
  phase_name=$1
  phase_start=$now
}
report() {
  local status=$?
  phase ""
  python3 "$root/scripts/ci-times.py" "$phases" "$root/build-test" "$root/build-tsan" || true
  exit "$status"
}

phase install
bash scripts/deps.sh
trap report EXIT

phase configure
# The sanitizer builds use clang where it is installed: it compiles them in about two thirds of
# GCC's time, and CI's build is mostly compiling.
compiler=()
if command -v clang++ >/dev/null 2>&1; then
  compiler=(-DCMAKE_CXX_COMPILER=clang++)
fi
# ccache (when present) sees paths relative to the checkout: a second clone reuses the objects.
export CCACHE_BASEDIR="$root"
# The build folder's own path stays out of the hash too (debug builds would include it).
export CCACHE_NOHASHDIR=true
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-20G}"
cmake -S . -B build-test -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=Debug -DQBX_SANITIZE=ON -DQBX_BUILD_BENCH=ON >/dev/null

phase build
cmake --build build-test -j "$jobs"

phase tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# Leaks inside system libraries the windows load are not ours (tests/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
export TZ=Asia/Tokyo
rm -rf build-test/test-results
(cd build-test && ctest --output-on-failure -j "$jobs" --timeout 300)

# The reader-thread tests again, alone, with ThreadSanitizer (own build folder).
phase tsan
cmake -S . -B build-tsan -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=Debug -DQBX_TSAN=ON >/dev/null
cmake --build build-tsan -j "$jobs"
rm -rf build-tsan/test-results
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$jobs" --timeout 300)
