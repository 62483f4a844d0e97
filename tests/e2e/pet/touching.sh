#!/usr/bin/env bash
# Pomi on one 1920x1080 monitor above a window of the test's own that records clicks.
# A click beside Pomi reaches that window; a press and release on Pomi strokes it (its
# eyes close); a click beside it right after still reaches the window; a press and a slow
# move carries Pomi with the pointer; a flick to the left throws it, and it lands on the
# floor to the left of where it was let go.
#
#   touching.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "$0")/touch_lib.sh"

pet_area="0 0 1920 1040"  # above the panel and its orange tray icon

readonly floor_row=1039
e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within "$floor_row" 6 0 1920 || fail "the pet never stood on the floor; last seen: $(pet_box)"
start_click_box 0 100 1920 600  # above the pet: its white would hide Pomi's eye highlights

click_beside_pet

# Stroking: the eyes were open, the press and release close them for a few seconds.
wait_for 20 eyes_open || fail "the pet's open eyes were never seen; last seen: $(pet_box)"
point_at_pet
xdotool click 1
eyes_stay_closed || fail "a press and release on the pet did not stroke it (its eyes stayed open)"
import -window root "$e2e_work/stroked.png"
click_beside_pet

# Carried: the pet follows the pointer, held up in the air.
point_at_pet
xdotool mousedown 1
x=$pet_cx y=$pet_cy
step=$((pet_cx < 960 ? 15 : -15))  # towards the middle: the pointer stops at the screen's edge
for _ in $(seq 1 20); do
  x=$((x + step)) y=$((y - 25))
  xdotool mousemove "$x" "$y" sleep 0.03
done
# The pointer on the carried pet (its picture changes, so its fur may shift a little).
follows_pointer() {
  read_pet || return 1
  ((x >= pet_left - 30 && x <= pet_right + 30 && y >= pet_top - 30 && y <= pet_bottom + 30))
}
wait_for 5 follows_pointer || fail "the carried pet did not follow the pointer to ($x,$y); seen: $(pet_box)"
import -window root "$e2e_work/carried.png"

# Thrown: a quick move to the left and let go at once.
xdotool mousemove $((x - 20)) "$y" sleep 0.02 mousemove $((x - 45)) "$y" sleep 0.02 \
  mousemove $((x - 70)) "$y" mouseup 1
readonly let_go=$((x - 70))
landed_left() {
  pet_stands_within "$floor_row" 6 0 1920 && read_pet && ((pet_cx < let_go - 60))
}
wait_for 20 landed_left ||
  fail "after a flick to the left from x=$let_go the pet did not land on the floor to its left; seen: $(pet_box)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi is stroked, carried and thrown, and clicks beside it reach the desktop"
