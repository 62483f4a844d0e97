#!/usr/bin/env bash
# A scaled screen (Xft.dpi merged with xrdb before Pomi starts: 192 is 2x, 144 is 1.5x,
# 120 is 1.25x), on one 1920x1080 monitor or on two (a 1280x1024 one left of a 1920x1080
# primary): the pet stands on the floor above the panel, drawn where it is touched; a
# right click on it opens its menu there, and a click beside it reaches the window beneath.
#
#   scaled_screen.sh <pomi> <headless-desktop.sh> <single|dual> <dpi> [picom|none]
set -euo pipefail
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "$0")/touch_lib.sh"

layout=$3 dpi=$4
e2e_begin "$1" "$2" "$layout" openbox "${5:-picom}"
if [[ $layout == dual ]]; then
  pet_area="0 0 3200 1040"
  on_a_floor() { pet_stands_within 983 6 0 1280 || pet_stands_within 1039 6 1280 3200; }
else
  pet_area="0 0 1920 1040"
  on_a_floor() { pet_stands_within 1039 6 0 1920; }
fi
printf 'Xft.dpi: %s\n' "$dpi" | xrdb -merge
start_click_box 40 40 500 400
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 on_a_floor || fail "the pet never stood on a floor above the panel; last seen: $(pet_box)"

# The menu is drawn larger: its dark background fills a box above the pointer.
menu_dark_near() {
  local x=$1 y=$2
  [[ $(import -window root -crop "200x260+$((x - 100 < 0 ? 0 : x - 100))+$((y - 300 < 0 ? 0 : y - 300))" \
    -depth 8 txt:- 2>/dev/null | grep -c '#1A1B1E') -gt 2000 ]]
}
opened=0
for attempt in 1 2 3; do
  point_at_pet
  xdotool click 3
  if wait_for 3 menu_dark_near "$pet_cx" "$pet_cy"; then
    opened=1
    break
  fi
  xdotool key Escape
done
((opened)) || fail "a right click on the pet at ($pet_cx,$pet_cy) opened no menu there: $(pointer_target)"
import -window root "$e2e_work/menu-open.png"
xdotool key Escape
menu_gone_near() { ! menu_dark_near "$@"; }
wait_for 5 menu_gone_near "$pet_cx" "$pet_cy" || fail "Escape did not close the pet's menu"

# The click box is far above the floor: a click there reaches it, not the overlay.
xdotool mousemove 290 240
wait_for 5 overlay_lets_pointer_through ||
  fail "the overlay kept taking the mouse at (290,240), far from the pet: $(pointer_target)"
before=$(clicks_recorded)
xdotool click 1
wait_for 5 clicks_more_than "$before" || fail "a click at (290,240) never reached the window beneath: $(pointer_target)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: at Xft.dpi $dpi ($layout) the pet is drawn, touched and clicked past where it stands"
