#!/usr/bin/env bash
# Configures (the first time) and builds the project into build/: every
# target, or those named (scripts/build.sh programs). With --quiet the
# build's output goes to build/build.log instead, and a failure shows its
# last lines and the log's path.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
quiet=0
if [ "${1:-}" = --quiet ]; then
  quiet=1
  shift
fi
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done

# Configured before, and no CMakeLists.txt changed since (the build would
# notice that too, but only for targets it already knows).
configured() {
  [ -f "$build/CMakeCache.txt" ] &&
    [ -z "$(find "$top" -path "$top/build*" -prune -o -name CMakeLists.txt \
      -newer "$build/CMakeCache.txt" -print -quit)" ]
}

configure_and_build() {
  if ! configured; then
    cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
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
