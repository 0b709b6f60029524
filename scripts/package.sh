#!/usr/bin/env bash
# Builds the release programs and packages them for users: build/package/
# receives the setup program and the portable zip of the program folder.
#
#   scripts/package.sh
#
# The release tree (build/release) builds the programs alone, without the
# tests, and assembles its program folder afresh, so nothing left from an
# earlier build or run is packaged. Set MOUSE_VENDOR_ID and
# MOUSE_PRODUCT_ID to the real mouse's USB ids to have the installed
# hidgate.ini find it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

jobs=$(nproc 2>/dev/null || echo 2)
tree=build/release
rm -rf "$tree/dist"
# The optimisation the tests run with (-O2), without debug information.
cmake -S . -B "$tree" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DMOUSE_PROGRAMS_ONLY=ON >/dev/null
cmake --build "$tree" -j "$jobs"

version=$(cat "$tree/version.txt")
packaging/make-package.sh "$tree/dist" build/package "$version"
