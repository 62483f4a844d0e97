#!/usr/bin/env bash
# "Launch on startup", clicked on, then switched off with Space: on writes a valid autostart file with pomi's
# resolved path (pomi is started through a link here), --flag1 --flag2 and pomi's icon, and allowAutoStartUp true;
# off removes the file and writes false.
#
#   launch_on_startup.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
real_pomi=$(realpath "$pomi_bin")
ln -s "$real_pomi" "$e2e_work/pomi-link"
pomi_bin=$e2e_work/pomi-link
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
expect_eq "autostart Exec line" "Exec=$real_pomi --flag1 --flag2" "$exec_line"
expect_eq "autostart Icon line" "Icon=pomi" "$(grep '^Icon=' "$autostart")"
expect_eq "autostart enabled for GNOME" "X-GNOME-Autostart-enabled=true" "$(grep '^X-GNOME-Autostart-enabled=' "$autostart")"
desktop-file-validate "$autostart" || fail "desktop-file-validate rejects $autostart: $(cat "$autostart")"
wait_for 10 setting_is allowAutoStartUp true || fail "allowAutoStartUp: expected true, saw $(setting allowAutoStartUp)"

# The click gave the row the keyboard focus.
xdotool key space
wait_for 10 test ! -e "$autostart" || fail "switching off left $autostart"
wait_for 10 setting_is allowAutoStartUp false || fail "allowAutoStartUp: expected false, saw $(setting allowAutoStartUp)"
wait_for_log "Change setting, type: Switch auto window start up, value: false"
echo "PASS: launch on startup"
