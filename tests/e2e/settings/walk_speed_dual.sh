#!/usr/bin/env bash
# Two monitors: the display page lists "main" as "Primary" and "overlay_0" as 1280x1024,
# and moving one "Walk speed" slider writes the whole map with only that entry changed
# (the entry of a monitor that is gone stays).
#
#   walk_speed_dual.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" dual
write_settings '{"app":{"theme":"dark","language":"en","allowPetAboveTaskbar":false,"allowPetInteraction":true,"allowPetClimbing":false,"allowAutoStartUp":false,"allowOverridePetScale":true,"petScale":0.6,"monitorWalkSpeedMultipliers":{"gone_4":2,"main":1.5},"selectedPetName":"Pomi"}}'
start_pomi
wait_for_overlay
open_settings
choose_page Display
expect_words main Primary overlay_0 1280x1024 1.50x 1x

# The second monitor's slider: the one under the second "Walk speed" label.
read -r _ second_label_y <<<"$(settings_words | awk '$1 == "speed" { n++; if (n == 2) { print $2, $3; exit } }')"
[[ -n $second_label_y ]] || fail "no second \"Walk speed\" row; read: $(settings_text)"
import -window root -crop "650x450+$settings_x+$settings_y" +repage -depth 8 ppm:- >"$e2e_work/display.ppm"
read -r _ _ thumb y <<<"$(python3 "$settings_here/screen.py" slider "$((second_label_y + 10))" "$((second_label_y + 50))" <"$e2e_work/display.ppm")"
# Click the thumb (it takes focus), then three steps with the keyboard.
click_at "$thumb" "$y"
xdotool key --delay 60 Right Right Right
wait_for 10 setting_is monitorWalkSpeedMultipliers '{"gone_4":2,"main":1.5,"overlay_0":1.15}' ||
  fail "monitorWalkSpeedMultipliers: expected {\"gone_4\":2,\"main\":1.5,\"overlay_0\":1.15}, saw $(setting monitorWalkSpeedMultipliers)"
expect_words 1.15x
echo "PASS: walk speed on two monitors"
