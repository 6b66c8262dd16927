#!/usr/bin/env bash
# The translation check finds what it is there to find: over a small program whose German file
# lacks a text new in the code, keeps one unfinished and one plural form empty, and whose Dutch
# file is missing, it names exactly those and fails, while a text gone from the code does not
# count; with the complete French file alone it passes (the tree's own check is translationsTest).
# Arguments: lupdate, lrelease.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
fixture="$here/fixtures/translations"
check=("$here/../scripts/check-translations.py" --lupdate "$1" --lrelease "$2"
       --root "$fixture/source" --ts-dir "$fixture/ts" --folders app)
before=$(cat "$fixture"/ts/*.ts | md5sum)
out=$(python3 "${check[@]}" --languages de fr nl --lupdate-options -locations none -silent)
status=$?
if [ "$status" -ne 1 ]; then
  echo "the check answered $status on translations with findings, not 1"
  printf '%s\n' "$out"
  exit 1
fi
if ! diff -u "$fixture/expected.txt" <(printf '%s\n' "$out"); then
  echo "the findings differ from those expected"
  exit 1
fi
if [ "$(cat "$fixture"/ts/*.ts | md5sum)" != "$before" ]; then
  echo "the check changed the translation files it was given"
  exit 1
fi
if ! python3 "${check[@]}" --languages fr --lupdate-options -locations none -silent >/dev/null; then
  echo "the check fails a complete translation"
  exit 1
fi
echo "translation check: findings as expected"
