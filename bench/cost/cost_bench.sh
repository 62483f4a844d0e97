#!/usr/bin/env bash
# What Pomi costs on a headless desktop with picom and tint2, beside oneko and xpenguins,
# printed as one table. Reports, asserts nothing. CPU is each process's own time, all its
# threads, from /proc/<pid>/task/*/schedstat over <seconds>, as a share of one core, with
# picom's over the same stretch (what the compositor pays for it):
#   - Pomi awake (it walks and sits as it likes), the cursor still over the desktop;
#   - Pomi sitting (its menu's "Sit"), the cursor resting on it;
#   - Pomi at rest, counted only over 2 s windows in which it stayed put (sitting or
#     standing: the sitting pet may walk off during the stretch above);
#   - Pomi asleep (its menu's "Sleep"), the cursor over the desktop;
#   - Pomi walking, counted only over 2 s windows in which it moved more than 30 px (a new
#     Pomi with POMI_SEED=2, which walks for most of its first minute);
#   - oneko alone, and xpenguins with one penguin alone;
# and Pomi's peak memory (VmHWM) after <seconds> awake on one 1920x1080 monitor, on one
# 3840x2160 monitor, and on two monitors (1280x1024 beside 1920x1080).
#
#   cost_bench.sh <pomi> [seconds=60]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$here/../../tests/e2e/pet/touch_lib.sh"
# shellcheck source=bench/lib/cpu.sh
source "$here/../lib/cpu.sh"

readonly pomi=$1 run_seconds=${2:-60} settle_seconds=10
readonly desktop_script="$here/../../scripts/headless-desktop.sh"
export PATH="$PATH:/usr/games"  # where Debian puts oneko
for tool in oneko xpenguins; do
  command -v "$tool" >/dev/null || apt-get install -y -qq --no-install-recommends "$tool" >/dev/null
done
pet_area="0 0 1920 1040"  # above the panel and its orange tray icon
e2e_begin "$pomi" "$desktop_script" single

peak_memory() { awk '/^VmHWM/ { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }

rows=()
# <what> <pid>: a table row with the process's CPU and picom's over the stretch.
measure() {
  local own picom
  read -r own picom <<<"$(cpu_over "$run_seconds" "$2")"
  rows+=("| $1 | $own % | $picom % |")
}

# <what> <pid> <kept> <how>: a row like measure's, counted only over the 2 s windows for which
# <kept> holds (cpu_over_pet_windows); <how> names them: a resting pet may get up and walk off,
# a walking one stop.
measure_windows() {
  local counted spent own picom
  read -r counted spent own picom <<<"$(cpu_over_pet_windows "$2" "$run_seconds" "$3")"
  ((counted > 0)) || { rows+=("| $1 | never $4 for 2 s | |"); return; }
  rows+=("| $1 ($counted of $spent s $4) | $(percent "$own" "$counted") % | $(percent "$picom" "$counted") % |")
}
pet_stayed() { [[ $pet == "$1" ]]; }

# Item <n> of Pomi's menu, opened by a right click on Pomi.
choose_from_pet_menu() {
  open_pet_menu
  choose_pet_menu_item "$1"
}

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "Pomi was never drawn"
wait_for 60 pet_stands_within 1039 6 0 1920 || fail "Pomi never stood on the floor"

xdotool mousemove 40 40
sleep "$settle_seconds"
measure "Pomi awake, cursor over the desktop" "$pomi_pid"
memory_rows=("| one 1920x1080 monitor | $(peak_memory "$pomi_pid") |")

choose_from_pet_menu 2
sleep "$settle_seconds"
point_at_pet
measure "Pomi sitting, cursor resting on it" "$pomi_pid"
overlay_takes_pointer || rows[-1]=${rows[-1]/resting on it/resting where it was (it had moved off by the end)}
measure_windows "Pomi at rest (sitting or standing), cursor resting" "$pomi_pid" pet_stayed "at rest"

choose_from_pet_menu 1
wait_for 90 pet_asleep || fail "Pomi did not fall asleep after \"Sleep\"; seen: $(pet_box)"
xdotool mousemove 40 40
sleep "$settle_seconds"
measure "Pomi asleep, cursor over the desktop" "$pomi_pid"
end_process "$pomi_pid"

start_walking_pomi
measure_windows "Pomi walking, cursor over the desktop" "$pomi_pid" pet_walked walking
end_process "$pomi_pid"

for tool in oneko "xpenguins -n 1"; do
  $tool >"$e2e_work/tool.out" 2>&1 &
  e2e_helper_pids+=($!)
  sleep "$settle_seconds"
  measure "$tool" "$!"
  end_process "$!"
done

# Peak memory on the other desktops, each a desktop of its own.
for layout in large dual; do
  other="$e2e_work/desktop-$layout"
  bash "$desktop_script" start free "$other" "$layout" >"$other.err" 2>&1 ||
    fail "the $layout desktop did not start: $(cat "$other.err")"
  while read -r pid _; do e2e_helper_pids+=("$pid"); done <"$other/pids"  # ended on failure
  DISPLAY=":$(cat "$other/display")" start_pomi
  sleep $((settle_seconds + run_seconds))
  case $layout in
    large) memory_rows+=("| one 3840x2160 monitor | $(peak_memory "$pomi_pid") |") ;;
    dual) memory_rows+=("| two monitors, 1280x1024 and 1920x1080 | $(peak_memory "$pomi_pid") |") ;;
  esac
  end_process "$pomi_pid"
  bash "$desktop_script" stop "$other"
done

echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| What ($run_seconds s each) | CPU, share of one core | picom |"
echo "| --- | --- | --- |"
printf '%s\n' "${rows[@]}"
echo
echo "| Pomi's peak memory (VmHWM) after $((settle_seconds + run_seconds)) s | |"
echo "| --- | --- |"
printf '%s\n' "${memory_rows[@]}"
