#!/usr/bin/env bash
# Pictures that cannot be shown: the chosen pet's sheet is truncated (its header still
# reads) and another pet's picture is random bytes. Neither is put on the desktop: the
# built-in pet stays, each gets one log line with the reason, and both cells are greyed
# with it.
#
#   undecodable_pet.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"
example=$(cd "$(dirname "$0")/../../../docs/example-pet" && pwd)

e2e_begin "$1" "$2" single
mkdir -p "$(config_dir)/media"
size=$(stat -c %s "$example/media/Pip.png")
head -c $((size / 2)) "$example/media/Pip.png" >"$(config_dir)/media/Cut.png"
head -c 4096 /dev/urandom >"$(config_dir)/media/Noise.png"
python3 - "$example/pets.json" "$(config_dir)/pets.json" <<'PY'
import json, sys
pip = json.load(open(sys.argv[1]))["app"][0]
pets = [dict(pip, name="Cut", imageSrc="media/Cut.png"), dict(pip, name="Noise", imageSrc="media/Noise.png")]
json.dump({"app": pets}, open(sys.argv[2], "w"))
PY
write_settings '{"app":{"selectedPetName":"Cut","chosenPetNames":["Cut"]}}'

pet_pixels() {
  import -window root -depth 8 ppm:- 2>/dev/null |
    python3 "$settings_here/pet_colour.py" "$1" "0 0 1920 1040"
}
shows_pet() { (($(pet_pixels "$1") > 300)); }
lines_about() { grep -c "Pet \"$1\" is not offered" "$(log_file)" || true; }

start_pomi
wait_for_overlay
wait_for_log "Pet \"Noise\" is not offered: cannot read $(config_dir)/media/Noise.png: not a picture Pomi can read"
wait_for_log "Pet \"Cut\" is not offered: cannot read $(config_dir)/media/Cut.png"
wait_for 20 shows_pet orange || fail "the built-in pet is not on the desktop in the truncated pet's place"

open_settings
scroll_to_pets_card
scroll_pet_cells
# The greyed cells' dimmed reasons are hard for the reader of the screen: their start will do.
expect_words Cut read "Add a pet"
settings_shot cells
expect_eq "log lines about the truncated pet, for both windows" 1 "$(lines_about Cut)"
expect_eq "log lines about the pet of random bytes" 1 "$(lines_about Noise)"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: pets whose pictures cannot be decoded"
