#!/usr/bin/env bash
# With climbing allowed in the settings file, Pomi on a small 480x360 screen soon walks
# into a side wall and climbs it: after it has stood on the floor, it is seen well above
# the floor (on a wall, or crawling under the top edge).
#
#   climbing.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "$0")/lib.sh"

pet_area="0 0 480 320"

readonly floor_row=319 width=480
# Under this seed (found by trying seeds) Pomi lands, stays on the floor for about half a
# minute and climbs a wall within about a minute of landing; unseeded it may fall asleep
# before it ever climbs.
export POMI_SEED=4
e2e_begin "$1" "$2" small
# A larger pet reaches the walls sooner.
write_settings '{"app":{"allowPetClimbing":true,"petScale":0.8}}'
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"

wait_for 60 pet_stands_within "$floor_row" 6 0 "$width" ||
  fail "the pet never stood on the floor above the panel (row $floor_row); last seen: $(pet_box)"

off_the_floor() {
  local left top right bottom count feet
  pet=$(pet_box)
  [[ $pet != none ]] || return 1
  read -r left top right bottom count feet <<<"$pet"
  ((feet < floor_row - 40))
}
wait_for 240 off_the_floor || fail "the pet never climbed in 4 minutes; last seen: $(pet_box)"
import -window root "$e2e_work/climbing.png"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi climbs a wall"
