#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds, and runs every test: unit,
# integration, end-to-end, then each reader's fuzz target for about 30 s (clang with the
# sanitizers), then the Windows layer's (cross-built, run under Wine; label windows).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
bash scripts/check-format.sh
cmake --preset default
cmake --build --preset default
ctest --preset default --timeout 600 "$@"

cmake --preset fuzz
cmake --build --preset fuzz
ctest --preset fuzz "$@"

cmake --preset windows-cross
cmake --build --preset windows-cross
ctest --preset windows-cross --timeout 600 "$@"
