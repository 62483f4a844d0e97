#!/usr/bin/env bash
# Fails when a C++ source differs from .clang-format, naming the files that do.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run -Werror "${sources[@]}" 2>/dev/null; then
  echo "error: these sources differ from .clang-format (run clang-format -i on them):" >&2
  for f in "${sources[@]}"; do
    clang-format --dry-run -Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
  done
  exit 1
fi
