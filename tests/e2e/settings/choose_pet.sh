#!/usr/bin/env bash
# The pets card: with the README's example pet and a broken one in pets.json, the card
# lists the built-in pets (Pomi, Mochi, Fern), the example and the broken one (greyed) with
# "Add a pet"; a click on the example puts it on the desktop in Pomi's place, the choice is
# written to the settings file and a restart keeps it.
#
#   choose_pet.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"
example=$(cd "$(dirname "$0")/../../../docs/example-pet" && pwd)

e2e_begin "$1" "$2" single
mkdir -p "$(config_dir)/media"
cp "$example/media/Pip.png" "$(config_dir)/media/"
python3 - "$example/pets.json" "$(config_dir)/pets.json" <<'PY'
import json, sys
pets = json.load(open(sys.argv[1]))
broken = dict(pets["app"][0], name="Kestrel", imageSrc="media/Kestrel.png")
pets["app"].append(broken)
json.dump(pets, open(sys.argv[2], "w"))
PY
cp "$(config_dir)/pets.json" "$e2e_work/pets-before.json"

# Pet-coloured pixels on the screen below the settings window (or anywhere before it opens).
pet_pixels() {
  import -window root -depth 8 ppm:- 2>/dev/null |
    python3 "$settings_here/pet_colour.py" "$1" "0 ${2:-0} 1920 1040"  # above the panel and its orange tray icon
}
shows_pet() { (($(pet_pixels "$1" "${2:-0}") > 300)); }
hides_pet() { ! shows_pet "$@"; }
below_settings() { echo $((settings_y + 460)); }

start_pomi
wait_for_overlay
wait_for 20 shows_pet orange || fail "Pomi never appeared on the desktop"
wait_for_log "Pet \"Kestrel\" is not offered: cannot read $(config_dir)/media/Kestrel.png: No such file or directory"
expect_eq "log lines about Kestrel, for two windows" 1 "$(grep -c 'Pet "Kestrel" is not offered' "$(log_file)")"

open_settings
scroll_to_pets_card
expect_words Pomi Active Mochi Fern
scroll_pet_cells
expect_words Kestrel "Add a pet"
settings_shot pets-card
# Kestrel's cell holds its whole reason, wrapped: a notch back up shows Pip whole.
pip_in_view() { xdotool click 4 && sleep 0.3 && shows_words Pip; }
wait_for 10 pip_in_view || fail "the wheel never brought Pip's cell into view; read: $(settings_text)"
if [[ -n ${POMI_SCREENSHOT_DIR:-} ]]; then cp "$e2e_work/pets-card.png" "$POMI_SCREENSHOT_DIR/"; fi

click_word Pip 150 650
wait_for 20 shows_pet blue "$(below_settings)" ||
  fail "after a click on \"Pip\" the desktop shows no blue pet below the settings window"
wait_for 10 hides_pet orange "$(below_settings)" ||
  fail "Pomi is still on the desktop beside Pip"
wait_for 10 setting_is selectedPetName '"Pip"' || fail "selectedPetName is $(setting selectedPetName)"
cmp -s "$(config_dir)/pets.json" "$e2e_work/pets-before.json" || fail "pets.json was rewritten"

end_process "$pomi_pid"
pomi_pid=""
start_pomi
wait_for_overlay
wait_for 20 shows_pet blue || fail "after a restart the desktop shows no blue pet"
(($(pet_pixels orange) < 300)) || fail "after a restart Pomi is back instead of Pip"
echo "PASS: choose a pet"
