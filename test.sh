#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: first in a build with
# AddressSanitizer and UndefinedBehaviorSanitizer, then in the normal build.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
jobs=$(nproc)

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPUMP_SANITIZE=ON > /dev/null
cmake --build build-sanitize -j"$jobs"
(
  cd build-sanitize
  export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
  export LSAN_OPTIONS=suppressions=$PWD/../tests/lsan.supp:print_suppressions=0
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  export PUMP_SOAK_EVENTS=640000  # with the normal build's 800 000: over a million random events
  ctest --output-on-failure -j"$jobs"
)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$jobs"
cd build
exec ctest --output-on-failure -j"$jobs"
