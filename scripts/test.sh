#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: unit, integration, end-to-end.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh
cmake --preset default
cmake --build --preset default
ctest --preset default --timeout 600 "$@"
