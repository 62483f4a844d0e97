#!/usr/bin/env bash
# Pomi installed by its installer under Wine, used as a person would on one 1920x1080
# monitor: the tray icon shows in tint2; the pet stands on the floor above the panel (the
# work area Wine reports); a click beside it reaches a Win32 window beneath that counts
# clicks; a right click opens its menu, whose "Open Settings" shows the settings window;
# a scale change there lands in %APPDATA%\Pomi\settings.json and on the pet; "Launch on
# startup" writes the Run entry; a press and a slow move carries the pet; "Quit" from the
# pet's menu ends pomi.exe with code 0.
#
#   installed_pomi.sh <installer.exe> <click_counter.exe>
set -euo pipefail
# shellcheck source=tests/windows/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

readonly floor_row=1039 # the panel takes the last 40 rows
pet_area="0 760 1920 1040" # the floor: below the settings window and its pictures of pets

wine_begin single
install_pomi "$1"
start_pomi
wait_for 60 find_overlay || fail "no overlay window of pomi.exe appeared"
overlay=$(find_overlay)
wait_for 30 has_tray_icons 1 || fail "expected pomi's icon in tint2's tray, saw $(tray_icon_count)"
wait_for 30 pet_drawn || fail "no pet pixels on the screen"
wait_for 60 pet_stands_within "$floor_row" 6 0 1920 || fail "the pet never stood on the floor above the panel; last seen: $(pet_box)"
import -window root "$e2e_work/standing.png"

# A click well beside the pet reaches the window beneath the overlay.
start_click_counter "$2" 200 150 600 400
pet_area_before=$pet_area
xdotool mousemove 500 350
wait_for 10 overlay_lets_pointer_through || fail "the overlay took the mouse at (500,350), far from the pet: $(pointer_target)"
xdotool click 1
wait_for 10 clicks_above 0 || fail "a click beside the pet never reached the window beneath: $(pointer_target)"

# Carried: the pet follows a slow move of the pointer up into the air.
pet_area="0 0 1920 1040"
point_at_pet
xdotool mousedown 1
x=$pet_cx y=$pet_cy
for _ in $(seq 1 12); do
  y=$((y - 25))
  xdotool mousemove "$x" "$y" sleep 0.05
done
follows_pointer() {
  read_pet || return 1
  ((x >= pet_left - 30 && x <= pet_right + 30 && y >= pet_top - 30 && y <= pet_bottom + 30))
}
wait_for 10 follows_pointer || fail "the carried pet did not follow the pointer to ($x,$y); seen: $(pet_box)"
import -window root "$e2e_work/carried.png"
xdotool mouseup 1
wait_for 30 pet_stands_within "$floor_row" 6 0 1920 || fail "the pet let go never landed on the floor; seen: $(pet_box)"
pet_area=$pet_area_before

# The pet's menu and its "Open Settings".
settings=$(find_settings_window) || fail "no settings window exists"
read_pet || fail "no pet on the screen"
height_before=$((pet_bottom - pet_top))
open_pet_menu
import -window root "$e2e_work/pet-menu.png"
choose_pet_menu_item 4
wait_for 10 is_viewable "$settings" || fail "\"Open Settings\": the settings window is $(map_state "$settings")"
read -r settings_x settings_y _ _ <<<"$(geometry "$settings")"
wait_for 10 settings_pixel_is 4 440 1a1a1c || fail "the settings window was not drawn: $(settings_pixel 4 440) at (4,440)"
import -window root "$e2e_work/settings.png"

# The scale, dragged from 0.6 to 1.2: the file and the pet follow.
expect_pet_controls
read -r left right thumb y <<<"$(slider_under Scale)"
target=$(slider_x 1.2 0.5 3 "$left" "$right")
xdotool mousemove "$((settings_x + thumb))" "$((settings_y + y))" mousedown 1
for ((x = thumb; x <= target; x += 4)); do
  xdotool mousemove "$((settings_x + x))" "$((settings_y + y))" sleep 0.02
done
xdotool mousemove "$((settings_x + target))" "$((settings_y + y))" mouseup 1
wait_for 10 setting_is petScale 1.2 || fail "petScale in settings.json: expected 1.2, saw $(setting petScale)"
bigger() { read_pet && ((pet_bottom - pet_top > height_before * 3 / 2)); }  # twice the size
pet_area="0 0 1920 1040"
wait_for 20 bigger || fail "the pet did not grow after the scale change; was $height_before px high, seen: $(pet_box)"
import -window root "$e2e_work/scaled.png"

# "Launch on startup" writes the Run entry with the installed program and its two flags.
choose_page General
click_word Launch 150 650
run_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Run'
has_run_entry() { [[ -n $(registry_value "$run_key" Pomi) ]]; }
wait_for 20 has_run_entry || fail "\"Launch on startup\" wrote no Run entry"
expect_eq "the Run entry" "\"$installed_pomi\" --flag1 --flag2" "$(registry_value "$run_key" Pomi)"
wait_for 10 setting_is allowAutoStartUp true || fail "allowAutoStartUp: expected true, saw $(setting allowAutoStartUp)"

# "Quit" from the pet's menu ends the process, with code 0.
xdotool key --window "$settings" alt+F4 2>/dev/null || true
pet_area="0 0 1920 1040"
open_pet_menu
choose_pet_menu_item 5
expect_eq "pomi.exe's exit code after the pet menu's \"Quit\"" 0 "$(pomi_exit_code 30)"
wait_for 10 has_tray_icons 0 || fail "the tray icon stayed after \"Quit\""
echo "PASS: the installed Pomi works under Wine"
