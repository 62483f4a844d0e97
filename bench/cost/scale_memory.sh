#!/usr/bin/env bash
# What the pet's scale does to Pomi's memory, on a headless desktop with one 1920x1080
# monitor. Reports, asserts nothing: Pomi's resident memory (VmRSS, and the part of it
# that is its own heap, RssAnon) at the default scale 0.6, after the "Scale" slider was
# dragged to 3 (the largest), and after it was brought back to 0.6 a step at a time; and the
# peak (VmHWM).
#
#   scale_memory.sh <pomi>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/settings/lib.sh
source "$here/../../tests/e2e/settings/lib.sh"

e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single
write_settings '{"app":{"theme":"dark","language":"en","allowPetAboveTaskbar":false,"allowPetInteraction":true,"allowPetClimbing":false,"allowAutoStartUp":false,"allowOverridePetScale":true,"petScale":0.6,"monitorWalkSpeedMultipliers":{},"selectedPetName":"Pomi"}}'
start_pomi
wait_for_overlay
open_settings
scroll_to_pet_controls

memory() { awk '/^(VmRSS|RssAnon|VmHWM)/ { printf "%s %.1f MB  ", $1, $2 / 1024 }' "/proc/$pomi_pid/status"; }
# Drags the thumb of "Scale" to <value> and waits until Pomi has taken it in.
drag_scale_to() {
  local left right thumb y target attempt
  # The page may still move under a first drag (the pet's own changes redraw it): three tries.
  for attempt in 1 2 3; do
    read -r left right thumb y <<<"$(slider_under Scale)"
    target=$(slider_x "$1" 0.5 3 "$left" "$right")
    xdotool mousemove "$((settings_x + thumb))" "$((settings_y + y))" mousedown 1 \
      mousemove "$((settings_x + target))" "$((settings_y + y))" mouseup 1
    if wait_for 5 setting_is petScale "$1"; then
      sleep 10 # the pictures are prepared again at the new scale
      return 0
    fi
  done
  fail "petScale in settings.json: expected $1, saw $(setting petScale)"
}

sleep 5
echo "scale 0.6 at start: $(memory)"
drag_scale_to 3
echo "scale 3:            $(memory)"
# Back with the arrow keys, a step of 0.1 at a time: the large pet may now cover the slider.
xdotool key --delay 150 $(printf 'Left %.0s' $(seq 24))
wait_for 10 setting_is petScale 0.6 || fail "petScale in settings.json: expected 0.6, saw $(setting petScale)"
sleep 10
echo "back to scale 0.6:  $(memory)"
