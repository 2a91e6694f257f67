#!/usr/bin/env bash
# Installs what is missing, builds and runs every test. Non-zero on any
# failure.
#
# Two builds: build/ (the programs as users get them, with the end-to-end,
# content, printing and package tests) and build-sanitize/ (clang with the
# address and undefined-behaviour sanitizers: the in-process unit tests and
# the fuzz targets, scripts/sanitize_build.sh). The in-process tests run in
# the sanitizer build only, so build/ is configured without them
# (ZEB_UNIT_TESTS=OFF). The two builds start side by side; once build/ is
# built, the rest of the sanitizer build goes on at the lowest priority
# beside build/'s tests, taking the processor time they leave (the
# end-to-end tests wait on terminals and clocks, and would be slowed). The
# fuzz targets, built first, then run for 20 s each (scripts/fuzz.sh), also
# at the lowest priority, beside the rest of the sanitizer build and its
# unit tests.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"

background=()
# A failure anywhere ends the builds and fuzzers still running.
trap 'for pid in "${background[@]}"; do kill -- "-$pid" 2>/dev/null || true; done' EXIT

# Starts a command at the niceness given in a process group of its own (so
# that the trap ends its children too, and renice reaches them), its output
# in a log. Job control gives the group; a new session (setsid) would not
# do, as the scheduler then weighs it as a user's other program, whatever
# its nice.
start_background() {
  local niceness=$1 log=$2
  shift 2
  set -m
  nice -n "$niceness" "$@" >"$log" 2>&1 &
  background+=($!)
  set +m
}

# Waits for the background command `pid`; shows its log (or, on failure,
# its end) and ends the script on failure.
finish_background() {
  local pid=$1 log=$2 what=$3 show=$4 status=0
  wait "$pid" || status=$?
  if [ $status -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "test: $what failed; the whole output is in $log" >&2
    exit 1
  fi
  if [ "$show" = show ]; then
    cat "$log"
  fi
}

# The fuzz targets first (a small part), then the unit tests; a mark says
# when the first are there.
sanitize=$top/build-sanitize
mkdir -p "$sanitize"
fuzz_ready=$sanitize/fuzz_targets.built
rm -f "$fuzz_ready"
sanitize_log=$sanitize/build.log
start_background 0 "$sanitize_log" bash -c \
  '"$1" fuzz_targets && touch "$2" && "$1" unit_tests' \
  sanitize_build "$top/scripts/sanitize_build.sh" "$fuzz_ready"
sanitize_pid=${background[-1]}

fuzz_log=$sanitize/fuzz.log
fuzz_pid=""
start_fuzzing() {
  if [ -z "$fuzz_pid" ]; then
    start_background 19 "$fuzz_log" "$top/scripts/fuzz.sh" --built 20
    fuzz_pid=${background[-1]}
  fi
}

"$top/scripts/build.sh" --without-unit-tests
echo "test: build/ built at $SECONDS s"
renice -n 19 -g "$sanitize_pid" >/dev/null 2>&1 || true
(cd "$top/build" && ctest --output-on-failure --no-tests=error -j "$(nproc)")
echo "test: build/'s tests passed at $SECONDS s"

if [ -f "$fuzz_ready" ]; then
  start_fuzzing
fi
finish_background "$sanitize_pid" "$sanitize_log" "the sanitizer build" quiet
echo "test: build-sanitize/ built at $SECONDS s"
start_fuzzing

# Any read or write out of bounds, use after free, leak or undefined
# behaviour in the unit tests (the randomized robustness test among them)
# ends that test with a report.
cd "$sanitize"
UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  ctest --output-on-failure --no-tests=error -j "$(nproc)" -L '^unit$'
echo "test: the sanitized unit tests passed at $SECONDS s"

finish_background "$fuzz_pid" "$fuzz_log" "fuzzing" show
echo "test: every test passed in $SECONDS s"
