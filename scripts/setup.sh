#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the run need.
# Idempotent: packages already present are skipped; apt-get update runs once,
# and only when something is missing.
set -euo pipefail

PACKAGES=(
  # native tier
  g++ cmake ninja-build googletest libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  # windows tier
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
  wine wine64 xvfb xauth fonts-wine fonts-liberation2
  # screenshots and synthetic input
  imagemagick x11-apps xdotool
  # the default skin and the programs' own pictures (drawn at build time)
  python3-pil fonts-roboto-unhinted
  # the setup program and the portable archive
  nsis zip unzip
  # misc (ccache: trees of several checkouts share their compiled objects)
  python3 git ccache
  # the condensed face of Option's interface (its tests read it)
  fonts-roboto-unhinted
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
