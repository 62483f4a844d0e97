#!/usr/bin/env bash
# "Open Settings" reads the settings file each time it makes a new settings window: the
# window tells the window manager its theme ("light" or "dark", _GTK_THEME_VARIANT), and a
# damaged file (a number too large for a double, nesting far too deep) is logged and falls
# back to the dark theme. Pomi survives, and the file is left exactly as it was.
#
#   settings_file.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
settings_file="$(config_dir)/settings.json"

gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
close_settings() {
  local window
  window=$(find_settings_window) || fail "no settings window to close"
  wmctrl -i -c "$window"
  wait_for 10 gone "$window" || fail "settings window $window still exists after a polite close"
}
opened_count() { grep -c "\[Pomi::app::utils\]\[INFO\] open setting window" "$(log_file)" || true; }
has_opened() { (($(opened_count) >= $1)); }
theme_variant() { xprop -id "$1" _GTK_THEME_VARIANT 2>/dev/null; }

# The hidden settings window of the start is shown, not made anew: close it first.
open_tray_menu
choose_menu_item 2
wait_for 10 find_settings_window || fail "\"Open Settings\": no settings window"
close_settings

opened=0
# open_with <what> <file content> <expected theme variant>
open_with() {
  local what=$1 content=$2 variant=$3 window
  printf '%s' "$content" >"$settings_file"
  open_tray_menu
  choose_menu_item 2
  opened=$((opened + 1))
  wait_for 20 has_opened "$opened" || fail "$what: \"open setting window\" was not logged"
  alive "$pomi_pid" || fail "$what: pomi ended at \"Open Settings\""
  wait_for 10 find_settings_window || fail "$what: no new settings window"
  window=$(find_settings_window)
  wait_for 10 is_viewable "$window" || fail "$what: the settings window is not mapped: $(map_state "$window")"
  expect_eq "$what: the window's theme variant" "_GTK_THEME_VARIANT(UTF8_STRING) = \"$variant\"" \
    "$(theme_variant "$window")"
  [[ $(cat "$settings_file") == "$content" ]] || fail "$what: the settings file was changed"
  close_settings
}

open_with "light theme" '{"app":{"theme":"light"}}' light
open_with "dark theme" '{"app":{"theme":"dark"}}' dark
open_with "a number too large" '{"app":{"theme":"light","petScale":1e999}}' dark
wait_for_log "[Pomi::app::conf][ERROR] Error reading settings.json: "
grep -F "Error reading settings.json: " "$(log_file)" | grep -q "number overflow" ||
  fail "the error line does not name the overflow: $(grep -F 'Error reading' "$(log_file)")"
deep=$(python3 -c 'print("{\"app\":" + "[" * 100000 + "]" * 100000 + "}", end="")')
open_with "nesting 100000 deep" "$deep" dark
wait_for_log "nested deeper than 256 levels"

open_tray_menu
choose_menu_item 3
expect_eq "pomi's exit code after \"Quit\"" 0 "$(pomi_exit_code)"
echo "PASS: the settings window follows the settings file and survives damaged ones"
