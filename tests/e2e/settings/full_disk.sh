#!/usr/bin/env bash
# A full disk: the configuration folder on a small tmpfs filled to the brim while Pomi
# runs. Dragging the "Scale" slider saves nothing, the settings file stays byte for byte
# as it was and valid, the failure is logged once; with room again the next change saves
# the lot. Mounting needs root: without it the test says so and passes as skipped.
#
#   full_disk.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

if ((EUID != 0)); then
  echo "SKIP: mounting a small tmpfs for the configuration folder needs root"
  exit 0
fi
e2e_begin "$1" "$2" single
mkdir -p "$(config_dir)"
if ! mount -t tmpfs -o size=512k,mode=0755 tmpfs "$(config_dir)"; then
  echo "SKIP: this machine lets no tmpfs be mounted here"
  exit 0
fi
unmount_config() {
  local status=$?
  [[ -n $pomi_pid ]] && end_process "$pomi_pid"
  pomi_pid=""
  umount -l "$(config_dir)" 2>/dev/null || true
  (exit "$status")  # the cleanup reads how the test ended
  e2e_cleanup
}
trap unmount_config EXIT

write_settings '{"app":{"theme":"dark","language":"en","allowPetAboveTaskbar":false,"allowPetInteraction":true,"allowPetClimbing":false,"allowAutoStartUp":false,"allowOverridePetScale":true,"petScale":0.6,"monitorWalkSpeedMultipliers":{},"selectedPetName":"Pomi"}}'
cp "$(config_dir)/settings.json" "$e2e_work/settings.before"
start_pomi
wait_for_overlay
open_settings
expect_words Scale 0.60x

# To the brim: the filler takes every block that is left.
dd if=/dev/zero of="$(config_dir)/filler" bs=4k 2>/dev/null || true
read -r left right thumb y <<<"$(slider_under Scale)"
target=$(slider_x 1.2 0.5 3 "$left" "$right")
xdotool mousemove "$((settings_x + thumb))" "$((settings_y + y))" mousedown 1
for ((x = thumb; x <= target; x += 3)); do
  xdotool mousemove "$((settings_x + x))" "$((settings_y + y))"
  sleep 0.02
done
xdotool mousemove "$((settings_x + target))" "$((settings_y + y))" mouseup 1
last_change() { grep -o 'Change setting, type: Change pet scale, value: [0-9.]*' "$e2e_work/pomi.out" | tail -n 1 | sed 's/.*value: //'; }

not_saved() { grep -c 'settings not saved (petScale): cannot write .*settings.json: No space left on device' "$e2e_work/pomi.out" || true; }
wait_for 10 bash -c "(( \$(grep -c 'settings not saved (petScale)' '$e2e_work/pomi.out') >= 1 ))" ||
  fail "no line says the settings were not saved; output: $(tail -n 5 "$e2e_work/pomi.out")"
sleep_until=$((SECONDS + 2))
while ((SECONDS < sleep_until)); do sleep 0.2; done
expect_eq "lines saying the save failed, for a whole drag" 1 "$(not_saved)"
cmp -s "$e2e_work/settings.before" "$(config_dir)/settings.json" ||
  fail "settings.json changed on a full disk: \"$(cat "$(config_dir)/settings.json")\""
python3 -c 'import json,sys; json.load(open(sys.argv[1]))' "$(config_dir)/settings.json" ||
  fail "settings.json is no longer valid JSON"
[[ -z $(find "$(config_dir)" -name 'settings.json.*') ]] || fail "a half-written file stayed behind: $(ls "$(config_dir)")"

dragged_to=$(last_change)
[[ -n $dragged_to ]] || fail "the drag changed no setting"

# Room again: the next change (a step with the keyboard) is saved.
rm "$(config_dir)/filler"
xdotool key Right
wait_for 10 bash -c "[[ \$(grep -o 'Change setting, type: Change pet scale, value: [0-9.]*' '$e2e_work/pomi.out' | tail -n 1 | sed 's/.*value: //') != '$dragged_to' ]]" ||
  fail "the key changed no setting after the drag to $dragged_to"
stepped_to=$(last_change)
wait_for 10 setting_is petScale "$stepped_to" || fail "with room again petScale is $(setting petScale), expected $stepped_to"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: a full disk leaves the settings file as it was"
