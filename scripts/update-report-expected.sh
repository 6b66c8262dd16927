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

# The fuel, service and vehicle reports: their tests hand the texts they made to a folder given in
# ROVANTA_REPORT_ACTUAL_DIR (they never write an expected file themselves); those texts are copied.
report_tests=(reports_fuel_test reports_service_test reports_vehicle_test)
cmake --build build --target "${report_tests[@]}"
actual=$(mktemp -d)
trap 'rm -rf "$actual"' EXIT
pattern=$(IFS='|'; echo "${report_tests[*]}")
ROVANTA_REPORT_ACTUAL_DIR="$actual" ctest --test-dir build -R "^($pattern)\$" >/dev/null || true
if ! ls "$actual"/*.txt >/dev/null 2>&1; then
  echo "the report tests wrote no texts; did they run?" >&2
  exit 1
fi
cp "$actual"/*.txt tests/fixtures/reports/
git status --short tests/fixtures/reports
