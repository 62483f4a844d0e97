#!/usr/bin/env bash
# Dragging the "Scale" slider from 0.6 to 1.2 with the pointer: every step on the way is
# logged and written, the file ends with 1.2 and every other key as it was, and the pet on
# the desktop is drawn twice as large.
#
#   scale_drag.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "$0")/../pet/lib.sh"

# The floor, above the panel and its orange tray icon, below the settings window and its
# pictures of pets.
pet_area="0 800 1920 1040"
fur() { local box; box=$(pet_box) && [[ $box != none ]] && echo "$box" | cut -d' ' -f5; }
# Twice the scale is four times the fur; a pose of more or less fur, or the top of the
# head above the area looked at, still leaves more than twice.
pet_grew() { local now; now=$(fur) && ((now > 2 * fur_before)); }

e2e_begin "$1" "$2" single
write_settings '{"app":{"theme":"dark","language":"en","allowPetAboveTaskbar":false,"allowPetInteraction":true,"allowPetClimbing":false,"allowAutoStartUp":false,"allowOverridePetScale":true,"petScale":0.6,"monitorWalkSpeedMultipliers":{"gone_4":2},"selectedPetName":"Pomi"}}'
start_pomi
wait_for_overlay
open_settings
expect_pet_controls
expect_words Scale 0.60x
wait_for 60 pet_stands_within 1039 6 0 1920 || fail "the pet never stood on the floor; last seen: $(pet_box)"
fur_before=$(fur)
others_before=$(settings_without petScale)

read -r left right thumb y <<<"$(slider_under Scale)"
expected_thumb=$(slider_x 0.6 0.5 3 "$left" "$right")
((thumb >= expected_thumb - 2 && thumb <= expected_thumb + 2)) ||
  fail "the thumb of 0.6 is at x=$thumb, expected about $expected_thumb (track $left..$right)"

# A slow drag, a few pixels at a time, as a hand moves.
target=$(slider_x 1.2 0.5 3 "$left" "$right")
xdotool mousemove "$((settings_x + thumb))" "$((settings_y + y))" mousedown 1
for ((x = thumb; x <= target; x += 3)); do
  xdotool mousemove "$((settings_x + x))" "$((settings_y + y))"
  sleep 0.02
done
xdotool mousemove "$((settings_x + target))" "$((settings_y + y))" mouseup 1

wait_for 10 setting_is petScale 1.2 || fail "petScale in settings.json: expected 1.2, saw $(setting petScale)"
expect_eq "the other keys of settings.json" "$others_before" "$(settings_without petScale)"
expect_words 1.20x
logged=$(grep -o 'Change setting, type: Change pet scale, value: [0-9.]*' "$(log_file)" | sed 's/.*value: //' | paste -sd ' ')
expect_eq "one logged change per step" "0.7 0.8 0.9 1.0 1.1 1.2" "$logged"
wait_for 30 pet_grew || fail "the pet did not grow: $fur_before fur pixels at 0.6, last seen $(pet_box)"
echo "PASS: scale slider drag"
