#!/usr/bin/env bash
# A panel that comes after Pomi, as at login: Pomi starts on a 1920x1080 monitor without a
# panel and stands on its bottom edge; tint2 starts five seconds later with its 40 px panel
# at the bottom, and the pet ends on the floor just above it. The work-area change is
# logged once.
#
#   panel_after_pomi.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
# The desktop's own tint2 goes: the panel comes only after Pomi.
tint2_pid=$(awk '$2 == "tint2" { print $1 }' "$e2e_work/desktop/pids")
[[ -n $tint2_pid ]] || fail "the headless desktop started no tint2"
end_process "$tint2_pid"
no_work_area_taken() { xprop -root _NET_WORKAREA | grep -q '0, 0, 1920, 1080'; }
wait_for 10 no_work_area_taken || fail "the work area still leaves room for a panel: $(xprop -root _NET_WORKAREA)"

start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within 1079 6 0 1920 ||
  fail "without a panel the pet never stood on the bottom edge; last seen: $(pet_box)"
grep -q "taskbar=0px" "$(log_file)" || fail "Pomi did not start without a panel"
read -r _ top _ _ _ feet <<<"$pet"
pet_height=$((feet - top))

sleep 5
tint2 -c "$e2e_work/desktop/tint2rc" >"$e2e_work/tint2.out" 2>&1 &
e2e_helper_pids+=($!)
pet_area="0 0 1920 1040" # above the panel, which tint2 draws
# Seen whole above the panel: the part of a pet left standing behind the panel, cut off
# at the panel's edge, would seem to stand on it too.
stands_whole_above_panel() {
  pet_stands_within 1039 6 0 1920 || return 1
  read -r _ top _ _ _ feet <<<"$pet"
  ((feet - top >= pet_height - 4))
}
wait_for 60 stands_whole_above_panel ||
  fail "after tint2 came the pet never stood on the floor above it; last seen: $(pet_box), $pet_height high before"
expect_eq "work-area changes logged" 1 "$(grep -c 'Work area changed' "$(log_file)")"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: a panel that comes after Pomi: the pet ends on the floor above it"
