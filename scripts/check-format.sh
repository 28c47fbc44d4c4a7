#!/usr/bin/env bash
# Fails, naming each file, when a C++ file of the tree differs from what .clang-format makes of it.
# Usage: scripts/check-format.sh [--fix]   (--fix rewrites the files in place)
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files -- 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'tools/*.cpp' 'tools/*.h' \
  'bench/*.cpp' 'bench/*.h' 'fuzz/*.cpp' 'fuzz/*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/corvel-format.$$; then
  grep -o '^[^:]*\.\(cpp\|h\)' /tmp/corvel-format.$$ | sort -u | sed 's/^/not formatted: /' >&2
  rm -f /tmp/corvel-format.$$
  echo "Run scripts/check-format.sh --fix to format them." >&2
  exit 1
fi
rm -f /tmp/corvel-format.$$
