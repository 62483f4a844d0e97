#!/usr/bin/env bash
# Closing both windows politely leaves pomi running with its tray icon,
# and the tray still works: "Hide Pet" reports the missing overlay, "Open Settings" makes a
# new settings window, "Quit" ends the process with code 0.
#
#   close_windows.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
open_tray_menu
choose_menu_item 2
settings=$(find_settings_window) || fail "no window titled \"Pomi Settings\" exists"
wait_for 10 is_viewable "$settings" || fail "\"Open Settings\": the settings window was not mapped"

gone() { ! xwininfo -id "$1" >/dev/null 2>&1; }
# The settings window through the window manager; the overlay, which no window manager
# handles, by the message a window manager would send.
wmctrl -i -c "$settings"
wait_for 10 gone "$settings" || fail "the settings window $settings still exists after a polite close"
python3 "$e2e_here/close_politely.py" "$overlay"
wait_for 10 gone "$overlay" || fail "the overlay $overlay still exists after a polite close"
sleep 1  # a process that ends on its last window would do so right away
alive "$pomi_pid" || fail "pomi ended after both windows were closed"
expect_eq "tray icons with no window left" 1 "$(tray_icon_count)"

open_tray_menu
choose_menu_item 1
wait_for_log "[Pomi::app::tray][ERROR] Failed to toggle pet overlay visibility: Pet overlay window was not found"

open_tray_menu
choose_menu_item 2
wait_for_log "[Pomi::app::utils][INFO] open setting window"
wait_for 10 find_settings_window || fail "\"Open Settings\" after a close: no new settings window"
reopened=$(find_settings_window)
wait_for 10 is_viewable "$reopened" || fail "the new settings window is not mapped: $(map_state "$reopened")"

open_tray_menu
choose_menu_item 3
expect_eq "pomi's exit code after \"Quit\"" 0 "$(pomi_exit_code)"
echo "PASS: closing both windows keeps pomi and its tray"
