#!/usr/bin/env bash
# A settings file deleted while the window is open: a change shows the message box
# "Could not get data from application settings." and writes no file.
#
#   missing_file.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
open_settings
expect_pet_controls
expect_words Scale
rm "$(config_dir)/settings.json"

read -r _ _ thumb y <<<"$(slider_under Scale)"
click_at "$thumb" "$y"
xdotool key Right
find_dialog() { xdotool search --name '^Pomi Dialog$' 2>/dev/null | head -n 1 | grep .; }
wait_for 10 find_dialog || fail "no message box titled \"Pomi Dialog\""
dialog=$(find_dialog)
wait_for 10 is_viewable "$dialog" || fail "the message box is not shown"
[[ ! -e $(config_dir)/settings.json ]] || fail "a settings file was written: $(cat "$(config_dir)/settings.json")"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: settings file missing"
