#!/usr/bin/env bash
# Installs what is missing, builds and starts Rovanta. On a new installation the program creates
# its data folder (build/bin/data) with empty tables.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
exec build/bin/rovanta "$@"
