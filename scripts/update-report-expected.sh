#!/usr/bin/env bash
# Rewrites the expected output files of the report tests (tests/fixtures/reports) from the current
# code. Run it only after a deliberate change of the output, and review the difference it makes
# (git diff) before committing it.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/build.ninja ] && [ ! -f build/Makefile ]; then
  bash scripts/build.sh
fi
cmake --build build --target makeReportExpected
mkdir -p tests/fixtures/reports
build/bin/makeReportExpected tests/fixtures/reports
git status --short tests/fixtures/reports
