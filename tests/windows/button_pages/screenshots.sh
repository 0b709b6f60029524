#!/usr/bin/env bash
# Screenshots of the button pages in Option.exe on the virtual display, as a
# user reaches them with the mouse: the window before a slot is chosen, a
# chosen slot on the mouse functions, the shortcut page while capturing, the
# macro manager with a macro of key, delay and mouse events, its popup menu
# open, a recording, and the more functions chooser.
#   tests/windows/button_pages/screenshots.sh [out-folder]   (default build/screens)
# Needs build/win64/dist (scripts/build.sh win64).
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$(realpath -m "${1:-$root/build/screens}")
mkdir -p "$out"
dist="$root/build/win64/dist"
[ -f "$dist/Option.exe" ] || { echo "screenshots.sh: build $dist/Option.exe first" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$dist" "$work/program"

"$root/scripts/wine-session.sh" bash -c '
  set -euo pipefail
  program=$1; out=$2; here=$3
  appdata=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Roaming | grep -v /Public/ | head -1)
  python3 "$here/write_demo_library.py" "$appdata/KORVANTIS/QM4821/config/sequence.dat"
  cd "$program"
  wine Option.exe >/dev/null 2>&1 &
  for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name "^TALVO Gaming Mouse\$" 2>/dev/null | head -1) && [ -n "$window" ] && break
    sleep 0.2
  done
  sleep 2
  eval "$(xdotool getwindowgeometry --shell "$window")"
  # A click at the centre of a skin key: area origin in the main window,
  # ini file, key.
  click_key() {
    local point
    point=$(python3 "$here/skin_point.py" "$program/Skins/$3" "$4" "$1" "$2")
    xdotool mousemove $((X + ${point% *})) $((Y + ${point#* })) click "${5:-1}"
    sleep 0.6
  }
  at() { xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"; sleep 0.6; }
  shot() { xdotool mousemove 5 5; sleep 0.4; import -window root "$out/$1"; }
  hover_key() {
    local point
    point=$(python3 "$here/skin_point.py" "$program/Skins/$3" "$4" "$1" "$2")
    xdotool mousemove $((X + ${point% *})) $((Y + ${point#* })); sleep 0.5
  }

  hover_key 165 63 skin_mouse.ini 5
  import -window root "$out/buttons-start.png"
  click_key 165 63 skin_mouse.ini 4                     # slot 3: mouse functions
  shot buttons-slot-mouse-functions.png
  click_key 21 379 skin_set_button_tab.ini 6            # tab 5: shortcut
  click_key 209 372 KeyCom.ini 7                        # capture on
  xdotool key ctrl; sleep 0.3; xdotool key F5; sleep 0.3
  click_key 209 372 KeyCom.ini 4                        # Alt toggle
  shot buttons-shortcut-capturing.png
  click_key 209 372 KeyCom.ini 7                        # capture off
  click_key 209 372 KeyCom.ini 1                        # no modifier
  shot buttons-shortcut-no-modifier.png
  click_key 21 379 skin_set_button_tab.ini 7            # tab 6: macros
  at $((209 + 60)) $((372 + 32 + 9))                    # the first macro
  click_key 209 372 macro_manager.ini 5                 # record
  xdotool key a b; sleep 0.5
  shot buttons-macro-recording.png
  click_key 209 372 macro_manager.ini 5                 # stop
  at $((209 + 60)) $((372 + 32 + 27))                   # the second macro
  shot buttons-macro.png
  at $((209 + 260)) $((372 + 32 + 45)) 3                # right click on an event
  sleep 0.8
  xdotool key Down Down Down Right; sleep 0.6; xdotool key Down Right; sleep 0.6
  import -window root "$out/buttons-macro-menu.png"
  xdotool key Escape Escape Escape; sleep 0.5
  click_key 21 379 skin_set_button_tab.ini 8            # tab 7: more functions
  shot buttons-more-functions.png
  wineserver -k
' screenshots "$work/program" "$out" "$(cd "$(dirname "$0")" && pwd)"
echo "screenshots in $out"
