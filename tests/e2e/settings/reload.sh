#!/usr/bin/env bash
# "Reload" places the overlay over the whole desktop again after it was moved away.
#
#   reload.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
wait_for 10 has_geometry "$overlay" "0 0 1920 1080" || fail "overlay placed at $(geometry "$overlay")"
open_settings
expect_words Reload

xdotool windowsize --sync "$overlay" 300 200
wait_for 10 has_geometry "$overlay" "0 0 300 200" || fail "the overlay could not be shrunk for the test: $(geometry "$overlay")"
click_word Reload 150 650
wait_for 10 has_geometry "$overlay" "0 0 1920 1080" ||
  fail "after \"Reload\" the overlay covers $(geometry "$overlay"), expected 0 0 1920 1080"
echo "PASS: reload"
