#!/usr/bin/env bash
# The readers of outside files under AddressSanitizer and UndefinedBehaviorSanitizer: the archive
# reader's damaged-input regression and the report-file reader with its fuzz corpus. A second build
# folder, build-asan, holds only those tests and the libraries they need.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
if [ "$jobs" -gt 2 ]; then jobs=2; fi
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DROVANTA_SANITIZE=ON -DROVANTA_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan --parallel "$jobs" --target damagedTest reportFileTest
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The font libraries under Qt keep caches for the life of the process; those are not our leaks.
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan-suppressions.txt"
ctest --test-dir build-asan -R '^(damagedTest|reportFileTest)$' --output-on-failure --timeout 900
