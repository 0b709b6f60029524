#!/usr/bin/env bash
# Screenshots of the skin toolkit's gallery on the virtual display: the page
# as it opens, and the page with its popup menu open.
#   tests/windows/skin/gallery/screenshots.sh [out-folder]   (default build/screens)
# Needs build/win64/tests/skin_gallery.exe (scripts/build.sh win64).
set -euo pipefail
root=$(cd "$(dirname "$0")/../../../.." && pwd)
out=$(realpath -m "${1:-$root/build/screens}")
mkdir -p "$out"
gallery="$root/build/win64/tests/skin_gallery.exe"
[ -f "$gallery" ] || { echo "screenshots.sh: build $gallery first" >&2; exit 2; }

"$root/scripts/wine-session.sh" bash -c '
  gallery=$1; out=$2
  shoot() {
    wine "$gallery" $3 >/dev/null 2>&1 & pid=$!
    sleep "$2"
    import -window root "$out/$1"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  }
  shoot gallery.png 6 ""
  shoot gallery-menu.png 7 --menu
' screenshots "$gallery" "$out"
echo "screenshots in $out"
