#!/usr/bin/env bash
# A pack dragged from a window of files (a stand-in for the file manager) and dropped on
# the pets card over X's drag-and-drop protocol is imported: the drag ends as taken, the
# log says so and the card offers the new pet.
#
#   dropped_pack.sh <pomi> <headless-desktop.sh> <pomi_test_pack> <pomi_drag_source>
set -euo pipefail
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "$0")/../settings/lib.sh"
readonly make_pack=$3 drag_source=$4

e2e_begin "$1" "$2" single
pack="$e2e_work/home/Kuro pack.zip"
mkdir -p "$e2e_work/home"
QT_QPA_PLATFORM=offscreen "$make_pack" "$pack" Kuro 2>>"$e2e_work/pomi.out" || fail "the test pack was not made"

start_pomi
wait_for_overlay
open_settings
scroll_to_pets_card

QT_QPA_PLATFORM=xcb "$drag_source" "$pack" >"$e2e_work/drag.out" 2>&1 &
e2e_helper_pids+=($!)
find_source() { xdotool search --name '^pomi-drag-source$' 2>/dev/null | head -n 1 | grep .; }
wait_for 10 find_source || fail "the drag source never appeared"
source_window=$(find_source)
wait_for 10 is_viewable "$source_window" || fail "the drag source was never mapped"
read -r source_x source_y _ _ <<<"$(geometry "$source_window")"

at=$(word_centre Pets)
[[ -n $at ]] || fail "no \"Pets\" title on the settings window; read: $(settings_text)"
read -r card_x card_y <<<"$at"
target_x=$((settings_x + card_x + 150)) target_y=$((settings_y + card_y + 40))

xdotool mousemove $((source_x + 60)) $((source_y + 40))
xdotool mousedown 1
for step in 1 2 3 4 5 6 7 8 9 10; do
  xdotool mousemove $((source_x + 60 + (target_x - source_x - 60) * step / 10)) \
    $((source_y + 40 + (target_y - source_y - 40) * step / 10))
  sleep 0.1
done
sleep 0.5
xdotool mousemove "$((target_x + 2))" "$target_y"
sleep 0.5
xdotool mouseup 1

wait_for 30 log_has 'Imported pet "Kuro"' ||
  fail "the log never said that Kuro was imported (drag: $(cat "$e2e_work/drag.out")): $(tail -n 5 "$(log_file)")"
wait_for 10 grep -qx dropped "$e2e_work/drag.out" || fail "the drag ended as: $(cat "$e2e_work/drag.out")"
scroll_pet_cells
expect_words Kuro
settings_shot dropped
echo "PASS: a pack dropped on the pets card is imported and offered"
