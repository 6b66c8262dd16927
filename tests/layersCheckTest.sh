#!/usr/bin/env bash
# The layer check finds what it is there to find: on a small tree with an include up a layer, one
# sideways and a circle of two modules, it names exactly those three and fails; on a kept tree it
# passes (the tree's own check is layersTest).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
fixture="$here/fixtures/layers"
out=$(python3 "$here/../scripts/check-layers.py" "$fixture")
status=$?
if [ "$status" -ne 1 ]; then
  echo "the check answered $status on a tree with findings, not 1"
  exit 1
fi
if ! diff -u "$fixture/expected.txt" <(printf '%s\n' "$out"); then
  echo "the findings differ from those expected"
  exit 1
fi
kept=$(mktemp -d)
trap 'rm -rf "$kept"' EXIT
mkdir -p "$kept/core" "$kept/engine"
printf '#pragma once\n#include "engine/ffEngine.h"\n' > "$kept/core/auTypes.h"
printf '#pragma once\n' > "$kept/engine/ffEngine.h"
if ! python3 "$here/../scripts/check-layers.py" "$kept" >/dev/null; then
  echo "the check fails a tree that keeps the layers"
  exit 1
fi
echo "layer check: findings as expected"
