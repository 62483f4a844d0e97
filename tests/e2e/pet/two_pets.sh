#!/usr/bin/env bash
# Two pets of one kind on one 1920x1080 monitor, chosen in the settings file: both land on
# the floor and live apart. Each has its own menu, which now holds "Send away" after
# "Sit"; sending one away leaves the other, writes the pet left to the settings file, and
# the last pet's menu is the usual one of five items again.
#
#   two_pets.sh <pomi> <headless-desktop.sh> [compositor]
set -euo pipefail
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "$0")/touch_lib.sh"

pet_area="0 700 1920 1040"  # the floor above the panel and its orange tray icon
compositor=${3:-picom}

e2e_begin "$1" "$2" single openbox "$compositor"
write_settings '{"app":{"selectedPetName":"Pomi","chosenPetNames":["Pomi","Pomi"]}}'
start_pomi
wait_for_overlay

# The pets on the screen, one "left top right bottom" line each.
pet_boxes() {
  import -window root -depth 8 ppm:- 2>/dev/null | python3 "$pet_here/pet_boxes.py" "$pet_area"
}
pets_seen() { pet_boxes | wc -l; }
# Two pets apart, both down on the floor (their fur ends less than 60 px above the panel).
two_pets_apart() {
  local boxes
  boxes=$(pet_boxes)
  (($(wc -l <<<"$boxes") == 2)) && ! awk '$4 < 980 { found = 1 } END { exit !found }' <<<"$boxes"
}
wait_for 120 two_pets_apart || fail "never two pets apart on the floor; last seen: $(pet_boxes | tr '\n' ';')"
import -window root "$e2e_work/two-pets.png"

# The menu of whichever pet the pointer is on: six items, placed 152 px above the pointer
# (five items take 128), its background still dark 146 px down (five items end at 126).
six_item_menu_shows() {
  [[ $(pixel_at $((menu_x + 8)) $((menu_y + 4))) == 1A1B1E ]] &&
    [[ $(pixel_at $((menu_x + 8)) $((menu_y + 146))) == 1A1B1E ]]
}
open_six_item_menu() {
  local attempt
  for attempt in 1 2 3; do
    point_at_pet
    xdotool click 3
    menu_x=$(menu_left_at "$pet_cx") menu_y=$((pet_cy - 152))
    wait_for 3 six_item_menu_shows && return 0
    xdotool key Escape
  done
  fail "no menu of six items at ($menu_x,$menu_y) after three right clicks on a pet"
}
# pet_box would take both pets for one: it looks for the first alone, in the room it
# may walk in before the second.
first_pet_area() {
  local left right next
  read -r left _ right _ <<<"$(pet_boxes | head -n 1)"
  read -r next _ <<<"$(pet_boxes | tail -n 1)"
  pet_area="$((left > 100 ? left - 100 : 0)) 700 $(((right + 100) < next ? right + 100 : next)) 1040"
}
wait_for 60 two_pets_apart || fail "the two pets never stood apart"
first_pet_area
open_six_item_menu
import -window root "$e2e_work/menu-of-one-of-two.png"
pet_area="0 700 1920 1040"
choose_pet_menu_item 3  # "Send away"
one_pet() { (($(pets_seen) == 1)); }
wait_for 20 one_pet || fail "after \"Send away\" the screen shows $(pets_seen) pets"
settings_keep_one() { grep -q '"chosenPetNames":\["Pomi"\]' "$(config_dir)/settings.json"; }
wait_for 20 settings_keep_one || fail "the settings file does not keep the one pet left: $(cat "$(config_dir)/settings.json")"

# The last pet's menu has no "Send away": five items.
open_pet_menu
[[ $(pixel_at $((menu_x + 8)) $((menu_y + 140))) != 1A1B1E ]] ||
  fail "the last pet's menu is longer than five items"
xdotool key Escape
wait_for 5 menu_gone || fail "Escape did not close the last pet's menu"
echo "PASS: two pets live apart, each with its own menu, and one can be sent away"
