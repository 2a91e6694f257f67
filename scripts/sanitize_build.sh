#!/usr/bin/env bash
# Configures (when needed) and builds the sanitizer build in build-sanitize/:
# clang, the address and undefined-behaviour sanitizers (and in the code the
# fuzz targets read their inputs with, the fuzzer's coverage counters), so
# that one build serves both the in-process tests under the sanitizers
# (target unit_tests) and the libFuzzer targets (target fuzz_targets).
# Builds the targets named.
#
#   scripts/sanitize_build.sh unit_tests fuzz_targets
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$top/build-sanitize
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=all"
# Line tables only: a report still names files and lines.
flags="-O1 -g1 -fno-omit-frame-pointer $sanitize"
targets=()
for t in "$@"; do
  targets+=(--target "$t")
done
if ! grep -qx "CMAKE_CXX_FLAGS:STRING=$flags" "$build/CMakeCache.txt" 2>/dev/null; then
  # Ninja for a new build, as scripts/build.sh says.
  generator=()
  [ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
  cmake "${generator[@]}" -S "$top" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DZEB_FUZZ=ON \
    -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
fi
cmake --build "$build" -j "$(nproc)" "${targets[@]}" >/dev/null
