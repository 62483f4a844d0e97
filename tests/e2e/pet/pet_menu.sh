#!/usr/bin/env bash
# Pomi's own menu on one 1920x1080 monitor. A right click on Pomi opens a small dark menu
# 128 px above the pointer with "Sleep", "Sit", "Hide Pet", "Open Settings" and "Quit"
# (read by OCR); a click beside it or Escape closes it. "Sit" stops a walking Pomi; "Open Settings" maps the settings window;
# "Hide Pet" unmaps the overlay (the tray shows it again); "Quit" ends Pomi with code 0
# and takes the tray icon with it.
#
#   pet_menu.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "$0")/touch_lib.sh"

pet_area="0 800 1920 1040"  # the floor, above the panel and its orange tray icon, below the settings window and its pictures of pets

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within 1039 6 0 1920 || fail "the pet never stood on the floor; last seen: $(pet_box)"

# The look and the labels, read from the screen.
open_pet_menu
import -window root "$e2e_work/menu-open.png"
# Inside the border, so that only the labels are read.
convert "$e2e_work/menu-open.png" -crop "116x122+$((menu_x + 2))+$((menu_y + 2))" +repage "$e2e_work/menu.png"
convert "$e2e_work/menu.png" -colorspace gray -negate -resize 400% "$e2e_work/menu-big.png"
# The menu's rounded border can be read as a stray "|" beside a label.
tesseract "$e2e_work/menu-big.png" - --psm 6 2>/dev/null |
  sed 's/|//g; s/[[:space:]]*$//; /^$/d' >"$e2e_work/menu.txt"
expect_eq "the menu's labels (OCR)" "Sleep Sit Hide Pet Open Settings Quit" \
  "$(grep -E '^[A-Za-z ]{3,}$' "$e2e_work/menu.txt" | tr '\n' ' ' | sed 's/ *$//')"
expect_eq "the menu's border, 1 px left of its text" 373A40 "$(pixel_at "$menu_x" $((menu_y + 60)))"

# A click beside the menu closes it without reaching anything.
xdotool mousemove $((menu_x + 400)) $((menu_y - 100)) click 1
wait_for 5 menu_gone || fail "a click beside the menu did not close it"

# Escape closes it as well, though the overlay never takes the keyboard focus.
open_pet_menu
xdotool key Escape
wait_for 5 menu_gone || fail "Escape did not close the pet's menu"

# "Sit" stops a walking pet where it is.
walking() {
  read_pet || return 1
  local before=$pet_left
  sleep 0.5
  read_pet && ((pet_left > before + 5 || pet_left < before - 5))
}
# A sitting pet decides again after 1 to 4 s and may walk off: two quick looks.
still() {
  read_pet || return 1
  local before=$pet_left
  sleep 0.2
  read_pet && ((pet_left == before))
}
wait_for 120 walking || fail "the pet never walked; last seen: $(pet_box)"
open_pet_menu
choose_pet_menu_item 2
wait_for 5 still || fail "after \"Sit\" the pet did not stay put; last seen: $(pet_box)"
eyes_open || fail "after \"Sit\" the pet's eyes are not open"

# "Open Settings" shows the settings window that exists, hidden, since the start.
settings=$(find_settings_window) || fail "no settings window"
is_unmapped "$settings" || fail "the settings window was mapped before \"Open Settings\""
open_pet_menu
choose_pet_menu_item 4
wait_for 10 is_viewable "$settings" || fail "\"Open Settings\": the settings window is $(map_state "$settings")"

# "Hide Pet" hides the overlay; the tray's first item shows it again.
open_pet_menu
choose_pet_menu_item 3
wait_for 10 is_unmapped "$overlay" || fail "\"Hide Pet\": the overlay is $(map_state "$overlay")"
open_tray_menu
choose_menu_item 1
wait_for 10 is_viewable "$overlay" || fail "the tray's \"Show Pet\" did not map the overlay again"
wait_for 30 pet_drawn || fail "no pet on the screen after \"Show Pet\""

open_pet_menu
choose_pet_menu_item 5
code=$(pomi_exit_code)
expect_eq "pomi's exit code after \"Quit\"" 0 "$code"
wait_for 10 has_tray_icons 0 || fail "the tray icon stayed after \"Quit\""
echo "PASS: Pomi's menu looks and acts as it should"
