#!/usr/bin/env bash
# Two monitors: a 1280x1024 one left of a 1920x1080 primary, each with a 40 px panel.
# Pomi, carried from the primary and let go over the left monitor after the pointer has
# rested, falls onto the left monitor's floor.
#
#   drag_across_monitors.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "$0")/touch_lib.sh"

pet_area="0 0 3200 1040"  # above the panels and the orange tray icon
# Under this seed (found by trying seeds) Pomi lands on the primary and sits there for about
# half a minute before it walks, so it is found standing at once and carried from rest.
export POMI_SEED=5

e2e_begin "$1" "$2" dual
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
on_primary() { pet_stands_within 1039 6 1280 3200; }
on_left() { pet_stands_within 983 6 0 1280; }
pet_box_holds_x() { read_pet && ((pet_cx >= $1 && pet_cx <= $2)); }
# Holding the pointer still lets its trailing point catch up (about a second and a half),
# so the release drops the pet instead of throwing it.
rest_pointer() { sleep 2; }
# It may land on either monitor, and walk from one to the other.
on_either() { on_primary || on_left; }
wait_for 90 on_either || fail "the pet never stood on a floor; last seen: $(pet_box)"
if ! on_primary; then
  # It stands on the left monitor: carry it to the primary first.
  point_at_pet
  xdotool mousedown 1 mousemove 1900 600 sleep 0.3 mousemove 1920 600
  wait_for 5 pet_box_holds_x 1700 2100 || fail "the pet did not follow the pointer to the primary"
  rest_pointer
  xdotool mouseup 1
  wait_for 30 on_primary || fail "the pet dropped over the primary never stood on its floor; seen: $(pet_box)"
fi

point_at_pet
xdotool mousedown 1
for x in 1500 1200 900 700 640; do
  xdotool mousemove "$x" 500 sleep 0.05
done
wait_for 5 pet_box_holds_x 540 740 || fail "the carried pet did not follow the pointer over the left monitor; seen: $(pet_box)"
rest_pointer
xdotool mouseup 1
wait_for 30 on_left || fail "the pet let go over the left monitor never stood on its floor (row 983); seen: $(pet_box)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi carried onto the other monitor lands on its floor"
