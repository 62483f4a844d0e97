#!/usr/bin/env bash
# Pomi on sway, a Wayland compositor with the layer shell: one 1920x1080 output with a
# 40 px panel and a window beneath the pet that records clicks and holds the keyboard.
# The pet stands on the floor above the panel; a click beside it reaches the window
# beneath; a press and release on it strokes it (its eyes close); a right click opens its
# menu and a click beside the menu closes it; "Hide Pet" takes it off the screen and every
# click reaches the window beneath; the window keeps the keyboard throughout.
#
#   pet_on_sway.sh <pomi> <headless-sway.sh> <tools-dir>
set -euo pipefail
# shellcheck source=tests/e2e/wayland/lib.sh
source "$(dirname "$0")/lib.sh"

pet_area="0 0 1920 1040" # above the panel
readonly floor_row=1039

wl_begin "$1" "$2" "$3" single panel
start_click_box
wait_for 10 click_box_focused || fail "the click box never got the keyboard focus"
start_pomi
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within "$floor_row" 6 0 1920 || fail "the pet never stood on the floor; last seen: $(pet_box)"
grep -q "layer shell" "$e2e_work/pomi.out" || fail "pomi did not say it draws on the layer shell"

# A click at x,y that the click box must record, at the point it was given.
click_reaches_box() {
  local before
  before=$(clicks_recorded)
  wl_pointer_do move "$1" "$2" click
  wait_for 5 clicks_more_than "$before" || fail "a click at ($1,$2) never reached the window beneath; pet: $(pet_box)"
  click_box_has "press left $1 $2" || fail "the window beneath recorded the click at ($1,$2) elsewhere"
}

read_pet || fail "no pet on the screen"
click_reaches_box "$pet_cx" $((pet_top - 250))

# Stroking. A walking pet may turn between the looks and the press: the press is tried
# again.
wait_for 20 eyes_open || fail "the pet's open eyes were never seen; last seen: $(pet_box)"
stroked=0
for attempt in 1 2 3; do
  aim_at_pet || fail "no pet on the screen"
  # The pointer then goes up out of the way: sway draws it into the screenshots.
  wl_pointer_do move "$pet_cx" "$pet_cy" click move "$pet_cx" $((pet_top - 150))
  if eyes_stay_closed; then
    stroked=1
    break
  fi
done
((stroked)) || fail "a press and release on the pet did not stroke it (its eyes stayed open)"
screenshot "$e2e_work/stroked.png"

# A click beside the open menu closes it without reaching the window beneath.
open_pet_menu
screenshot "$e2e_work/menu-open.png"
clicks_before=$(clicks_recorded)
beside_x=$((menu_x < 960 ? menu_x + 400 : menu_x - 400)) # towards the middle: the layout ends
wl_pointer_do move "$beside_x" $((menu_y - 100)) click
wait_for 5 menu_gone || fail "a click beside the menu did not close it"
expect_eq "clicks the window beneath got while the menu was open" "$clicks_before" "$(clicks_recorded)"

# "Hide Pet", the third item: the pet leaves the screen, and a click where it stood
# reaches the window beneath.
open_pet_menu
choose_pet_menu_item 3
wait_for 10 eval '[[ $(pet_box) == none ]]' || fail "\"Hide Pet\" left the pet on the screen: $(pet_box)"
click_reaches_box "$pet_cx" "$pet_cy"

click_box_focused || fail "the window beneath lost the keyboard focus"
! grep -qx 'focus out' "$e2e_work/clicks.log" || fail "the window beneath lost the keyboard focus at some point"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi on sway stands on the floor, is stroked, opens its menu and hides, and clicks beside it reach the window beneath"
