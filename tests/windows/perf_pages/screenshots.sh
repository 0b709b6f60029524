#!/usr/bin/env bash
# Screenshots of Option's main window with the speed, system and settings
# pages showing a profile of real values (a switched-off CPI level, the
# active level, the lock, acceleration on).
#   tests/windows/perf_pages/screenshots.sh [out-folder]   (default build/screens)
# Needs build/win64/tests/page_screens.exe (scripts/build.sh win64).
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$(realpath -m "${1:-$root/build/screens}")
program="$root/build/win64/tests/page_screens.exe"
[ -f "$program" ] || { echo "screenshots.sh: build $program first" >&2; exit 2; }
mkdir -p "$out"
folder=$(mktemp -d "$root/build/page-screens.XXXXXX")
trap 'rm -rf "$folder"' EXIT

"$root/scripts/wine-session.sh" bash -c '
  program=$1; folder=$2; out=$3
  for page in speed system settings; do
    wine "$program" "$(winepath -w "$folder")" "$page" >/dev/null 2>&1 & pid=$!
    sleep 5
    import -window root "$out/page-$page.png"
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
' screenshots "$program" "$folder" "$out"
echo "screenshots in $out"
