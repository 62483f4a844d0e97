#!/usr/bin/env bash
# What several pets cost, on a headless desktop with one 1920x1080 monitor, picom and tint2.
# Reports, asserts nothing. For 1, 3 and 10 pets of one kind (Pomi, chosen in the settings
# file, chances from POMI_SEED=2), Pomi's CPU (all its threads, as a share of one core)
# and picom's over <seconds>:
#   - awake: the pets walk, sit and stand as they like, the cursor over the desktop;
#   - asleep: each pet sent to sleep from its menu, measured once every pet lies down;
# then Pomi's peak memory (VmHWM) after <seconds> awake with one pet, ten of one kind and
# ten of three kinds (Pomi, Mochi and Fern).
#
#   several_pets.sh <pomi> [seconds=60]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$here/../../tests/e2e/pet/touch_lib.sh"
# shellcheck source=bench/lib/cpu.sh
source "$here/../lib/cpu.sh"

readonly pomi=$1 run_seconds=${2:-60} settle_seconds=10
pet_area="0 700 1920 1040"  # the floor above the panel and its orange tray icon
e2e_begin "$pomi" "$here/../../scripts/headless-desktop.sh" single

peak_memory() { awk '/^VmHWM/ { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }
# The names given, as the list of a settings file.
names_of() { printf '"%s",' "$@" | sed 's/,$//'; }
start_with_pets() {
  rm -rf "$e2e_work/config" "$e2e_work/data"
  write_settings "{\"app\":{\"selectedPetName\":\"$1\",\"chosenPetNames\":[$(names_of "$@")]}}"
  POMI_SEED=2 start_pomi
  wait_for_overlay
  wait_for 30 pet_drawn || fail "no pet was drawn"
  xdotool mousemove 40 40
  sleep "$settle_seconds"
}
repeat_name() { local i; for ((i = 0; i < $2; ++i)); do printf '%s ' "$1"; done; }

pet_boxes() {
  import -window root -depth 8 ppm:- 2>/dev/null | python3 "$pet_here/pet_boxes.py" "$pet_area"
}
# Every box of fur lies down, wide and low (pets asleep in one corner make one box).
all_asleep() {
  local boxes
  boxes=$(pet_boxes)
  [[ -n $boxes ]] && awk '10 * ($4 - $2) >= 6 * ($3 - $1) { exit 1 }' <<<"$boxes"
}
# Right-clicks each pet that still stands and chooses "Sleep", until all lie down.
send_all_to_sleep() {
  local count=$1 tries box left top right bottom x y menu_top menu_tall
  menu_tall=$((count > 1 ? 152 : 128))
  for ((tries = 0; tries < 80; ++tries)); do
    all_asleep && return 0
    box=$(pet_boxes | awk '10 * ($4 - $2) >= 6 * ($3 - $1) { print; exit }')
    [[ -n $box ]] || { sleep 1; continue; }
    read -r left top right bottom <<<"$box"
    x=$(((left + right) / 2)) y=$(((top + bottom) / 2))
    xdotool mousemove "$x" "$y"
    sleep 0.3
    xdotool click 3
    menu_x=$(menu_left_at "$x") menu_top=$((y - menu_tall))
    menu_y=$menu_top
    if wait_for 2 menu_shows; then
      choose_pet_menu_item 1
    else
      xdotool key Escape
    fi
  done
  wait_for 120 all_asleep
}

rows=()
for count in 1 3 10; do
  # shellcheck disable=SC2046
  start_with_pets $(repeat_name Pomi "$count")
  read -r own picom <<<"$(cpu_over "$run_seconds" "$pomi_pid")"
  rows+=("| $count awake | $own % | $picom % |")
  if send_all_to_sleep "$count"; then
    xdotool mousemove 40 40
    sleep "$settle_seconds"
    read -r own picom <<<"$(cpu_over "$run_seconds" "$pomi_pid")"
    rows+=("| $count asleep | $own % | $picom % |")
  else
    rows+=("| $count asleep | not all asleep after 80 tries | |")
  fi
  end_process "$pomi_pid"
done

memory_rows=()
for pets in "Pomi" "$(repeat_name Pomi 10)" "Pomi Mochi Fern Pomi Mochi Fern Pomi Mochi Fern Pomi"; do
  # shellcheck disable=SC2086
  start_with_pets $pets
  sleep "$run_seconds"
  memory_rows+=("| $(wc -w <<<"$pets") pets: $(tr ' ' '\n' <<<"$pets" | sort -u | tr '\n' ' ')| $(peak_memory "$pomi_pid") |")
  end_process "$pomi_pid"
done

echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
echo
echo "| Pets ($run_seconds s each) | CPU, share of one core | picom |"
echo "| --- | --- | --- |"
printf '%s\n' "${rows[@]}"
echo
echo "| Pomi's peak memory (VmHWM) after $((settle_seconds + run_seconds)) s | |"
echo "| --- | --- |"
printf '%s\n' "${memory_rows[@]}"
