#!/usr/bin/env bash
# The tray menu on tint2, used as a person would: its items and separator, "Open Settings"
# showing the hidden settings window, "Hide Pet" hiding the overlay and becoming
# "Show Pet", and "Quit" ending pomi with code 0.
#
#   tray_menu.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
settings=$(find_settings_window) || fail "no window titled \"Pomi Settings\" exists"

# expect_menu <first item's text>: the texts in order, and the separator between the
# second and the third item.
expect_menu() {
  read_menu
  expect_eq "menu items read from the screen" "$1|Open Settings|Quit" "$(paste -sd '|' "$e2e_work/menu.txt")"
  expect_eq "bands of ink in the menu, top to bottom" "text text line text" \
    "$(paste -sd ' ' "$e2e_work/menu-rows.txt")"
}

open_tray_menu
expect_menu "Hide Pet"
choose_menu_item 2
wait_for 10 is_viewable "$settings" ||
  fail "\"Open Settings\": expected the settings window mapped, saw $(map_state "$settings")"
read -r _ _ width height <<<"$(geometry "$settings")"
expect_eq "settings window's size" "650x450" "${width}x${height}"

open_tray_menu
choose_menu_item 1
wait_for 10 is_unmapped "$overlay" ||
  fail "\"Hide Pet\": expected the overlay unmapped, saw $(map_state "$overlay")"

open_tray_menu
expect_menu "Show Pet"
choose_menu_item 3
code=$(pomi_exit_code)
expect_eq "pomi's exit code after \"Quit\"" 0 "$code"
last=$(tail -n 1 "$(log_file)")
[[ $last =~ ^\[[0-9-]{10}\]\[[0-9:]{8}\]\[Pomi::app::tray\]\[INFO\]\ Quit\ Pomi$ ]] ||
  fail "last log line: expected \"[date][time][Pomi::app::tray][INFO] Quit Pomi\", saw \"$last\""
wait_for 10 has_tray_icons 0 || fail "after \"Quit\": expected no tray icon, saw $(tray_icon_count)"
echo "PASS: tray menu"
