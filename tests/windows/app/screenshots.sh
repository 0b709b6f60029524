#!/usr/bin/env bash
# Screenshots of Option's main window on each of the five profiles, from a
# copy of the program folder whose profiles differ in name, lighting and
# colour (one name long enough to be cut, some letters beyond ASCII).
#   tests/windows/app/screenshots.sh [out-folder]   (default build/screens)
# Needs build/win64/dist (scripts/build.sh win64).
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$(realpath -m "${1:-$root/build/screens}")
dist="$root/build/win64/dist"
[ -f "$dist/Option.exe" ] || { echo "screenshots.sh: build $dist first" >&2; exit 2; }
mkdir -p "$out"
folder=$(mktemp -d "$root/build/option-screens.XXXXXX")
trap 'rm -rf "$folder"' EXIT
cp -r "$dist/." "$folder/"
rm -f "$folder/config.ini" "$folder"/config/*

# name, lighting switch, lighting type, fixed colour flag, colour index
profiles=(
  "Profile|1|0|0|0"
  "Zoë’s 1|1|1|1|0"
  "Sniper|0|0|1|1"
  "A very long profile name for the arena|1|1|1|5"
  "Ψ Greek and Кириллица|1|0|1|3"
)
for i in "${!profiles[@]}"; do
  IFS='|' read -r name switch type flag colour <<<"${profiles[$i]}"
  printf '\xEF\xBB\xBF[Setting]\r\nProFileName=%s\r\nLightEffectSwitch1=%s\r\nLightEffectType1=%s\r\nColorFlag=%s\r\nColorOptions1=%s\r\n' \
    "$name" "$switch" "$type" "$flag" "$colour" >"$folder/config/Default$i.gmp"
done

"$root/scripts/wine-session.sh" bash -c '
  folder=$1; out=$2
  cd "$folder"
  wine Option.exe >/dev/null 2>&1 &
  sleep 6
  window=$(xdotool search --name "^TALVO Gaming Mouse$" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$window")"
  for profile in 1 2 3 4 5; do
    xdotool mousemove $((X + 700)) $((Y + 660))
    sleep 0.5
    import -window root "$out/option-profile-$profile.png"
    xdotool mousemove $((X + 142)) $((Y + 115)) click 1   # the next-profile arrow
    sleep 0.8
  done
  wineserver -k
' screenshots "$folder" "$out"
echo "screenshots in $out"
