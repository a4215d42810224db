#!/usr/bin/env bash
# Checks that every tracked C++ file is formatted as .clang-format says; lists the ones that are not
# and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0
messages="$(git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror 2>&1)" || status=$?
if [ "$status" -eq 0 ]; then
  echo "every C++ file is formatted"
  exit 0
fi
unformatted="$(sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' <<<"$messages" | sort -u)"
if [ -z "$unformatted" ]; then
  # clang-format itself failed (not installed, a broken .clang-format): show what it said.
  echo "$messages"
  exit 1
fi
echo "not formatted with clang-format (clang-format -i FILE puts one right):"
sed 's/^/  /' <<<"$unformatted"
exit 1
