#!/usr/bin/env bash
# The settings window opened from the tray, read from the screen page by page: the
# navigation, the pet page's cards and controls, the display, general and about pages.
# Closed and opened again, it starts on the pet page.
# With POMI_SCREENSHOT_DIR set, a picture of each page is kept there.
#
#   pages.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
start_pomi
wait_for_overlay
open_settings

keep_shot() {
  settings_shot "page-$1"
  if [[ -n ${POMI_SCREENSHOT_DIR:-} ]]; then
    cp "$e2e_work/page-$1.png" "$POMI_SCREENSHOT_DIR/"
  fi
}

expect_words Pomi Pet Display General About
wait_for 10 header_is Pet || fail "the window opens on the pet page; the header shows \"$(header_word)\""
# "Character" is drawn in capitals.
# The controls come first, in view as the window opens.
expect_words CHARACTER Reload "Pet enabled" Scale 0.60x Pets
keep_shot pet
# The three sample pets of a new pets.json are examples, not pets: no cell for them.
scroll_to_pets_card
expect_words Active Mochi Fern "Add a pet"
for sample in Kestrel Juniper Saffi; do
  ! shows_words "$sample" || fail "the untouched sample \"$sample\" has a cell; read: $(settings_text)"
done
keep_shot pet-cells

choose_page Display
expect_words main Primary "Walk speed" 1x
keep_shot display

choose_page General
expect_words "Launch on startup" "Climb walls" "Let me touch the pet" "Walk in front of the panel"
keep_shot general

choose_page About
expect_words Pomi "Version 0.9.1"
keep_shot about

# Closing the window ends its page; opening it again from the tray shows a fresh one.
wmctrl -i -c "$settings"
wait_for 10 bash -c "! xdotool search --name '^Pomi Settings\$' >/dev/null" || fail "the settings window did not close"
open_settings
wait_for 10 header_is Pet || fail "a reopened window shows a fresh page on \"Pet\"; the header shows \"$(header_word)\""
echo "PASS: settings window pages"
