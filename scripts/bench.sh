#!/usr/bin/env bash
# Builds and runs the benchmarks; prints figures, never fails on a figure.
#
#   scripts/bench.sh                          every benchmark
#   scripts/bench.sh option-startup [ARGS]    Option's start alone (ARGS go to
#                                             bench/option_startup_benchmark)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=$(nproc 2>/dev/null || echo 2)

# Option's start against a minimal window; the machine's load before and
# after, since other work on the machine slows both.
option_startup() {
  echo "== Option from its start to its first complete paint, against a minimal window (under Wine)"
  echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) (1, 5, 15 minutes)"
  scripts/wine-session.sh wine build/win64/bench/option_startup_benchmark.exe "$@"
  echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
}

if [ "${1:-}" = option-startup ]; then
  shift
  scripts/build.sh win64
  option_startup "$@"
  exit 0
fi

# -O2: GCC 12 at -O3 warns wrongly (-Wrestrict) inside std::string in the
# virtual mouse's firmware, and warnings are errors.
cmake -S . -B build/bench -G Ninja -DMOUSE_SANITIZERS=none -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" >/dev/null
cmake --build build/bench -j "$jobs" --target settings_benchmark device_pacing_benchmark
echo "== the configuration codec (native)"
build/bench/bench/settings_benchmark
echo "== the device tasks' pacing (native)"
build/bench/bench/device_pacing_benchmark

scripts/build.sh win64
echo "== our codec against Windows' private-profile functions (under Wine)"
scripts/wine-session.sh wine build/win64/bench/ini_codec_benchmark.exe
echo "== window regions from masks, batched against one region per run (under Wine)"
scripts/wine-session.sh wine build/win64/bench/mask_region_benchmark.exe
echo "== the device tasks' pacing (under Wine)"
scripts/wine-session.sh wine build/win64/bench/device_pacing_benchmark.exe
echo "== Helper's idle CPU with the mouse connected (under Wine, one minute)"
bench/helper_idle.sh 60
option_startup
