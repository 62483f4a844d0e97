#!/usr/bin/env bash
# What Pomi costs on sway, where it draws on the layer shell, beside what it costs on X11
# (openbox with picom) in the same run, printed as one table. Reports, asserts nothing.
# CPU is Pomi's own time and the compositor's (sway, picom) from /proc/<pid>/task/*/schedstat
# over <seconds>, as shares of one core: Pomi awake (it walks and sits as it likes) with
# the pointer away from it, then asleep (its menu's "Sleep"); and Pomi's peak memory. One
# 1920x1080 output with a 40 px panel on each.
#
#   wayland_bench.sh <pomi> <wayland test tools folder> [seconds=30]
#   (the tools are built in build/default/tests/e2e/wayland)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
readonly pomi=$1 tools=$2 run_seconds=${3:-30} settle_seconds=10

# One desktop's rows, "| <desktop> | <what> | <Pomi> % | <compositor> % |", in a process of
# its own: the Wayland and the X11 helpers share names.
if [[ ${WAYLAND_BENCH_DESKTOP:-} == sway ]]; then
  # shellcheck source=tests/e2e/wayland/lib.sh
  source "$here/../../tests/e2e/wayland/lib.sh"
  bench_compositor=sway
  wl_begin "$pomi" "$here/../../scripts/headless-sway.sh" "$tools" single panel
  move_pointer_away() { wl_pointer_do move 40 40; }
  overlay_up() { true; } # the layer surfaces show with the first picture
elif [[ ${WAYLAND_BENCH_DESKTOP:-} == x11 ]]; then
  # shellcheck source=tests/e2e/pet/touch_lib.sh
  source "$here/../../tests/e2e/pet/touch_lib.sh"
  bench_compositor=picom
  e2e_begin "$pomi" "$here/../../scripts/headless-desktop.sh" single
  move_pointer_away() { xdotool mousemove 40 40; }
  overlay_up() { wait_for_overlay; }
  choose_pet_menu_item() {
    xdotool mousemove $((menu_x + 30)) $((menu_y + menu_inset + ($1 - 1) * item_height + 12)) sleep 0.2 click 1
  }
fi
if [[ -n ${WAYLAND_BENCH_DESKTOP:-} ]]; then
  # shellcheck source=bench/lib/cpu.sh
  source "$here/../lib/cpu.sh"
  pet_area="0 0 1920 1040" # above the panel
  row() {
    local own compositor
    read -r own compositor <<<"$(cpu_over "$run_seconds" "$pomi_pid")"
    echo "| $WAYLAND_BENCH_DESKTOP | $1 | $own % | $compositor % |"
  }
  # Lying down: wide and low, and still.
  asleep() {
    read_pet && ((10 * (pet_bottom - pet_top) < 6 * (pet_right - pet_left))) || return 1
    local before=$pet_left
    sleep 0.5
    read_pet && ((pet_left == before))
  }
  start_pomi
  overlay_up
  wait_for 30 pet_drawn || fail "Pomi was never drawn"
  wait_for 60 pet_stands_within 1039 6 0 1920 || fail "Pomi never stood on the floor"
  move_pointer_away
  sleep "$settle_seconds"
  row "Pomi awake, pointer away"
  open_pet_menu
  choose_pet_menu_item 1
  wait_for 90 asleep || fail "Pomi did not fall asleep after \"Sleep\"; seen: $(pet_box)"
  move_pointer_away
  sleep "$settle_seconds"
  row "Pomi asleep, pointer away"
  echo "| $WAYLAND_BENCH_DESKTOP | Pomi's peak memory (VmHWM) by then | $(awk '/^VmHWM/ { printf "%.1f MB", $2 / 1024 }' "/proc/$pomi_pid/status") | |"
  exit 0
fi

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
rows=()
for desktop in sway x11; do
  mapfile -t -O "${#rows[@]}" rows < <(WAYLAND_BENCH_DESKTOP=$desktop bash "$0" "$@")
done
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Desktop | What ($run_seconds s each) | Pomi, share of one core | the compositor (sway, picom) |"
echo "| --- | --- | --- | --- |"
printf '%s\n' "${rows[@]}"
