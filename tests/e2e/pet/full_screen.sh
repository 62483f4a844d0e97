#!/usr/bin/env bash
# Pomi steps aside for a full-screen window on one 1920x1080 monitor: while a window of the
# test's own is full screen (set by the window manager, as a video player's would be), the
# pet is not drawn and the log says so; once the window leaves full screen the pet is back
# where it was, and the log says that too. The window is an xev window, made full screen
# with wmctrl, as a video player asks its window manager.
#
#   full_screen.sh <pomi> <headless-desktop.sh> [compositor]
set -euo pipefail
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "$0")/touch_lib.sh"

pet_area="0 0 1920 1040"  # above the panel and its orange tray icon
e2e_begin "$1" "$2" single openbox "${3:-picom}"
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within 1039 6 0 1920 || fail "the pet never stood on the floor; last seen: $(pet_box)"

# A plain window of the test's own, then made full screen.
xev -geometry 400x300+100+100 -name pomi-full-screen >/dev/null 2>&1 &
e2e_helper_pids+=($!)
wait_for 10 xdotool search --name '^pomi-full-screen$' || fail "the test's window never appeared"
window=$(xdotool search --name '^pomi-full-screen$' | head -n 1)
wait_for 10 is_viewable "$window" || fail "the test's window was never mapped"
sleep 1
pet_drawn || fail "an ordinary window hid the pet"

read_pet || fail "no pet on the screen"
left_before=$pet_left
wmctrl -i -r "$window" -b add,fullscreen
pet_gone() { ! pet_drawn; }
wait_for 10 pet_gone || fail "the pet still shows above the full-screen window: $(pet_box)"
wait_for_log "A full-screen window covers monitor main: its pets step aside"
import -window root "$e2e_work/stepped-aside.png"
# Still hidden a while later: it does not come back on its own.
sleep 3
pet_gone || fail "the pet came back while the window was still full screen"

wmctrl -i -r "$window" -b remove,fullscreen
wait_for 10 pet_drawn || fail "the pet did not come back when the window left full screen"
wait_for_log "No full-screen window covers monitor main any more: its pets are back"
# Back where it was hidden, on the floor (a new pet would drop in from the top anywhere): a
# walking pet goes on between each look and the moment it is hidden or shown, on a busy
# machine for a second or more.
pet_stands_within 1039 6 0 1920 || fail "the pet did not come back on the floor: $pet"
read -r pet_left _ <<<"$pet"
((pet_left > left_before - 300 && pet_left < left_before + 300)) ||
  fail "the pet came back at x=$pet_left, not where it was (x=$left_before)"
lines=$(grep -c "full-screen window" "$(log_file)")
expect_eq "log lines about the full-screen window" 2 "$lines"
echo "PASS: the pet steps aside for a full-screen window and comes back after it"
