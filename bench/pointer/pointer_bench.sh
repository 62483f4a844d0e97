#!/usr/bin/env bash
# What touching costs, on a headless desktop with one 1920x1080 monitor. Reports, asserts
# nothing:
#   - one cursor poll (cursor read, hit test, click-through switch) on this X server;
#   - Pomi's CPU per second over <seconds> with the cursor still over the desktop, with
#     the cursor resting on Pomi (sitting, through its menu's "Sit"), and with Pomi asleep
#     (through its menu's "Sleep"), and oneko's over the same stretches.
#
#   pointer_bench.sh <pomi> <pomi_pointer_poll_bench> [seconds=60]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$here/../../tests/e2e/pet/touch_lib.sh"

pet_area="0 0 1920 1040"  # above the panel and its orange tray icon

readonly poll_bench=$2 run_seconds=${3:-60}
export PATH="$PATH:/usr/games"  # where Debian puts oneko
command -v oneko >/dev/null || apt-get install -y -qq --no-install-recommends oneko >/dev/null
e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single

cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }
percent() { awk -v ns="$1" -v s="$2" 'BEGIN { printf "%.3f", ns / (s * 1e7) }'; }

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

xdotool mousemove 960 980  # where the poll bench's pet is drawn: each poll switches click-through off
HOME="$e2e_work/home" XDG_CONFIG_HOME="$e2e_work/config" XDG_RUNTIME_DIR="$e2e_work/runtime" \
  "$poll_bench" --benchmark_min_time=3 2>&1 | grep -E 'cursorPoll|Benchmark|---'

oneko >"$e2e_work/oneko.out" 2>&1 &
e2e_helper_pids+=($!)
oneko_pid=$!
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "Pomi was never drawn"
wait_for 60 pet_stands_within 1039 6 0 1920 || fail "Pomi never stood on the floor"

# <label>: CPU of Pomi and oneko over the run.
measure() {
  local pomi_before oneko_before pomi_after oneko_after
  pomi_before=$(cpu_ns "$pomi_pid")
  oneko_before=$(cpu_ns "$oneko_pid")
  sleep "$run_seconds"
  pomi_after=$(cpu_ns "$pomi_pid")
  oneko_after=$(cpu_ns "$oneko_pid")
  echo "$1 ($run_seconds s): Pomi $(percent $((pomi_after - pomi_before)) "$run_seconds") % of one core," \
    "oneko $(percent $((oneko_after - oneko_before)) "$run_seconds") %"
}

# Item <n> of Pomi's menu, opened by a right click on Pomi.
choose_from_pet_menu() {
  point_at_pet
  xdotool click 3 sleep 0.3
  xdotool mousemove $((pet_cx + 30)) $((pet_cy - 128 + 3 + ($1 - 1) * 24 + 12)) sleep 0.2 click 1
}

xdotool mousemove 40 40
measure "cursor still over the desktop, Pomi awake"

choose_from_pet_menu 2
point_at_pet
measure "cursor resting on Pomi, sitting"
echo "  Pomi under the cursor at the end: $(overlay_takes_pointer && echo yes || echo no)"

choose_from_pet_menu 1
# Lying down: wide and low, and still.
asleep() {
  read_pet && ((10 * (pet_bottom - pet_top) < 6 * (pet_right - pet_left))) || return 1
  local before=$pet_left
  sleep 0.5
  read_pet && ((pet_left == before))
}
wait_for 90 asleep || fail "Pomi did not fall asleep after \"Sleep\"; seen: $(pet_box)"
xdotool mousemove 40 40
measure "cursor still over the desktop, Pomi asleep"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
