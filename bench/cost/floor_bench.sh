#!/usr/bin/env bash
# What a walking Pomi costs beside the least that drawing a walk can cost, on a headless
# desktop with picom. Reports, asserts nothing:
#   - the floor (pomi_wake_floor): a Qt program that wakes 24 times a second and copies a
#     picture kept on the X server to a window, nothing else;
#   - Pomi walking (POMI_SEED=2, which walks for most of its first minute), counted only
#     over the 2 s windows in which it moved more than 30 px.
# Figures are shares of one core, all threads, with picom's beside.
#
#   floor_bench.sh <pomi> <pomi_wake_floor> [seconds=40]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$here/../../tests/e2e/pet/touch_lib.sh"
# shellcheck source=bench/lib/cpu.sh
source "$here/../lib/cpu.sh"

readonly floor_program=$2 run_seconds=${3:-40} settle_seconds=10
pet_area="0 0 1920 1040"  # above the panel and its orange tray icon
e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

"$floor_program" >"$e2e_work/floor.out" 2>&1 &
e2e_helper_pids+=($!)
sleep "$settle_seconds"
read -r floor_own floor_picom <<<"$(cpu_over "$run_seconds" "$!")"
end_process "$!"

start_walking_pomi
read -r walked spent own picom <<<"$(cpu_over_pet_windows "$pomi_pid" "$run_seconds" pet_walked)"
end_process "$pomi_pid"

echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| What | CPU, share of one core | picom |"
echo "| --- | --- | --- |"
echo "| the floor: 24 wakes a second, a copy on the server each ($run_seconds s) | $floor_own % | $floor_picom % |"
if ((walked > 0)); then
  echo "| Pomi walking ($walked of $spent s) | $(percent "$own" "$walked") % | $(percent "$picom" "$walked") % |"
else
  echo "| Pomi walking | never walked for 2 s | |"
fi
