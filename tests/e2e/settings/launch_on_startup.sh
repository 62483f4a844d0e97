#!/usr/bin/env bash
# "Launch on startup", clicked on, then switched off with Space: on writes the autostart file with pomi's path and
# --flag1 --flag2 and allowAutoStartUp true; off removes the file and writes false.
#
#   launch_on_startup.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
open_settings
choose_page General
expect_words "Launch on startup"
autostart="$e2e_work/config/autostart/Pomi.desktop"
[[ ! -e $autostart ]] || fail "an autostart file exists before the switch: $autostart"

click_word Launch 150 650
wait_for 10 test -f "$autostart" || fail "switching on wrote no $autostart"
exec_line=$(grep '^Exec=' "$autostart")
expect_eq "autostart Exec line" "Exec=$(realpath "$pomi_bin") --flag1 --flag2" "$exec_line"
wait_for 10 setting_is allowAutoStartUp true || fail "allowAutoStartUp: expected true, saw $(setting allowAutoStartUp)"

# The click gave the row the keyboard focus.
xdotool key space
wait_for 10 test ! -e "$autostart" || fail "switching off left $autostart"
wait_for 10 setting_is allowAutoStartUp false || fail "allowAutoStartUp: expected false, saw $(setting allowAutoStartUp)"
wait_for_log "Change setting, type: Switch auto window start up, value: false"
echo "PASS: launch on startup"
