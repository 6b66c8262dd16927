#!/usr/bin/env bash
# Every test, GUI tests included, once more under AddressSanitizer and UndefinedBehaviorSanitizer:
# a second build folder, build-asan, with everything but the benchmarks, and the whole CTest suite
# run there, so a test added anywhere is run here too. Any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
if [ "$jobs" -gt 2 ]; then jobs=2; fi
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# Optimised lightly and with line tables only: the findings name file and line, and the build
# takes far less time than a fully optimised one with full debug information.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DROVANTA_SANITIZE=ON -DROVANTA_BUILD_BENCH=OFF -DROVANTA_FUZZ=OFF >/dev/null
cmake --build build-asan --parallel "$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Leaks are findings too. The suppressions name only the system libraries that keep caches for
# the life of the process; a leak whose stack passes through none of them is still reported.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt:print_suppressions=0"
ctest --test-dir build-asan --output-on-failure --timeout 900 -j "$jobs"
