#!/usr/bin/env bash
# The Wayland test desktop itself, which the other Wayland tests build on: two outputs
# side by side, a panel whose exclusive zone shrinks the workspace, a click box tiled
# over the 1920x1080 output that gets the keyboard focus and records clicks where the
# virtual pointer puts them (layout coordinates in, window coordinates out), nothing
# where the panel or another output is, and a screenshot of the whole layout that shows
# the bare background where nothing is drawn.
#
#   harness.sh <headless-sway.sh> <tools-dir>
set -euo pipefail
# shellcheck source=tests/e2e/wayland/lib.sh
source "$(dirname "$0")/lib.sh"

wl_begin - "$1" "$2" dual panel
expect_eq "the layout" $'HEADLESS-1 1280 0 1920 1080\nHEADLESS-2 0 0 1280 1024' "$(wl_outputs)"

start_click_box
expect_eq "the click box's place (the panel takes the bottom 40 px)" "1280 0 1920 1040" "$(click_box_rect)"
click_box_has "size 1920 1040" || fail "the click box never drew itself at 1920x1040"
wait_for 10 click_box_focused || fail "the click box never got the keyboard focus"

# A click at a point of the layout, then a marker click in the click box's corner: once
# the marker is there, every press before it has arrived too.
readonly marker="press left 10 10"
marker_after() { tail -n +"$(($1 + 1))" "$e2e_work/clicks.log" | grep -qxF -- "$marker"; }
click_and_mark() {
  local x=$1 y=$2 button=$3 before
  before=$(wc -l <"$e2e_work/clicks.log")
  wl_pointer_do move "$x" "$y" click "$button" move 1290 10 click
  wait_for 10 marker_after "$before" ||
    fail "the marker click at 1290,10 never reached the click box"
  tail -n +"$((before + 1))" "$e2e_work/clicks.log" | grep '^press ' | grep -vxF -- "$marker" || true
}

# "x y button|what the click box records there (nothing when something else is there)"
cases=(
  "1580 200 left|press left 300 200"
  "2280 700 right|press right 1000 700"
  "1280 0 left|press left 0 0"
  "3199 1039 left|press left 1919 1039"
  "1380 1040 left|"  # the panel's top row
  "3199 1079 right|" # the panel's last pixel
)
for case in "${cases[@]}"; do
  read -r x y button <<<"${case%%|*}"
  expect_eq "what the click box records for a $button click at $x,$y" "${case#*|}" "$(click_and_mark "$x" "$y" "$button")"
done
grep -qx 'release right 1000 700' "$e2e_work/clicks.log" || fail "the release of the right button was not recorded"
# The panel never takes the keyboard.
! grep -qx 'focus out' "$e2e_work/clicks.log" || fail "the click box lost the keyboard focus to the panel"

# A click on the other output's empty workspace reaches no window and takes the focus there.
expect_eq "what the click box records for a click on the other output" "" "$(click_and_mark 640 500 left)"
grep -qx 'focus out' "$e2e_work/clicks.log" || fail "the click on the other output left the focus with the click box"
wait_for 10 click_box_focused || fail "the marker click did not give the focus back to the click box"

# The whole layout, with the pointer resting on the click box's corner at 1290,10.
screenshot "$e2e_work/layout.ppm"
expect_eq "the screenshot's size" "P6 3200 1080" "$(head -c 20 "$e2e_work/layout.ppm" | tr '\n' ' ' | cut -d' ' -f1-3)"
expect_eq "the colours of the bare output beside" "3A6EA5 1310720" "$(python3 "$wl_here/colours.py" "0 0 1280 1024" <"$e2e_work/layout.ppm")"
expect_eq "the colours of the panel" "2B2B2B 76800" "$(python3 "$wl_here/colours.py" "1280 1040 3200 1080" <"$e2e_work/layout.ppm")"
expect_eq "the colours of the click box away from the pointer" "4A7A4A 1804800" "$(python3 "$wl_here/colours.py" "1280 100 3200 1040" <"$e2e_work/layout.ppm")"
expect_eq "Pomi found where it does not run" "none" "$(python3 "$pet_here/pet_box.py" <"$e2e_work/layout.ppm")"
