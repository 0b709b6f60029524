#!/usr/bin/env bash
# Packages the program folder the build assembled for the installer tests,
# the way scripts/package.sh packages a release: into OUT/package. The
# folder is copied first and some of a user's files are planted in it, as
# running the programs there would leave them; the package must leave them
# out. The portable archive is unpacked into OUT/unpacked. An earlier
# version that shipped files this one no longer ships is packaged into
# OUT/old-package, for the upgrade.
#
#   package_for_test.sh DIST OUT VERSION
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
dist=$1 out=$2 version=$3

rm -rf "$out"
mkdir -p "$out"
cp -a "$dist" "$out/dist"
printf '[Setting]\r\nCurrentProfile=3\r\n' >"$out/dist/config.ini"
mkdir -p "$out/dist/config"
printf '[Setting]\r\nProFileName=Mine\r\n' >"$out/dist/config/Default0.gmp"
printf 'memory' >"$out/dist/VirtualMouse.flash"
printf 'cut short' >"$out/dist/config.ini.~4711.tmp"

"$root/packaging/make-package.sh" "$out/dist" "$out/package" "$version"
mkdir -p "$out/unpacked"
unzip -q "$out/package/TALVO-Gaming-Mouse-$version-portable.zip" -d "$out/unpacked"

# The earlier version: a library and a picture of the skin the new one
# does not ship.
cp -a "$dist" "$out/old-dist"
printf 'retired' >"$out/old-dist/Retired.dll"
printf 'retired' >"$out/old-dist/Skins/retired_page.JPG"
"$root/packaging/make-package.sh" "$out/old-dist" "$out/old-package" 0.9.0
rm -rf "$out/old-dist"
