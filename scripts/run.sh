#!/usr/bin/env bash
# Installs what is missing, builds, and starts Pomi on the current X display. Without a
# display it starts a headless desktop, runs Pomi there for about 20 seconds, saves
# screenshots in the build folder, prints their paths and ends everything it started.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh run
# Only the program, in a folder of its own: the tests and benchmarks are built by
# scripts/test.sh in build/default.
cmake --preset run >/dev/null
cmake --build --preset run
binary=build/run/src/main/pomi

if [[ -n "${DISPLAY:-}" ]]; then
  exec "$binary"
fi

run_dir=$(pwd)/build/run/headless-run
rm -rf "$run_dir"
mkdir -p "$run_dir/home"

pomi_pid=
cleanup() {
  if [[ -n "$pomi_pid" ]]; then
    kill "$pomi_pid" 2>/dev/null || true
    wait "$pomi_pid" 2>/dev/null || true
  fi
  bash scripts/headless-desktop.sh stop "$run_dir/desktop"
}
trap cleanup EXIT

bash scripts/headless-desktop.sh start free "$run_dir/desktop" single
display=$(cat "$run_dir/desktop/display")
export DISPLAY=:$display
export HOME=$run_dir/home XDG_CONFIG_HOME=$run_dir/home/.config XDG_DATA_HOME=$run_dir/home/.local/share
"$binary" >"$run_dir/pomi.out" 2>&1 &
pomi_pid=$!

shots=()
for at in 5 12 19; do
  sleep $((at - ${last:-0}))
  last=$at
  shot="$run_dir/screenshot-${at}s.png"
  import -window root "$shot"
  shots+=("$shot")
done

echo "Pomi ran for about 20 seconds on a headless desktop (display :$display)."
echo "Its output: $run_dir/pomi.out"
echo "Its configuration folder: $XDG_CONFIG_HOME/Pomi"
echo "Screenshots:"
printf '  %s\n' "${shots[@]}"
