#!/usr/bin/env bash
# Ten starts in a row on one 480x360 monitor: each time the pet shows up on the screen,
# dropped in between 100 px from either edge of the canvas. Pomi is ended in turn by the
# tray's "Quit" and by TERM, as a logout would.
#
#   ten_starts.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/desktops/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" small
read -r screen_w screen_h <<<"$(screen_size)"
wait_for 10 panel_top || fail "tint2's panel is not on the screen"
pet_area="0 0 $screen_w $(panel_top)"
# The middle of the pet's box is the point between its feet to a few pixels, and a pet
# that walked off before the first look has gone a little further.
readonly slack=25

for start in $(seq 1 10); do
  start_pomi
  wait_for_overlay
  wait_for 60 pet_drawn || fail "start $start: the pet never showed on the ${screen_w}x${screen_h} screen"
  read_pet || fail "start $start: the pet vanished"
  ((pet_cx >= 100 - slack && pet_cx <= screen_w - 100 + slack)) ||
    fail "start $start: the pet showed at x $pet_cx ($pet), outside 100..$((screen_w - 100)) of the canvas"
  echo "start $start: the pet showed at x $pet_cx"
  if ((start % 2)); then
    open_tray_menu
    choose_menu_item 3
    expect_eq "start $start: pomi's exit code after \"Quit\"" 0 "$(pomi_exit_code)"
  else
    end_process "$pomi_pid"
    pomi_pid=""
  fi
  wait_for 10 has_tray_icons 0 || fail "start $start: the tray icon stayed after pomi ended"
  wait_for 10 bash -c '! xdotool search --name "^Pomi$" >/dev/null' || fail "start $start: Pomi's windows stayed after it ended"
done
echo "PASS: ten starts on a ${screen_w}x${screen_h} screen"
