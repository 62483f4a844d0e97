#!/usr/bin/env bash
# What Pomi costs while it lives on a headless desktop (Xvfb 1920x1080, picom, tint2),
# side by side with oneko and xpenguins in the same run. Reports, asserts nothing:
#   - the time from process start to the first screenshot with Pomi drawn (warm starts);
#   - CPU per second of Pomi and of picom over <seconds> of Pomi living from its start;
#   - Pomi's CPU in the stretches where it stood still (the screen showed it in one place);
#   - peak memory (VmHWM);
#   - the same CPU figures for oneko and for xpenguins with one penguin.
#
#   overlay_bench.sh <pomi> [seconds=60] [starts=5]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/pet/lib.sh
source "$here/../../tests/e2e/pet/lib.sh"
# shellcheck source=bench/lib/cpu.sh
source "$here/../lib/cpu.sh"

readonly run_seconds=${2:-60} starts=${3:-5}
for tool in oneko xpenguins; do
  command -v "$tool" >/dev/null || apt-get install -y -qq --no-install-recommends "$tool" >/dev/null
done
e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single

now_us() { echo "${EPOCHREALTIME/./}"; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# <label> <pid>: CPU of the process and of picom over the run.
measure_cpu() {
  local own picom
  read -r own picom <<<"$(cpu_over "$run_seconds" "$2")"
  echo "$1: $own % of one core, picom $picom %"
}

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"

# A first start writes the configuration files; it is not counted.
start_pomi
wait_for 30 pet_drawn || fail "Pomi was never drawn"
end_process "$pomi_pid"

pet_near_top() { [[ $(import -window root -crop 1920x240+0+0 -depth 8 ppm:- 2>/dev/null | python3 "$pet_here/pet_box.py") != none ]]; }
: >"$e2e_work/first-frame.ms"
for ((run = 1; run <= starts; run++)); do
  start=$(now_us)
  start_pomi
  until pet_near_top; do :; done
  echo $((($(now_us) - start) / 1000)) >>"$e2e_work/first-frame.ms"
  end_process "$pomi_pid"
done
echo "start to Pomi drawn, ms (median of $starts, screenshots add up to about 60 ms): $(median <"$e2e_work/first-frame.ms")  all: $(paste -sd' ' "$e2e_work/first-frame.ms")"

start_pomi
wait_for 30 pet_drawn || fail "Pomi was never drawn"
measure_cpu "Pomi living ($run_seconds s from its start)" "$pomi_pid"

# Stretches of two seconds that begin and end with Pomi in the same place.
still_ns=0 still_s=0 deadline=$((SECONDS + 2 * run_seconds))
while ((SECONDS < deadline && still_s < run_seconds / 2)); do
  first=$(pet_box)
  before=$(cpu_threads "$pomi_pid")
  sleep 2
  spent=$(cpu_ns_since "$pomi_pid" "$before")
  last=$(pet_box)
  read -r l1 _ _ _ _ f1 <<<"$first"
  read -r l2 _ _ _ _ f2 <<<"$last"
  if [[ $first != none && $last != none ]] && ((l1 == l2 && f1 == f2)); then
    still_ns=$((still_ns + spent))
    still_s=$((still_s + 2))
  fi
done
if ((still_s > 0)); then
  echo "Pomi standing still ($still_s s in stretches of 2 s): $(percent "$still_ns" "$still_s") % of one core"
else
  echo "Pomi standing still: never seen standing for 2 s"
fi
echo "Pomi memory: $(grep -E '^(VmHWM|VmRSS)' "/proc/$pomi_pid/status" | tr -s ' \t' ' ' | paste -sd',')"
end_process "$pomi_pid"

oneko &
e2e_helper_pids+=($!)
measure_cpu "oneko" "$!"
end_process "$!"
xpenguins -n 1 &
e2e_helper_pids+=($!)
measure_cpu "xpenguins -n 1" "$!"
end_process "$!"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
