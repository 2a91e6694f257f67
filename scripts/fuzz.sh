#!/usr/bin/env bash
# Builds the fuzz targets in the sanitizer build (scripts/sanitize_build.sh:
# clang, the address and undefined-behaviour sanitizers, build-sanitize/),
# then runs every target at once for SECONDS each (default 20), each on its
# own corpus in build-sanitize/corpus/, seeded from the shipped files in
# data/test*/. Prints the executions and seconds of each target; non-zero
# when any target found a crash (the input is then in
# build-sanitize/crashes/, and the report in build-sanitize/logs/).
#
#   scripts/fuzz.sh          # 20 s per target, as scripts/test.sh runs it
#   scripts/fuzz.sh 3600     # an hour per target
#   scripts/fuzz.sh --built 20   # the targets are built (while another
#                                # build of that tree goes on)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build_first=1
if [ "${1:-}" = --built ]; then
  build_first=0
  shift
fi
seconds=${1:-20}
build=$top/build-sanitize
if [ $build_first -eq 1 ]; then
  "$top/scripts/sanitize_build.sh" fuzz_targets
fi

# Each target and the shipped files that seed it.
declare -A seeds=(
  [key_decoder]=""
  [score_file]="sr_zeb.dat"
  [question_file]="zebr0?.dat"
  [passage_file]="zebr0?.p1"
  [help_file]="*.hlp"
  [analysis_file]="zr_zeb.dat"
  [skill_file]="zr_skill.dat"
  [time_file]=""
)
targets=("${!seeds[@]}")
mkdir -p "$build/corpus" "$build/crashes" "$build/logs"
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  for file in ${seeds[$target]:+$top/data/test*/${seeds[$target]}}; do
    test=$(basename "$(dirname "$file")")
    cp "$file" "$corpus/seed-$test-$(basename "$file")"
  done
done
# The key decoder's seeds: what xterm and the Linux console send.
keys=$build/corpus/key_decoder
printf 'ab\r\033' >"$keys/seed-plain"
printf '\033OP\033[15~\033[20~\033[[A\033[1~\033[4~' >"$keys/seed-function"
printf '\033OA\033[B\033[1;5C\033[5~\033[6~\033OM' >"$keys/seed-arrows"
printf '\303\251\342\224\200\033[<0;10;5M\177\010' >"$keys/seed-utf8-mouse"

pids=()
for target in "${targets[@]}"; do
  (cd "$build/logs" && exec "$build/fuzz/${target}_fuzz" \
    -max_total_time="$seconds" -print_final_stats=1 -timeout=10 \
    -artifact_prefix="$build/crashes/$target-" "$build/corpus/$target" \
    >"$build/logs/$target.log" 2>&1) &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  status=0
  wait "${pids[$i]}" || status=$?
  log=$build/logs/$target.log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  took=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)
  if [ "$status" -ne 0 ]; then
    echo "fuzz: $target FAILED (status $status), see $log" >&2
    failed=1
  else
    echo "fuzz: $target: ${runs:-?} executions in ${took:-?} s, no crash"
  fi
done
exit $failed
