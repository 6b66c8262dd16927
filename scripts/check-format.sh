#!/usr/bin/env bash
# Every C++ source and header of the project laid out as clang-format lays it out with the
# project's .clang-format: lists each file that is not, with the first lines that would change, and
# fails then. Format a file with `clang-format -i FILE` before committing it.
set -uo pipefail
cd "$(dirname "$0")/.."
folders=(app archive bench charts core engine exchange labels maintenance printing records reminders
         reports tests tools views widgets)
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" >/dev/null 2>&1; then
  echo "check-format: $format is not installed (scripts/install-deps.sh installs it)" >&2
  exit 1
fi
mapfile -t files < <(find "${folders[@]}" -path tests/fixtures -prune -o \
                       \( -name '*.cpp' -o -name '*.h' \) -type f -print | sort)
unformatted=0
for f in "${files[@]}"; do
  if ! "$format" --dry-run --Werror "$f" >/dev/null 2>&1; then
    unformatted=$((unformatted + 1))
    echo "not formatted: $f"
    diff -u "$f" <("$format" "$f") | sed -n '3,12p'
  fi
done
if [ "$unformatted" -gt 0 ]; then
  echo "$unformatted of ${#files[@]} files are not formatted"
  exit 1
fi
echo "all ${#files[@]} source files formatted"
