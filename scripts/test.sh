#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the CTest suite of the normal build, then
# the archive reader's damaged-input regression under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
status=0
ctest --test-dir build --output-on-failure --timeout 900 || status=1
if [ -f scripts/test-sanitized.sh ]; then
  bash scripts/test-sanitized.sh || status=1
fi
exit $status
