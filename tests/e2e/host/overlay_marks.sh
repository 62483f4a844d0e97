#!/usr/bin/env bash
# The overlay keeps its marks for pagers and taskbars (above, no taskbar or pager entry,
# on every desktop) after "Hide Pet" and "Show Pet" from the tray. Window managers drop
# the states of a window they manage when it is unmapped, and the toolkit restores only
# "above" when it maps it; a window they do not manage keeps what its program wrote.
#
#   overlay_marks.sh <pomi> <headless-desktop.sh> <openbox|icewm>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single "$3"

marks() { xprop -id "$overlay" _NET_WM_STATE _NET_WM_DESKTOP 2>/dev/null; }
# "On every desktop" is read from _NET_WM_DESKTOP: Openbox keeps it there without a sticky state.
has_marks() {
  local seen
  seen=$(marks)
  [[ $seen == *_NET_WM_STATE_ABOVE* && $seen == *_NET_WM_STATE_SKIP_TASKBAR* &&
    $seen == *_NET_WM_STATE_SKIP_PAGER* && $seen == *"_NET_WM_DESKTOP(CARDINAL) = 4294967295"* ]]
}
expect_marks() {
  wait_for 10 has_marks || fail "$1: the overlay lacks its marks; xprop shows: $(marks | tr '\n' ' ')"
}

start_pomi
wait_for_overlay
expect_marks "at start"

for round in 1 2; do
  open_tray_menu
  choose_menu_item 1
  wait_for 10 is_unmapped "$overlay" ||
    fail "\"Hide Pet\" ($round): expected the overlay unmapped, saw $(map_state "$overlay")"
  open_tray_menu
  choose_menu_item 1
  wait_for 10 is_viewable "$overlay" ||
    fail "\"Show Pet\" ($round): expected the overlay mapped, saw $(map_state "$overlay")"
  expect_marks "after \"Hide Pet\" and \"Show Pet\" ($round)"
done
echo "PASS: the overlay keeps its marks through hide and show on $3"
