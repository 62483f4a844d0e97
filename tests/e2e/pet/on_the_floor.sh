#!/usr/bin/env bash
# Pomi on one 1920x1080 monitor with tint2's 40 px panel at the bottom: it is drawn, drops
# onto the floor just above the panel and stands there, and within a minute and a half
# it has walked somewhere else.
#
#   on_the_floor.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "$0")/lib.sh"

pet_area="0 0 1920 1040"

readonly floor_row=1039  # the last pixel row above the panel
e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within "$floor_row" 6 0 1920 ||
  fail "the pet never stood on the floor above the panel (row $floor_row); last seen: $(pet_box)"
read -r start_left _ <<<"$pet"
import -window root "$e2e_work/standing.png"

pet_moved() {
  local left
  pet=$(pet_box)
  [[ $pet != none ]] || return 1
  read -r left _ <<<"$pet"
  ((left > start_left + 30 || left < start_left - 30))
}
wait_for 90 pet_moved || fail "the pet stayed at x=$start_left for 90 s; last seen: $(pet_box)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi lands on the floor and moves"
