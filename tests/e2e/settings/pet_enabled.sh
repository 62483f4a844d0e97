#!/usr/bin/env bash
# "Pet enabled" shows whether the pet is on screen: checked at start since the pet shows;
# off hides the overlay; the tray's "Show Pet" shows it again and checks the switch; the
# tray's "Hide Pet" unchecks it; on shows the overlay again.
#
#   pet_enabled.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
open_settings
expect_pet_controls

# A point of the switch's track that the knob never covers: the middle of its top strip.
read -r _ row_y <<<"$(word_centre enabled 150 650)"
switch_x=$((650 - 20 - 16 - 3 - 18))
track_y=$((row_y - 8))
switch_is() { settings_pixel_is "$switch_x" "$track_y" "$1"; }
readonly off_track=2c2e33 on_track=71717a
wait_for 10 switch_is "$on_track" || fail "\"Pet enabled\" should start on, as the pet shows; its track is $(settings_pixel "$switch_x" "$track_y")"

click_at "$switch_x" "$row_y"
wait_for 10 is_unmapped "$overlay" || fail "\"Pet enabled\" off: expected the overlay unmapped, saw $(map_state "$overlay")"
wait_for 10 switch_is "$off_track" || fail "after switching off, the track is $(settings_pixel "$switch_x" "$track_y")"

# The tray shows and hides the pet; the switch follows.
open_tray_menu
choose_menu_item 1
wait_for 10 is_viewable "$overlay" || fail "the tray's \"Show Pet\" did not map the overlay"
wait_for 10 switch_is "$on_track" || fail "after the tray showed the pet, the track is $(settings_pixel "$switch_x" "$track_y")"
open_tray_menu
choose_menu_item 1
wait_for 10 is_unmapped "$overlay" || fail "the tray's \"Hide Pet\" did not unmap the overlay"
wait_for 10 switch_is "$off_track" || fail "after the tray hid the pet, the track is $(settings_pixel "$switch_x" "$track_y")"

click_at "$switch_x" "$row_y"
wait_for 10 find_overlay || fail "\"Pet enabled\" on: no overlay window"
overlay=$(find_overlay)
wait_for 10 is_viewable "$overlay" || fail "\"Pet enabled\" on: expected the overlay mapped, saw $(map_state "$overlay")"
wait_for 10 switch_is "$on_track" || fail "after switching on again, the track is $(settings_pixel "$switch_x" "$track_y")"
echo "PASS: pet enabled"
