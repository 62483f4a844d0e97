#!/usr/bin/env bash
# A settings file that cannot be replaced (immutable, so even root cannot write it): moving
# the "Scale" slider changes nothing on disk, says why on the console, and pomi lives on.
#
#   read_only_file.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
# The folder is removed at the end; the file must be writable again by then.
trap 'status=$?; chattr -i "$(config_dir)/settings.json" 2>/dev/null; (exit $status); e2e_cleanup' EXIT
start_pomi
wait_for_overlay
open_settings
expect_pet_controls
expect_words Scale 0.60x
settings_file="$(config_dir)/settings.json"
before=$(cat "$settings_file")
chattr +i "$settings_file"

read -r _ _ thumb y <<<"$(slider_under Scale)"
click_at "$thumb" "$y"
xdotool key Right Right
expect_words 0.80x
wait_for 10 grep -q 'settings not saved (petScale)' "$e2e_work/pomi.out" ||
  fail "no console line about the unsaved petScale; pomi said: $(tail -n 5 "$e2e_work/pomi.out")"
expect_eq "settings.json" "$before" "$(cat "$settings_file")"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: settings file that cannot be written"
