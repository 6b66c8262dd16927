#!/bin/sh
# Rewrites the expected report texts under tests/fixtures/reports from a run of the report tests.
# Only for a deliberate change of what a report prints: read the diff before committing it.
#
#   scripts/update-report-expectations.sh [BUILD_DIR]
set -eu
cd "$(dirname "$0")/.."
build=${1:-build}
tests="reports_fuel_test reports_service_test reports_vehicle_test"
actual=$(mktemp -d)
trap 'rm -rf "$actual"' EXIT
# shellcheck disable=SC2086
cmake --build "$build" --target $tests
pattern=$(echo "$tests" | sed 's/ /|/g')
ROVANTA_REPORT_ACTUAL_DIR="$actual" ctest --test-dir "$build" -R "^($pattern)\$" >/dev/null || true
if ! ls "$actual"/*.txt >/dev/null 2>&1; then
  echo "no report texts were written; did the tests run?" >&2
  exit 1
fi
mkdir -p tests/fixtures/reports
cp "$actual"/*.txt tests/fixtures/reports/
git status --short tests/fixtures/reports
