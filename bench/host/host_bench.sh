#!/usr/bin/env bash
# Measures the running host on a headless desktop with one monitor, and reports (asserts
# nothing):
#   - the time from process start to the pet overlay mapped, and to it covering the
#     desktop (several warm starts, median);
#   - get_mouse_position and get_user_idle_ms through the command surface on this X server;
#   - pomi's CPU time and peak memory (VmHWM) over a stretch of running.
#
#   host_bench.sh <pomi> <pomi_host_command_bench> [starts=7] [seconds=60]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/host/lib.sh
source "$here/../../tests/e2e/host/lib.sh"

readonly command_bench=$2 starts=${3:-7} run_seconds=${4:-60}
e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single
readonly desktop_geometry="0 0 1920 1080"

now_us() { echo "${EPOCHREALTIME/./}"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
overlay_mapped() { overlay=$(find_overlay) && is_viewable "$overlay"; }

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

# A first start writes the configuration files; it is not counted.
start_pomi
wait_for 30 overlay_mapped || fail "the overlay never appeared"
end_process "$pomi_pid"

: >"$e2e_work/mapped.ms"
: >"$e2e_work/placed.ms"
for ((run = 1; run <= starts; run++)); do
  start=$(now_us)
  start_pomi
  until overlay_mapped; do :; done
  echo $((($(now_us) - start) / 1000)) >>"$e2e_work/mapped.ms"
  until has_geometry "$overlay" "$desktop_geometry"; do :; done
  echo $((($(now_us) - start) / 1000)) >>"$e2e_work/placed.ms"
  end_process "$pomi_pid"
done
echo "start to overlay mapped, ms (median of $starts): $(median <"$e2e_work/mapped.ms")  all: $(paste -sd' ' "$e2e_work/mapped.ms")"
echo "start to overlay placed, ms (median of $starts): $(median <"$e2e_work/placed.ms")  all: $(paste -sd' ' "$e2e_work/placed.ms")"

HOME="$e2e_work/home" XDG_CONFIG_HOME="$e2e_work/config" XDG_RUNTIME_DIR="$e2e_work/runtime" "$command_bench"

# CPU time in clock ticks (user + system) of a running process.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
start_pomi
wait_for 30 overlay_mapped || fail "the overlay never appeared"
wait_for 10 has_geometry "$overlay" "$desktop_geometry" || fail "the overlay was never placed"
ticks_before=$(cpu_ticks "$pomi_pid")
sleep "$run_seconds"
ticks_after=$(cpu_ticks "$pomi_pid")
ticks_per_s=$(getconf CLK_TCK)
cpu_ms=$(((ticks_after - ticks_before) * 1000 / ticks_per_s))
echo "running ${run_seconds} s: CPU ${cpu_ms} ms ($(awk -v ms="$cpu_ms" -v s="$run_seconds" 'BEGIN { printf "%.2f", ms / (s * 10) }') % of one core)"
echo "memory: $(grep -E '^(VmHWM|VmRSS)' "/proc/$pomi_pid/status" | tr -s ' \t' ' ' | paste -sd',')"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
