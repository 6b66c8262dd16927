#!/usr/bin/env bash
# The archive reader's damaged-input regression under AddressSanitizer and UndefinedBehaviorSanitizer:
# a second build folder, build-asan, holding only that test and the archive library it needs.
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
cmake --build build-asan --parallel "$jobs" --target damagedTest
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan -R '^damagedTest$' --output-on-failure --timeout 900
