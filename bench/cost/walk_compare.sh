#!/usr/bin/env bash
# Two builds of Pomi walking, taken in turns on one headless desktop with picom, so that
# what the machine is doing meanwhile weighs on both alike: runs of one build differ by a
# tenth of a point here, more than most changes save. Each round starts each build anew with
# POMI_SEED=2 (which walks for most of its first minute) and counts its CPU only over the 2 s
# windows in which it moved more than 30 px. Reports, asserts nothing; figures are shares of
# one core, all threads, with picom's beside.
#
#   walk_compare.sh <pomi-before> <pomi-after> [rounds=3] [seconds=30]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$here/../../tests/e2e/pet/touch_lib.sh"
# shellcheck source=bench/lib/cpu.sh
source "$here/../lib/cpu.sh"

readonly builds=("$1" "$2") rounds=${3:-3} run_seconds=${4:-30}
pet_area="0 0 1920 1040"  # above the panel and its orange tray icon
e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single
echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

walked=(0 0) own=(0 0) picom=(0 0)
for ((round = 1; round <= rounds; round++)); do
  for which in 0 1; do
    pomi_bin=${builds[which]}
    start_walking_pomi
    read -r counted _ ns picom_ns <<<"$(cpu_over_pet_windows "$pomi_pid" "$run_seconds" pet_walked)"
    end_process "$pomi_pid"
    echo "round $round, ${builds[which]}: $(percent "$ns" "$counted") % over $counted s (picom $(percent "$picom_ns" "$counted") %)"
    walked[which]=$((walked[which] + counted))
    own[which]=$((own[which] + ns))
    picom[which]=$((picom[which] + picom_ns))
  done
done

echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Build | Walking, share of one core | picom | Walked |"
echo "| --- | --- | --- | --- |"
for which in 0 1; do
  if ((walked[which] > 0)); then
    echo "| ${builds[which]} | $(percent "${own[which]}" "${walked[which]}") % | $(percent "${picom[which]}" "${walked[which]}") % | ${walked[which]} s |"
  else
    echo "| ${builds[which]} | never walked for 2 s | | |"
  fi
done
