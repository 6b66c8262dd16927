#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the CTest suite of the normal build, then
# the whole suite again under AddressSanitizer and UBSan (scripts/test-sanitized.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
jobs=$(nproc)
if [ "$jobs" -gt 2 ]; then jobs=2; fi
status=0
ctest --test-dir build --output-on-failure --timeout 900 -j "$jobs" || status=1
if [ -f scripts/test-sanitized.sh ]; then
  bash scripts/test-sanitized.sh || status=1
fi
exit $status
