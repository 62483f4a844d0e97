#!/usr/bin/env bash
# A pet brought from elsewhere: a Shimeji pack of our own (46 pictures in Pip's blue, in a
# zip) chosen with "Add a pet" > "Import..." in the settings window becomes a pet offered
# in the pets card at once; a click on it puts it on the desktop in Pomi's place, where it
# walks, and sleeps when told to from its menu. pets.json keeps the pets it held.
#
#   imported_pet.sh <pomi> <headless-desktop.sh> <pomi_test_pack>
set -euo pipefail
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "$0")/touch_lib.sh"
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/../settings/lib.sh"
readonly make_pack=$3

# The imported pet is blue: every helper that finds "the pet" looks for blue fur.
pet_box() {
  import -window root -depth 8 ppm:- 2>/dev/null | python3 "$pet_here/blue_box.py" ${pet_area:+"$pet_area"}
}
pet_area="0 0 1920 1040"  # above the panel

e2e_begin "$1" "$2" single
pack="$e2e_work/home/Kuro pack.zip"
mkdir -p "$e2e_work/home"
QT_QPA_PLATFORM=offscreen "$make_pack" "$pack" Kuro 2>>"$e2e_work/pomi.out" || fail "the test pack was not made"

start_pomi
wait_for_overlay
wait_for 30 test -s "$(config_dir)/pets.json" || fail "pets.json was never written"
cp "$(config_dir)/pets.json" "$e2e_work/pets-before.json"
open_settings
scroll_to_pets_card
scroll_pet_cells
expect_words "Add a pet"

# "Add a pet" opens its menu; its first item, "Import...", the file dialog.
import_dialog() { xdotool search --name '^Import a pet$' 2>/dev/null | head -n 1 | grep .; }
choose_import() {
  click_word Add
  sleep 0.5
  xdotool key Down Return
  wait_for 5 import_dialog
}
wait_for 30 choose_import || fail "\"Add a pet\" > \"Import...\" showed no dialog titled \"Import a pet\""
dialog=$(import_dialog)
xdotool windowactivate --sync "$dialog" 2>/dev/null || xdotool windowfocus --sync "$dialog"
xdotool type --delay 20 "$pack"
xdotool key Return
wait_for 30 log_has 'Imported pet "Kuro"' || fail "the log never said that Kuro was imported: $(tail -n 5 "$(log_file)")"

python3 - "$e2e_work/pets-before.json" "$(config_dir)/pets.json" <<'PY' || fail "pets.json lost or changed a pet it held"
import json, sys
before = json.load(open(sys.argv[1]))["app"]
after = json.load(open(sys.argv[2]))["app"]
assert after[:len(before)] == before, "the pets held before are not kept"
assert [p["name"] for p in after[len(before):]] == ["Kuro"], after[len(before):]
PY

scroll_pet_cells
expect_words Kuro
settings_shot pets-card
click_word Kuro
wait_for 10 setting_is selectedPetName '"Kuro"' || fail "selectedPetName is $(setting selectedPetName)"

# The pet is on the desktop, below the settings window.
below=$((settings_y + 460))
pet_area="0 $below 1920 1040"
wait_for 30 pet_drawn || fail "after a click on \"Kuro\" the desktop shows no blue pet below the settings window"
import -window root "$e2e_work/kuro-on-desktop.png"
read_pet
start_left=$pet_left
pet_walked() {
  read_pet || return 1
  ((pet_left > start_left + 30 || pet_left < start_left - 30))
}
wait_for 120 pet_walked || fail "Kuro stayed at x=$start_left for two minutes; last seen: $(pet_box)"
read -r _ _ _ _ stand_fur _ <<<"$pet"  # walking

# Curled up and still: its sleeping picture shows a fifth less fur than its standing and
# walking ones (which differ by less than a hundredth).
kuro_asleep() {
  local fur before
  read_pet || return 1
  read -r _ _ _ _ fur _ <<<"$pet"
  ((10 * fur < 9 * stand_fur)) || return 1
  before=$pet_left
  sleep 0.5
  read_pet && ((pet_left == before))
}
open_pet_menu
choose_pet_menu_item 1
wait_for 30 kuro_asleep ||
  fail "after \"Sleep\" Kuro is not lying still (standing, it showed $stand_fur fur pixels); last seen: $(pet_box)"
import -window root "$e2e_work/kuro-asleep.png"
if [[ -n ${POMI_SCREENSHOT_DIR:-} ]]; then
  cp "$e2e_work/kuro-on-desktop.png" "$e2e_work/kuro-asleep.png" "$POMI_SCREENSHOT_DIR/"
fi
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: an imported pack is offered, chosen, walks and sleeps"
