#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds, and runs every test: unit,
# integration, end-to-end, then the Windows layer's (cross-built, run under Wine; label windows).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh test
bash scripts/check-format.sh
cmake --preset default
cmake --build --preset default
ctest --preset default --timeout 600 "$@"

cmake --preset windows-cross
cmake --build --preset windows-cross
ctest --preset windows-cross --timeout 600 "$@"
