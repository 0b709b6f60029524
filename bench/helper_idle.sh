#!/usr/bin/env bash
# Helper's CPU use while it idles with the mouse connected: the virtual mouse
# and Helper run under Wine from a fresh copy of the program folder; once
# the read-back is over, the CPU time of Helper's process, of the display
# program (an idle program of ours, for comparison) and of the Wine server
# of this session is taken from /proc at the start and the end of a minute.
# Prints figures; never fails on them.
#
#   bench/helper_idle.sh [seconds]     (default 60)
#   HELPER_IDLE_PROGRAM=path/Helper.exe bench/helper_idle.sh
#                                      measures that build of Helper instead
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}

if [ -z "${WINEPREFIX:-}" ] || [ "${HELPER_IDLE_INNER:-}" != 1 ]; then
  folder=$(mktemp -d "$root/build/helper-idle.XXXXXX")
  trap 'rm -rf "$folder"' EXIT
  cp -a "$root/build/win64/dist/." "$folder/"
  [ -n "${HELPER_IDLE_PROGRAM:-}" ] && cp "$HELPER_IDLE_PROGRAM" "$folder/Helper.exe"
  HELPER_IDLE_INNER=1 "$root/scripts/wine-session.sh" "$root/bench/helper_idle.sh" "$seconds" \
    "$folder"
  exit 0
fi

folder=$2
cd "$folder"
ticks=$(getconf CLK_TCK)

# The Linux process of this session named $1.
session_pid() {
  local pid
  for pid in $(ls /proc | grep -E '^[0-9]+$'); do
    [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = "$1" ] || continue
    { tr '\0' '\n' <"/proc/$pid/environ"; } 2>/dev/null | grep -qx "WINEPREFIX=$WINEPREFIX" \
      && { echo "$pid"; return; }
  done
}

# User and system time of a process in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

wine VirtualMouse.exe >/dev/null 2>&1 &
sleep 3
wine Helper.exe >/dev/null 2>&1 &
# The read-back of all five profiles takes about fifteen seconds.
sleep 30
helper=$(session_pid 'Helper.exe')
display=$(session_pid 'OSD.exe')
server=$(session_pid 'wineserver64')
[ -n "$server" ] || server=$(session_pid 'wineserver')
if [ -z "$helper" ] || [ -z "$server" ] || [ -z "$display" ]; then
  echo "helper_idle: Helper, the display program or the Wine server was not found" >&2
  exit 1
fi
grep -q 'Device=1' <(iconv -f UTF-16 -t UTF-8 config.ini 2>/dev/null) \
  && echo "helper_idle: the mouse is connected (profile watch runs)" \
  || echo "helper_idle: the mouse is NOT connected"
h0=$(cpu_ticks "$helper"); d0=$(cpu_ticks "$display"); s0=$(cpu_ticks "$server")
sleep "$seconds"
h1=$(cpu_ticks "$helper"); d1=$(cpu_ticks "$display"); s1=$(cpu_ticks "$server")
awk -v h=$((h1 - h0)) -v o=$((d1 - d0)) -v s=$((s1 - s0)) -v t="$ticks" -v d="$seconds" 'BEGIN {
  printf "helper_idle: over %d s  Helper %.0f ms CPU (%.3f %%)  display program %.0f ms  Wine server %.0f ms CPU (%.3f %%)\n",
    d, h * 1000 / t, h * 100 / t / d, o * 1000 / t, s * 1000 / t, s * 100 / t / d }'
