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
# Under this seed (found by trying seeds) Pomi, once landed, sits for about half a minute
# before it walks, so it is usually carried from rest. Where it lands the seed does not fix:
# that depends on the overlay's width when the scene starts.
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
# The pointer on Pomi's fur, and the overlay taking the mouse there.
pointing_at_pet() { read_pet && xdotool mousemove "$pet_cx" "$pet_cy" && wait_for 5 overlay_takes_pointer; }
# carry <x0> <x1> <y> <x>...: presses on Pomi, moves the pointer along row <y> through the
# given x positions and waits until Pomi's centre is between x0 and x1; the button stays
# down. A Pomi that walked off between the look and the press is not carried: three tries.
carry() {
  local lo=$1 hi=$2 y=$3 attempt x
  shift 3
  for attempt in 1 2 3; do
    if pointing_at_pet; then
      xdotool mousedown 1
      for x in "$@"; do
        xdotool mousemove "$x" "$y" sleep 0.05
      done
      wait_for 5 pet_box_holds_x "$lo" "$hi" && return 0
      xdotool mouseup 1
    fi
    sleep 2
  done
  return 1
}
wait_for 90 on_either || fail "the pet never stood on a floor; last seen: $(pet_box)"
if ! on_primary; then
  # It stands on the left monitor: carry it to the primary first.
  carry 1700 2100 600 1900 1920 || fail "the pet did not follow the pointer to the primary; seen: $(pet_box)"
  rest_pointer
  xdotool mouseup 1
  wait_for 30 on_primary || fail "the pet dropped over the primary never stood on its floor; seen: $(pet_box)"
fi

carry 540 740 500 1500 1200 900 700 640 ||
  fail "the carried pet did not follow the pointer over the left monitor; seen: $(pet_box)"
rest_pointer
xdotool mouseup 1
wait_for 30 on_left || fail "the pet let go over the left monitor never stood on its floor (row 983); seen: $(pet_box)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi carried onto the other monitor lands on its floor"
