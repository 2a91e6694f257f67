#!/usr/bin/env bash
# Configures (the first time) and builds the project into build/: every
# target, or those named (scripts/build.sh programs). With --quiet the
# build's output goes to build/build.log instead, and a failure shows its
# last lines and the log's path. With --without-unit-tests build/ is
# configured without the in-process unit tests (the test command runs them
# in its sanitizer build instead).
#
# The build type keeps the programs optimized with line tables for debug
# information: a backtrace names files and lines, and the report tool's
# header-only libraries compile in two thirds of the time that full
# debug information takes.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
quiet=0
unit_tests=""
while [ $# -gt 0 ]; do
  case $1 in
    --quiet) quiet=1 ;;
    --without-unit-tests) unit_tests=OFF ;;
    *) break ;;
  esac
  shift
done
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done

# Configured before, and no CMakeLists.txt changed since (the build would
# notice that too, but only for targets it already knows).
configured() {
  [ -f "$build/CMakeCache.txt" ] &&
    [ -z "$(find "$top" -path "$top/build*" -prune -o -name CMakeLists.txt \
      -newer "$build/CMakeCache.txt" -print -quit)" ] &&
    { [ -z "$unit_tests" ] ||
      grep -qx "ZEB_UNIT_TESTS:BOOL=$unit_tests" "$build/CMakeCache.txt"; }
}

configure_and_build() {
  if ! configured; then
    # Ninja for a new build: it compiles a target's files while the
    # libraries it links are still being built, where make waits for them.
    # A build made before keeps the generator it has.
    local generator=()
    [ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake "${generator[@]}" -S "$top" -B "$build" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
      ${unit_tests:+-DZEB_UNIT_TESTS=$unit_tests}
  fi
  cmake --build "$build" -j "$(nproc)" "${targets[@]}"
}

if [ $quiet -eq 0 ]; then
  configure_and_build
  exit
fi
mkdir -p "$build"
log="$build/build.log"
if ! configure_and_build >"$log" 2>&1; then
  tail -n 25 "$log" >&2
  echo "build: failed; the whole output is in $log" >&2
  exit 1
fi
