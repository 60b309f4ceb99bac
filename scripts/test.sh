#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer (own build folder) and runs every test; then the reader-thread tests
# alone under ThreadSanitizer; then the program and its modules as a user gets them (Release,
# GCC, own build folder), installed and started by scripts/install-check.sh. Every build treats
# a compiler warning as an error. At the end, whatever happened, it prints how long each phase
# took and the slowest compile units and test cases.
# QBX_CI_BENCH=1 builds the benchmarks too (in the Release build; CI does not run them).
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
background=""
kill_tree() {  # kill_tree PID: the process and everything it started
  local child
  for child in $(pgrep -P "$1"); do kill_tree "$child"; done
  kill "$1" 2>/dev/null || true
}
report() {
  local status=$?
  [ -n "$background" ] && kill_tree "$background"
  phase ""
  python3 "$root/scripts/ci-times.py" "$phases" "$root/build-test" "$root/build-tsan" "$root/build-release" || true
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
cmake -S . -B build-test -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=Debug -DQBX_SANITIZE=ON -DQBX_WERROR=ON -DQBX_UNITY_LIBS=ON \
  -DQBX_BUILD_BENCH=OFF -DQBX_TEST_DEBUG_INFO=OFF >/dev/null

phase build
cmake --build build-test -j "$jobs"

# The ThreadSanitizer build (the reader-thread tests alone, own build folder) and the program
# and its modules as they are installed go on in the background, at a lower priority, while the
# tests run: the whole-program tests spend much of their time waiting for the program. The
# installed build: GCC (the compiler a user's build takes), Release, no tests, one unit per batch
# of a library's sources (unity build: GCC parses the Qt and standard headers once a batch),
# configured for an empty folder outside the checkout where the install check installs it (the
# program finds its modules in the prefix it was built for).
bench=OFF
[ "${QBX_CI_BENCH:-0}" = 1 ] && bench=ON
install_prefix="${TMPDIR:-/tmp}/quelbrix-install-check-$(id -u)"
rm -rf "$install_prefix" && mkdir -p "$install_prefix"
rm -f build-tsan/.built
background_builds() {
  set -e
  nice -n 10 cmake -S . -B build-tsan -G Ninja "${compiler[@]}" -DCMAKE_BUILD_TYPE=Debug -DQBX_TSAN=ON -DQBX_WERROR=ON
  nice -n 10 cmake --build build-tsan -j "$jobs"
  touch build-tsan/.built
  nice -n 10 cmake -S . -B build-release -G Ninja -DCMAKE_CXX_COMPILER=g++ -DCMAKE_BUILD_TYPE=Release \
    -DQBX_BUILD_TESTS=OFF -DQBX_BUILD_BENCH="$bench" -DQBX_WERROR=ON -DCMAKE_UNITY_BUILD=ON \
    -DCMAKE_INSTALL_PREFIX="$install_prefix"
  nice -n 10 cmake --build build-release -j "$jobs"
}
background_log="$root/build-test/background-builds.log"
(background_builds) >"$background_log" 2>&1 &
background=$!

phase tests
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0
# Leaks inside system libraries the windows load are not ours (tests/lsan.supp).
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen
export TZ=Asia/Tokyo
rm -rf build-test/test-results
(cd build-test && ctest --output-on-failure -j "$jobs" --timeout 300)

phase tsan
while [ ! -f build-tsan/.built ] && kill -0 "$background" 2>/dev/null; do sleep 1; done
if [ ! -f build-tsan/.built ]; then
  cat "$background_log" >&2
  echo "the ThreadSanitizer build failed" >&2
  exit 1
fi
rm -rf build-tsan/test-results
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1 ctest --output-on-failure -j "$jobs" --timeout 300)

phase release
if ! wait "$background"; then
  cat "$background_log" >&2
  echo "the Release build failed" >&2
  exit 1
fi
background=""
phase install-check
if [ -f scripts/install-check.sh ]; then
  QBX_INSTALL_CHECK_PREFIX="$install_prefix" bash scripts/install-check.sh build-release
fi
