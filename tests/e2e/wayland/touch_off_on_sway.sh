#!/usr/bin/env bash
# Pomi on sway with touching switched off ("allowPetInteraction": false): every click
# reaches the window beneath, on the pet as beside it, as on X11.
#
#   touch_off_on_sway.sh <pomi> <headless-sway.sh> <tools-dir>
set -euo pipefail
# shellcheck source=tests/e2e/wayland/lib.sh
source "$(dirname "$0")/lib.sh"

readonly floor_row=1039

wl_begin "$1" "$2" "$3" single panel
write_settings '{"app":{"allowPetInteraction":false}}'
start_click_box
wait_for 10 click_box_focused || fail "the click box never got the keyboard focus"
start_pomi
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within "$floor_row" 6 0 1920 || fail "the pet never stood on the floor; last seen: $(pet_box)"

# A click on the pet's middle, which the window beneath must record. A walking pet may
# have moved on between the look and the click: the click is tried again.
reached=0
for attempt in 1 2 3; do
  aim_at_pet || fail "no pet on the screen"
  before=$(clicks_recorded)
  wl_pointer_do move "$pet_cx" "$pet_cy" click
  if wait_for 5 clicks_more_than "$before" && click_box_has "press left $pet_cx $pet_cy"; then
    reached=1
    break
  fi
done
((reached)) || fail "a click on the pet never reached the window beneath; pet: $(pet_box)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: with touching off, a click on the pet reaches the window beneath on sway"
