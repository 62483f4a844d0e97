#!/usr/bin/env bash
# What a walking Pomi costs beside the least that drawing a walk can cost, on a headless
# desktop with picom or without a compositor, in rounds that take the three in turns, so
# that what the machine does meanwhile weighs on all alike. Reports, asserts nothing:
#   - the raw floor (pomi_raw_floor): no toolkit, an override-redirect 32-bit window, a timer
#     descriptor at 24 Hz, one copy of a picture kept on the X server and a flush a tick;
#   - the Qt floor (pomi_wake_floor): the same copy from a Qt program's timer;
#   - Pomi walking (POMI_SEED=2, which walks for most of its first minute), counted only
#     over the 2 s windows in which it moved more than 30 px.
# Figures are shares of one core, all threads, and the same as CPU time per picture (a walk
# shows 24 pictures a second, as the floors do), with the compositor's share beside.
#
#   floor_bench.sh <pomi> <pomi_wake_floor> <pomi_raw_floor> [picom|none] [rounds=3] [seconds=30]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$here/../../tests/e2e/pet/touch_lib.sh"
# shellcheck source=bench/lib/cpu.sh
source "$here/../lib/cpu.sh"

readonly qt_floor=$2 raw_floor=$3 bench_desktop=${4:-picom} rounds=${5:-3} run_seconds=${6:-30}
readonly pictures_per_second=24 settle_seconds=5
pet_area="0 0 1920 1040"  # above the panel and its orange tray icon
e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single openbox "$bench_desktop"
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores, compositor: $bench_desktop"

# <nanoseconds> <seconds>: microseconds of CPU per picture.
per_picture() { awk -v ns="$1" -v s="$2" -v n="$pictures_per_second" 'BEGIN { printf "%.0f", ns / s / n / 1e3 }'; }
# <program>: sets $ns and $picom_ns, its and the compositor's CPU over run_seconds once it
# has settled (no compositor: 0).
floor_ns() {
  local before picom picom_before
  "$1" >>"$e2e_work/floor.out" 2>&1 &
  local pid=$!
  e2e_helper_pids+=("$pid")
  sleep "$settle_seconds"
  picom=$(compositor_pid)
  before=$(cpu_threads "$pid")
  picom_before=$(cpu_threads "$picom" || true)  # none without a compositor
  sleep "$run_seconds"
  ns=$(cpu_ns_since "$pid" "$before")
  picom_ns=$(cpu_ns_since "$picom" "$picom_before")
  end_process "$pid"
}

names=("the raw floor" "the Qt floor" "Pomi walking")
seconds=(0 0 0) own=(0 0 0) picom=(0 0 0)
for ((round = 1; round <= rounds; round++)); do
  for which in 0 1; do
    program=$raw_floor
    ((which == 0)) || program=$qt_floor
    floor_ns "$program"
    echo "round $round, ${names[which]}: $(per_picture "$ns" "$run_seconds") us a picture ($(percent "$ns" "$run_seconds") %)"
    seconds[which]=$((seconds[which] + run_seconds))
    own[which]=$((own[which] + ns)) picom[which]=$((picom[which] + picom_ns))
  done
  start_walking_pomi
  read -r walked _ ns picom_ns <<<"$(cpu_over_pet_windows "$pomi_pid" "$run_seconds" pet_walked)"
  end_process "$pomi_pid"
  if ((walked > 0)); then
    echo "round $round, Pomi walking ($walked s): $(per_picture "$ns" "$walked") us a picture ($(percent "$ns" "$walked") %)"
  else
    echo "round $round, Pomi never walked for 2 s"
  fi
  seconds[2]=$((seconds[2] + walked))
  own[2]=$((own[2] + ns)) picom[2]=$((picom[2] + picom_ns))
done

echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| What ($bench_desktop, $rounds rounds) | CPU per picture | share of one core | times the raw floor | compositor |"
echo "| --- | --- | --- | --- | --- |"
raw_us=$(per_picture "${own[0]}" "${seconds[0]}")
for which in 0 1 2; do
  if ((seconds[which] == 0)); then
    echo "| ${names[which]} | never measured | | | |"
    continue
  fi
  us=$(per_picture "${own[which]}" "${seconds[which]}")
  echo "| ${names[which]} (${seconds[which]} s) | $us us | $(percent "${own[which]}" "${seconds[which]}") % | $(awk -v a="$us" -v b="$raw_us" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }') | $(percent "${picom[which]}" "${seconds[which]}") % |"
done
