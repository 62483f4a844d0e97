#!/usr/bin/env bash
# Pomi on sway with two outputs: a 1280x1024 one left of a 1920x1080 one with a 40 px
# panel. Pomi comes to rest; pressed, carried over the other output and let go once the
# pointer has rested, it follows the pointer there and then stands on that output's
# floor, though the carry left the surface where the press was.
#
#   drag_across_outputs.sh <pomi> <headless-sway.sh> <tools-dir>
set -euo pipefail
# shellcheck source=tests/e2e/wayland/lib.sh
source "$(dirname "$0")/lib.sh"

pet_area="0 0 3200 1040" # above the panel (the left output ends at row 1023)
# Under this seed Pomi, once landed, usually sits a while before it walks.
export POMI_SEED=5

wl_begin "$1" "$2" "$3" dual panel
start_pomi
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
on_right() { pet_stands_within 1039 6 1280 3200; }
on_left() { pet_stands_within 1023 6 0 1280; }
# Where the outputs meet the floors differ: a pet that rests there may stand on either.
resting() {
  local first
  first=$(pet_box)
  [[ $first != none ]] || return 1
  sleep 0.5
  [[ $(pet_box) == "$first" ]]
}
wait_for 90 resting || fail "the pet never came to rest; last seen: $(pet_box)"

read -r left top right bottom _ _ <<<"$(pet_box)"
x=$(((left + right) / 2)) y=$(((top + bottom) / 2))
# Carried to the other output: pressed, moved up and across in steps, held still there
# for three seconds (its trailing point catches up, so the release drops it), let go.
if ((x >= 1280)); then
  to_x=640 to_y=500 path="move $((x - 100)) 700 move 1500 600 move 1300 550 move 1000 500 move 700 500"
  landed=on_left floor="the left output's floor (row 1023)"
else
  to_x=2200 to_y=500 path="move $((x + 100)) 700 move 1100 600 move 1300 550 move 1700 500 move 2100 500"
  landed=on_right floor="the right output's floor (row 1039)"
fi
# shellcheck disable=SC2086 # the path is a list of steps
wl_pointer_do move "$x" "$y" press $path move "$to_x" "$to_y" wait 3000 release &
carry=$!
e2e_helper_pids+=("$carry")
held_at_pointer() {
  local pet_now
  pet_now=$(pet_box)
  [[ $pet_now != none ]] || return 1
  read -r left top right bottom _ _ <<<"$pet_now"
  ((left - 30 <= to_x && to_x <= right + 30 && top - 30 <= to_y && to_y <= bottom + 30))
}
wait_for 10 held_at_pointer || fail "the carried pet did not follow the pointer to ($to_x,$to_y); seen: $(pet_box)"
screenshot "$e2e_work/carried.png"
wait "$carry" || fail "the pointer's steps failed"
wait_for 30 "$landed" || fail "the pet let go over the other output never stood on $floor; seen: $(pet_box)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi carried onto the other output of sway lands on its floor"
