#!/usr/bin/env bash
# With climbing allowed in the settings file, Pomi on a small 480x360 screen soon walks
# into a side wall and is seen on it: at the left or right edge, well above the floor.
#
#   climbing.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "$0")/lib.sh"

pet_area="0 0 480 320"

readonly floor_row=319 width=480
e2e_begin "$1" "$2" small
write_settings '{"app":{"allowPetClimbing":true}}'
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"

on_a_wall() {
  local left top right bottom count feet
  pet=$(pet_box)
  [[ $pet != none ]] || return 1
  read -r left top right bottom count feet <<<"$pet"
  ((feet < floor_row - 40 && (left < 20 || right >= width - 20)))
}
wait_for 180 on_a_wall || fail "the pet was never seen on a wall in 3 minutes; last seen: $(pet_box)"
import -window root "$e2e_work/climbing.png"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi climbs a wall"
