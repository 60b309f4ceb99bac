#!/usr/bin/env bash
# Writes cmake/startup-order.txt again: the functions the program runs from its start to the
# first main window (and what was queued then), in first-call order, on the start-up
# benchmark's 20,000-QSO log. Builds the program with every function of ours instrumented in a
# folder of its own (default build-order/, or the first argument), with clang when installed
# (the Release benchmarks' compiler), runs the recorder (bench/probe/StartupOrderProbe.cpp) and
# names the addresses it wrote with nm (the probe writes them as linked, less the load address).
set -euo pipefail
cd "$(dirname "$0")/.."
folder="${1:-build-order}"
cxx=c++
command -v clang++ >/dev/null && cxx=clang++
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
cmake -S . -B "$folder" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=Release \
  -DQBX_BUILD_TESTS=OFF -DQBX_BUILD_BENCH=ON -DQBX_STARTUP_ORDER_PROBE=ON >/dev/null
nice ninja -C "$folder" -j"${JOBS:-3}" qbx_startup_order_probe
probe="$folder/bench/qbx_startup_order_probe"

out=cmake/startup-order.txt
work="$(mktemp -d)"
trap 'rm -rf "$work" "$out.new"' EXIT
TZ=Asia/Tokyo "$probe" "$work/addresses"

# Written beside the old file and renamed over it: a failed run leaves the old one.
{
  cat <<'EOF'
# The functions the program runs before its first window, in first-call order (mangled names):
# the linker lays them out first, together (cmake/StartupOrder.cmake). Written by
# scripts/startup-order.sh; run it again after large changes to the start-up. A stale or
# missing entry only costs memory at start, never correctness: a name the program no longer
# has is passed over, and a function not named here is laid out after these as before.
EOF
  # nm: "address type name"; a function may have several names (a constructor's aliases).
  # The recorder sees only what the compiler instrumented. The static initializers (run
  # before main) go first; the thunks through which virtual calls reach a function (some with
  # the function's body inlined, so it is never seen called) all go last: together they are
  # a few tens of KB.
  nm --defined-only "$probe" | awk '
    FNR == NR {
      if (NF < 3) next
      names[$1] = ($1 in names) ? names[$1] " " $3 : $3
      if ($3 ~ /^_ZTh?n[0-9]+_|^_ZTv/) thunks[++thunkCount] = $3
      if ($3 ~ /^_GLOBAL__sub_I_/ && !($3 in seen)) { seen[$3] = 1; print $3 }
      next
    }
    ($1 in names) {
      n = split(names[$1], list, " ")
      for (i = 1; i <= n; ++i) if (!(list[i] in seen)) { seen[list[i]] = 1; print list[i] }
    }
    END { for (i = 1; i <= thunkCount; ++i) if (!(thunks[i] in seen)) { seen[thunks[i]] = 1; print thunks[i] } }
  ' - "$work/addresses"
} >"$out.new"
mv "$out.new" "$out"
echo "$out: $(grep -vc '^#' "$out") functions"
