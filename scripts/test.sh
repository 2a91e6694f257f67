#!/usr/bin/env bash
# Installs what is missing, builds and runs every test; then builds the
# in-process unit tests once more with the address and undefined-behaviour
# sanitizers (build-asan/) and runs them there, and runs every fuzz target
# for 20 s (scripts/fuzz.sh). Non-zero on any failure.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/setup.sh"
"$top/scripts/build.sh"
cd "$top/build"
ctest --output-on-failure -j "$(nproc)"

# Any read or write out of bounds, use after free, leak or undefined
# behaviour in the unit tests (the randomized robustness test among them)
# ends that test with a report. -O0 -g1 builds in a third of the time of
# -O1 -g and is fast enough for these tests.
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer"
cmake -S "$top" -B "$top/build-asan" -DCMAKE_BUILD_TYPE= \
  -DCMAKE_CXX_FLAGS="-O0 -g1 $sanitize" \
  -DCMAKE_EXE_LINKER_FLAGS="$sanitize" >/dev/null
cmake --build "$top/build-asan" -j "$(nproc)" --target unit_tests
cd "$top/build-asan"
# NoMemoryIsFatalFourInMain asks for an allocation far beyond any memory and
# expects std::bad_alloc; the sanitizer's allocator ends the process instead.
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
  ctest --output-on-failure --no-tests=error -j "$(nproc)" -L unit \
  -E '^LineBufferTest\.NoMemoryIsFatalFourInMain$'

# Every fuzz target for about 20 s, all at once (clang, build-fuzz/).
"$top/scripts/fuzz.sh" 20
