#!/usr/bin/env bash
# Lays out the C++ sources as .clang-format says, or checks that they are.
# Only clang-format 14 is used: another version lays some lines out
# differently, and the check must give the same answer on every machine.
# Usage: scripts/format.sh check|fix
#   check  names every line that differs and fails; changes nothing
#   fix    rewrites the files that differ
set -euo pipefail
cd "$(dirname "$0")/.."
format=clang-format-14

# The files git tracks or would add; build folders are ignored.
mapfile -t files < <(git ls-files --cached --others --exclude-standard \
    -- src standin tools tests bench fuzz examples | grep -E '\.(cpp|h)$' | sort -u)

case "${1:-}" in
  check)
    if ! "$format" --dry-run -Werror --style=file "${files[@]}"; then
      echo "format-check: the lines above differ from .clang-format;" \
           "'make format' lays them out" >&2
      exit 1
    fi
    echo "format-check: ${#files[@]} files as .clang-format lays them out" ;;
  fix) "$format" -i --style=file "${files[@]}" ;;
  *) echo "usage: scripts/format.sh check|fix" >&2; exit 2 ;;
esac
