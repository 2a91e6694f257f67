#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Non-zero on any
# failure.
#
# Two builds: build/ (the programs as users get them, with the end-to-end,
# content, printing and package tests) and build-sanitize/ (clang with the
# address and undefined-behaviour sanitizers: the in-process unit tests and
# the fuzz targets, scripts/sanitize_build.sh). The in-process tests run in
# the sanitizer build only, so build/ is configured without them
# (ZEB_UNIT_TESTS=OFF). The sanitizer build goes on beside build/ and its
# tests at the lowest priority, taking the processor time they leave (the
# end-to-end tests wait on terminals and clocks, and keep the normal
# priority). The fuzz targets then run for 20 s each (scripts/fuzz.sh),
# also at the lowest priority, beside the sanitized unit tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

background=()
# A failure anywhere ends the builds and fuzzers still running.
trap 'for pid in "${background[@]}"; do kill -- "-$pid" 2>/dev/null || true; done' EXIT

# Starts a command at the lowest priority in a process group of its own
# (so that the trap ends its children too), its output in a log. Job
# control gives the group; a new session (setsid) would not do, as the
# scheduler then weighs it as a user's other program, whatever its nice.
start_background() {
  local log=$1
  shift
  set -m
  nice -n 19 "$@" >"$log" 2>&1 &
  background+=($!)
  set +m
}

# Waits for the background command `pid`; on failure shows the end of its
# log and ends the script.
finish_background() {
  local pid=$1 log=$2 what=$3 status=0
  wait "$pid" || status=$?
  if [ $status -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "test: $what failed; the whole output is in $log" >&2
    exit 1
  fi
}

sanitize=$top/build-sanitize
mkdir -p "$sanitize"
sanitize_log=$sanitize/build.log
start_background "$sanitize_log" "$top/scripts/sanitize_build.sh" \
  fuzz_targets unit_tests
sanitize_pid=${background[-1]}

"$top/scripts/build.sh" --without-unit-tests
echo "test: build/ built at $SECONDS s"
(cd "$top/build" && ctest --output-on-failure --no-tests=error -j "$(nproc)")
echo "test: build/'s tests passed at $SECONDS s"

finish_background "$sanitize_pid" "$sanitize_log" "the sanitizer build"
echo "test: build-sanitize/ built at $SECONDS s"
fuzz_log=$sanitize/fuzz.log
start_background "$fuzz_log" "$top/scripts/fuzz.sh" --built 20
fuzz_pid=${background[-1]}

# Any read or write out of bounds, use after free, leak or undefined
# behaviour in the unit tests (the randomized robustness test among them)
# ends that test with a report.
cd "$sanitize"
UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  ctest --output-on-failure --no-tests=error -j "$(nproc)" -L '^unit$'
echo "test: the sanitized unit tests passed at $SECONDS s"

finish_background "$fuzz_pid" "$fuzz_log" "fuzzing"
cat "$fuzz_log"
echo "test: every test passed in $SECONDS s"
