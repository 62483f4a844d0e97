#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds, and runs every test: unit,
# integration, end-to-end, then each reader's fuzz target for about 30 s (clang with the
# sanitizers), then the Windows build's (Qt for mingw-w64 built once by
# scripts/windows-deps.sh, the whole program cross-built, run under Wine; label windows).
set -euo pipefail
cd "$(dirname "$0")/.."

# Two tests at a time: the end-to-end tests each start a desktop of their own on a free
# display, so they run side by side; CTEST_PARALLEL_LEVEL or -j chooses otherwise.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-2}

bash scripts/deps.sh test
bash scripts/check-format.sh
# The tests' builds stop at a warning in our own code.
cmake --preset default -DPOMI_WARNINGS_AS_ERRORS=ON
cmake --build --preset default
ctest --preset default --timeout 600 "$@"

cmake --preset fuzz -DPOMI_WARNINGS_AS_ERRORS=ON
cmake --build --preset fuzz
ctest --preset fuzz "$@"

bash scripts/windows-deps.sh
cmake --preset windows -DPOMI_WARNINGS_AS_ERRORS=ON
cmake --build --preset windows
ctest --preset windows --timeout 600 "$@"
