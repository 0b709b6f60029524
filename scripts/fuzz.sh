#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build/fuzz and runs each of them.
#   scripts/fuzz.sh [seconds] [target...]       seconds per target (default 60),
#                                              every target unless some are named
#   scripts/fuzz.sh --runs N [target...]        each target until N executions
#   FUZZ_UNIT_TIMEOUT=S scripts/fuzz.sh ...     an input counts as hanging after S
#                                              seconds (10 for timed runs, 60 for
#                                              --runs); raise it for a run that may be
#                                              paused (SIGSTOP), as the limit is wall time
#   scripts/fuzz.sh --keep [target...]          no run: the kept corpus of each
#                                              target (fuzz/corpus/<target>) becomes
#                                              a small set of inputs that reaches every
#                                              branch it reached and build/fuzz/corpus
#                                              reaches
# A run starts from the kept corpus, the corpus of earlier runs (kept in
# build/fuzz/corpus/<target>, where new inputs go) and the seeds. An input
# that breaks a target is saved as build/fuzz/artifacts/<target>-crash-*.
# Prints the executions and the time of each target and exits non-zero when
# one broke. The native tree's tests replay the kept corpora.
set -euo pipefail
cd "$(dirname "$0")/.."

mode=time
seconds=60
runs=0
case "${1:-}" in
  --runs) mode=runs; runs=$2; shift 2 ;;
  --keep) mode=keep; shift ;;
  [0-9]*) seconds=$1; shift ;;
esac
jobs=$(nproc 2>/dev/null || echo 2)
tree=build/fuzz
kept=fuzz/corpus
targets=(fuzz_reports fuzz_macro_conversion fuzz_profile_file fuzz_macro_library fuzz_skin_ini
  fuzz_picture_header fuzz_hidgate_settings)
[ $# -gt 0 ] && targets=("$@")

# Every library the targets link is instrumented for coverage as well.
cmake -S . -B "$tree" -G Ninja \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" \
  -DMOUSE_SANITIZERS=address,undefined -DMOUSE_FUZZ=ON >/dev/null
cmake --build "$tree" --target fuzz_targets -j "$jobs"

mkdir -p "$tree/corpus" "$tree/artifacts" "$tree/seeds"
"$tree/fuzz/fuzz_seeds" "$tree/seeds"

# Options of one target, for runs and merges alike.
target_options() {
  # Whole profile files are large and slow to round-trip: favour short ones.
  [ "$1" = fuzz_profile_file ] && echo -max_len=4096
  return 0
}

if [ "$mode" = keep ]; then
  for target in "${targets[@]}"; do
    merged="$tree/merged/$target"
    rm -rf "$merged"
    mkdir -p "$merged" "$kept/$target" "$tree/corpus/$target"
    # Branches alone, not how often each is taken: a few dozen inputs where
    # the run's corpus holds hundreds.
    # shellcheck disable=SC2046
    "$tree/fuzz/$target" -merge=1 -use_counters=0 $(target_options "$target") "$merged" \
      "$kept/$target" "$tree/corpus/$target" "$tree/seeds/$target" \
      >"$tree/$target-merge.log" 2>&1
    rm -rf "${kept:?}/$target"
    mv "$merged" "$kept/$target"
    echo "$target: $(ls "$kept/$target" | wc -l) inputs of $(cat "$kept/$target"/* | wc -c) bytes kept"
  done
  exit 0
fi

failed=0
summary=()
for target in "${targets[@]}"; do
  corpus="$tree/corpus/$target"
  mkdir -p "$corpus" "$kept/$target"
  log="$tree/$target.log"
  # One input may take 10 s; a long run at low priority on a busy machine
  # can stand still for longer than that without any fault of the target.
  if [ "$mode" = runs ]; then
    limit=(-runs="$runs" -timeout="${FUZZ_UNIT_TIMEOUT:-60}")
    echo "== $target ($runs executions)"
  else
    limit=(-max_total_time="$seconds" -timeout="${FUZZ_UNIT_TIMEOUT:-10}")
    echo "== $target (${seconds}s)"
  fi
  status=0
  start=$(date +%s)
  # shellcheck disable=SC2046
  "$tree/fuzz/$target" "$corpus" "$kept/$target" "$tree/seeds/$target" \
    $(target_options "$target") "${limit[@]}" -print_final_stats=1 -rss_limit_mb=2048 \
    -artifact_prefix="$tree/artifacts/$target-" >"$log" 2>&1 || status=$?
  elapsed=$(($(date +%s) - start))
  executions=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo 0)
  # The edges and features the target's corpus reaches at the end of the run.
  coverage=$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1 || true)
  crashes=$(ls "$tree/artifacts" | grep -c "^$target-" || true)
  summary+=("$target: $executions executions in ${elapsed}s, $coverage, exit $status, $crashes saved inputs")
  if [ "$status" -ne 0 ]; then
    failed=1
    tail -n 40 "$log"
  fi
done

printf '%s\n' "${summary[@]}"
exit "$failed"
