#!/usr/bin/env bash
# Two monitors: a 1280x1024 one left of a 1920x1080 primary, each with a 40 px panel.
# Pomi lands on the floor of one of them. Then the left monitor is switched off while
# Pomi runs: the overlay is placed again, the scene is rebuilt, and Pomi lands on the
# primary, the monitor that is left.
#
#   two_monitors.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "$0")/lib.sh"

pet_area="0 0 3200 1040"

e2e_begin "$1" "$2" dual
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"

on_either_floor() {
  pet_stands_within 983 6 0 1280 || pet_stands_within 1039 6 1280 3200
}
wait_for 60 on_either_floor || fail "the pet never stood on a floor of either monitor; last seen: $(pet_box)"

xrandr --output DUMMY1 --off
wait_for_log "Monitor arrangement changed"
# Switching the left monitor off may also shrink the screen, moving the primary to x = 0.
primary_x() { xrandr --query | sed -n 's/^DUMMY0 connected primary [0-9]*x[0-9]*+\([0-9]*\)+.*/\1/p'; }
on_the_primary() {
  local x
  x=$(primary_x)
  [[ -n $x ]] && pet_stands_within 1039 6 "$x" $((x + 1920))
}
wait_for 60 on_the_primary || fail "after the left monitor went, the pet never stood on the primary; last seen: $(pet_box)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: Pomi lands on a monitor that exists"
