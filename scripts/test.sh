#!/usr/bin/env bash
# Builds both trees and runs every test: the native tier (portable core with
# sanitizers) and the Windows tier (cross-built programs under Wine).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

jobs=$(nproc 2>/dev/null || echo 2)
scripts/build.sh native tsan win64

echo "== native tests"
ctest --test-dir build/native --output-on-failure -j "$jobs" --timeout 300

echo "== threaded parts under ThreadSanitizer"
build/native-tsan/tests/worker_tests --gtest_brief=1
build/native-tsan/tests/vmouse_tests --gtest_brief=1 --gtest_filter='ServiceThreads.*'
build/native-tsan/tests/helper_tests --gtest_brief=1 --gtest_filter='JobQueue.*:*Sync*'

echo "== windows tests (under Wine)"
# Wine's registry, mouse settings and foreground window are shared within a
# prefix, so each Wine session runs its programs one after another. Two
# sessions (each its own prefix and display) run side by side, the long
# runs of the whole system split between them; a program not named here
# runs in the second session.
first='^(system_windows_tests|option_system_windows_tests|skin_windows_tests|button_pages_windows_tests|perf_pages_windows_tests)$'
logs=build/test-logs
mkdir -p "$logs"
scripts/wine-session.sh true  # the prefix template, made once, before both start
scripts/wine-session.sh ctest --test-dir build/win64 --output-on-failure -R "$first" \
  >"$logs/windows-1.log" 2>&1 &
first_pid=$!
sleep 5  # the two virtual displays start one after the other
scripts/wine-session.sh ctest --test-dir build/win64 --output-on-failure -E "$first" \
  >"$logs/windows-2.log" 2>&1 &
second_pid=$!
status=0
wait $first_pid || status=1
wait $second_pid || status=1
for log in "$logs/windows-1.log" "$logs/windows-2.log"; do
  echo "-- $log"
  cat "$log"
done
exit $status
