#!/usr/bin/env bash
# With "allowPetInteraction" false in the settings file, the overlay never takes the
# mouse: a click right on Pomi reaches the window of the test's own beneath it.
#
#   interaction_off.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "$0")/touch_lib.sh"

pet_area="0 0 1920 1040"  # above the panel and its orange tray icon

e2e_begin "$1" "$2" single
write_settings '{"app":{"allowPetInteraction":false}}'
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within 1039 6 0 1920 || fail "the pet never stood on the floor; last seen: $(pet_box)"
start_click_box 0 200 1920 800

for attempt in 1 2 3; do
  read_pet || fail "no pet on the screen"
  xdotool mousemove "$pet_cx" "$pet_cy"
  # Twice the poll's interval, many times over: a poll would have switched by now.
  wait_for 1 overlay_takes_pointer && fail "the overlay took the mouse over the pet (attempt $attempt)"
  before=$(clicks_recorded)
  xdotool click 1
  wait_for 5 clicks_more_than "$before" || fail "a click on the pet at ($pet_cx,$pet_cy) never reached the window beneath"
done
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: without interaction every click on Pomi reaches the desktop"
