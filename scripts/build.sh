#!/usr/bin/env bash
# Configures and builds the build trees.
#   scripts/build.sh            both trees
#   scripts/build.sh native     build/native: portable core and its tests (sanitizers)
#   scripts/build.sh win64      build/win64: everything for Windows, dist/ assembled
#   scripts/build.sh tsan       build/native-tsan: the threaded parts under ThreadSanitizer
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc 2>/dev/null || echo 2)
targets=("${@:-native win64}")
[ $# -eq 0 ] && targets=(native win64)

# Compiled objects are cached when ccache is installed; paths below the
# checkout are hashed relative to it, so another checkout of the same sources
# reuses them.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# Configuring every time picks up folders that appeared since the last run.
configure() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "${launcher[@]}" "$@" >/dev/null
}

for target in "${targets[@]}"; do
  case "$target" in
    native)
      # Unoptimised: the sanitizers find the same faults, and the tree
      # compiles three times faster than at -O2.
      configure build/native -DCMAKE_BUILD_TYPE=Debug
      cmake --build build/native -j "$jobs"
      ;;
    tsan)
      configure build/native-tsan -DMOUSE_SANITIZERS=thread
      cmake --build build/native-tsan -j "$jobs" --target worker_tests vmouse_tests helper_tests
      ;;
    win64)
      # Optimised as released, without debug information, which makes up a
      # third of the compile time (the release tree is build/release).
      configure build/win64 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG"
      cmake --build build/win64 -j "$jobs"
      ;;
    *)
      echo "build.sh: unknown tree '$target' (native, tsan, win64)" >&2
      exit 2
      ;;
  esac
done
