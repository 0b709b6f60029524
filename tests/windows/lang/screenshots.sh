#!/usr/bin/env bash
# Screenshots of the programs in each language, with the language stored in
# config.ini as a user's choice: Option's main window with every page and
# dialog, a tooltip, the language chooser, the macro page's menu and event
# list, the display program's notice and Helper's tray menu. Option runs
# beside Helper and the virtual mouse, from a copy of the program folder.
#   tests/windows/lang/screenshots.sh [out-folder] [language ...]
#     (default build/screens/lang, languages de fr)
# Needs build/win64/dist (scripts/build.sh win64).
set -euo pipefail
root=$(cd "$(dirname "$0")/../../.." && pwd)
out=$(realpath -m "${1:-$root/build/screens/lang}")
[ $# -gt 0 ] && shift
languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(de fr)
dist="$root/build/win64/dist"
[ -f "$dist/Option.exe" ] || { echo "screenshots.sh: build $dist first" >&2; exit 2; }
mkdir -p "$out"

for language in "${languages[@]}"; do
  folder=$(mktemp -d "$root/build/lang-screens.XXXXXX")
  cp -r "$dist/." "$folder/"
  rm -f "$folder/config.ini" "$folder"/config/* "$folder"/*.flash
  printf '[Interface]\r\nLanguage=%s\r\n' "$language" >"$folder/config.ini"

  "$root/scripts/wine-session.sh" bash -c '
    folder=$1; out=$2; language=$3
    cd "$folder"
    # The whole screen: the dialogs and menus lie over Option'"'"'s window.
    shot() { sleep 0.8; import -window root "$out/$language-$1.png"; }
    wine VirtualMouse.exe >/dev/null 2>&1 &
    wine vmousectl.exe --wait=10000 wait >/dev/null 2>&1
    wine Helper.exe 1 >/dev/null 2>&1 &
    for _ in $(seq 60); do
      window=$(xdotool search --name "^TALVO Gaming Mouse$" 2>/dev/null | head -1 || true)
      [ -n "$window" ] && break
      sleep 0.5
    done
    [ -n "$window" ] || { echo "screenshots.sh: Option did not come up" >&2; exit 1; }
    sleep 3
    eval "$(xdotool getwindowgeometry --shell "$window")"
    # Without a window manager a click that has to activate the window
    # first is lost: Option gets the focus before each click.
    click() {
      xdotool windowfocus "$window"
      sleep 0.2
      xdotool mousemove $((X + $1)) $((Y + $2)) click "${3:-1}"
    }
    park() { xdotool mousemove $((X + 765)) $((Y + 676)); }
    # Escape closes a dialog; a press on the language heading, which does
    # nothing, gives Option the activation back.
    close() { xdotool key Escape; sleep 0.5; click 89 303; }
    tab() { click 110 $((393 + $1)); }

    park; shot start
    # A tooltip: the mouse comes to rest on Apply.
    click 89 303
    for dx in 70 78 87; do xdotool mousemove $((X + dx)) $((Y + 658)); sleep 0.1; done
    sleep 1.5; shot tooltip
    # The language chooser under the language caption.
    click 89 334; sleep 0.5; shot language-menu
    close
    # The system'"'"'s open dialog names the kind of profile file.
    click 89 222; sleep 1; shot import-dialog      # Import
    close
    tab 31; park; shot performance
    tab 62; park; shot system
    click 98 34; park; shot settings                # the settings button
    click 360 557; shot restore-dialog              # Restore on the settings page
    close
    click 89 190; shot rename-dialog                # Edit (rename)
    close
    click 89 158; shot program-dialog               # Link game
    close
    click 217 239; park; shot mouse-functions       # the back button on the mouse picture
    tab 167; park; shot keystroke
    # A captured key shows its name: the capture button, Delete, again.
    click 297 527; sleep 0.3; xdotool key Delete; sleep 0.3; click 297 527
    park; shot keystroke-key
    tab 198; park; shot macros
    click 500 450 3; shot macro-menu                # the event list'"'"'s menu
    close
    # A macro with keys and a mouse click: its event list names them.
    click 262 650; sleep 0.5; xdotool type m1; xdotool key Return; sleep 0.5  # New
    click 683 422; sleep 0.3                        # Record
    for key in Control_L Home KP_1 Return; do xdotool key "$key"; sleep 0.2; done
    click 683 422; sleep 0.3                        # Stop
    # The menu: the mouse-button entry, its first button, a click.
    click 500 600 3; sleep 0.5
    xdotool key Down Down Down Down Right; sleep 0.3; xdotool key Right; sleep 0.3
    xdotool key Down Down Return; sleep 0.5
    park; shot macro-events
    tab 229; park; shot more-functions
    # The display program: the mouse switches its profile.
    wine vmousectl.exe press profile >/dev/null 2>&1
    sleep 0.5; shot display
    # Helper'"'"'s tray menu: the tray window lies at the top left of the screen.
    tray=$(xdotool search --name "^Wine System Tray$" 2>/dev/null | head -1 || true)
    if [ -n "$tray" ]; then
      eval "$(xdotool getwindowgeometry --shell "$tray" | sed "s/^/T_/")"
      xdotool mousemove $((T_X + 12)) $((T_Y + 30)) click 3   # below its title bar
      shot tray-menu
      xdotool key Escape
    fi
    wineserver -k
  ' screenshots "$folder" "$out" "$language" || status=$?
  rm -rf "$folder"
  [ "${status:-0}" -eq 0 ] || exit "$status"
done
echo "screenshots in $out"
