# shellcheck shell=bash
# Helpers of the settings window's end-to-end tests: the host's helpers, and the settings
# window read from the screen and worked with the pointer and the keyboard.
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../host/lib.sh"
settings_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly settings_here
readonly ocr_factor=3

settings=""
settings_x=0
settings_y=0

# The value of one key of the settings file's "app" record, as compact JSON.
setting() {
  python3 -c 'import json,sys; print(json.dumps(json.load(open(sys.argv[1]))["app"][sys.argv[2]], separators=(",", ":")))' \
    "$(config_dir)/settings.json" "$1"
}
# Compared as JSON values, so 2 and 2.0 are the same number.
setting_is() {
  python3 -c 'import json,sys; sys.exit(json.load(open(sys.argv[1]))["app"][sys.argv[2]] != json.loads(sys.argv[3]))' \
    "$(config_dir)/settings.json" "$1" "$2" 2>/dev/null
}

# The whole "app" record without one key, to see that the others stayed.
settings_without() {
  python3 -c 'import json,sys; a=json.load(open(sys.argv[1]))["app"]; a.pop(sys.argv[2]); print(json.dumps(a, sort_keys=True))' \
    "$(config_dir)/settings.json" "$1"
}

# Opens the settings window from the tray ("Open Settings") and waits until it is mapped
# and drawn (the navigation column's colour at its bottom left).
open_settings() {
  open_tray_menu
  choose_menu_item 2
  wait_for 10 find_settings_window || fail "no window titled \"Pomi Settings\" after \"Open Settings\""
  settings=$(find_settings_window)
  wait_for 10 is_viewable "$settings" || fail "settings window: expected IsViewable, saw $(map_state "$settings")"
  read -r settings_x settings_y _ _ <<<"$(geometry "$settings")"
  wait_for 10 settings_pixel_is 4 440 1a1a1c || fail "the settings window was not drawn: $(settings_pixel 4 440) at (4,440)"
}

# The pet page opens at its top with its controls card in view, whatever the number of
# pets: no turn of the wheel is needed to reach "Pet enabled" and "Scale".
expect_pet_controls() {
  expect_words "Pet enabled" Scale
}

# The pets card lies below the controls: the wheel over the page scrolls down to it (again
# while the page is still being laid out; past its end is harmless), then the wheel over
# the cells scrolls them within their card.
scrolled_to_pets_card() {
  xdotool mousemove "$((settings_x + 400))" "$((settings_y + 120))" click --repeat 6 5
  shows_words Pets Active
}
scroll_to_pets_card() {
  wait_for 20 scrolled_to_pets_card ||
    fail "the wheel never brought the pets card into the settings window; read: $(settings_text)"
}
scroll_pet_cells() {
  local at x y
  at=$(word_centre Active 150 650)
  [[ -n $at ]] || fail "no pet cells to scroll on the settings window; read: $(settings_text)"
  read -r x y <<<"$at"
  xdotool mousemove "$((settings_x + x))" "$((settings_y + y))" click --repeat 4 5
}

# The colour of a pixel of the settings window as rrggbb.
settings_pixel() {
  import -window root -crop "1x1+$((settings_x + $1))+$((settings_y + $2))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/p' | tr 'A-F' 'a-f'
}
settings_pixel_is() { [[ $(settings_pixel "$1" "$2") == "$3" ]]; }

# A picture of the settings window, kept as <name>.png in the test's folder.
settings_shot() {
  import -window root -crop "650x450+$settings_x+$settings_y" +repage "$e2e_work/$1.png"
}

# The words on the settings window now, one per line: "text left top width height" in
# window pixels. Light text on dark is turned black on white and enlarged for tesseract;
# the threshold keeps the dimmed cells of pets that cannot be shown readable.
settings_words() {
  settings_shot words
  convert "$e2e_work/words.png" -colorspace gray -negate -resize "$((ocr_factor * 100))%" -threshold 70% "$e2e_work/words-big.png"
  tesseract "$e2e_work/words-big.png" - --psm 11 tsv 2>/dev/null | python3 "$settings_here/screen.py" words - "$ocr_factor"
}

# All words on the window now, on one line.
settings_text() { settings_words | cut -d' ' -f1 | paste -sd ' '; }

# True when the window shows every given word (a word may be a phrase: its words in order).
shows_words() {
  local text phrase
  text=" $(settings_text) "
  for phrase in "$@"; do
    [[ $text == *" $phrase "* ]] || return 1
  done
}

expect_words() {
  wait_for 10 shows_words "$@" || fail "expected the words \"$*\" on the settings window; read: $(settings_text)"
}

# Where a word is, as "x y" (its centre, in window pixels); the first match, or the one
# inside the columns <x0>..<x1> when given.
word_centre() {
  settings_words | awk -v word="$1" -v x0="${2:-0}" -v x1="${3:-650}" '
    $1 == word && $2 >= x0 && $2 < x1 { print int($2 + $4 / 2), int($3 + $5 / 2); exit }'
}

# Clicks the word on the settings window, as a person would.
click_word() {
  local at x y
  at=$(word_centre "$@")
  [[ -n $at ]] || fail "no \"$1\" to click on the settings window; read: $(settings_text)"
  read -r x y <<<"$at"
  click_at "$x" "$y"
}

click_at() {
  xdotool mousemove "$((settings_x + $1))" "$((settings_y + $2))" click 1
}

# Chooses a page by its navigation button and waits for its header.
choose_page() {
  click_word "$1" 0 144
  wait_for 10 header_is "$1" || fail "after a click on \"$1\" the header shows \"$(header_word)\""
}
header_word() { settings_words | awk '$2 >= 150 && $3 < 40 { print $1; exit }'; }
header_is() { [[ $(header_word) == "$1" ]]; }

# The slider below a label word (say "Scale"), as "left right thumb y" in window pixels.
slider_under() {
  local at x y
  at=$(word_centre "$1" 150 650)
  [[ -n $at ]] || fail "no slider label \"$1\" on the settings window; read: $(settings_text)"
  read -r x y <<<"$at"
  import -window root -crop "650x450+$settings_x+$settings_y" +repage -depth 8 ppm:- |
    python3 "$settings_here/screen.py" slider "$((y + 10))" "$((y + 50))"
}

# The x of a slider value on a track from <left> to <right> of the range <min>..<max>.
slider_x() {
  python3 -c 'import sys; v,lo,hi,l,r=map(float,sys.argv[1:]); print(round(l + (v-lo)/(hi-lo)*(r-l)))' "$@"
}
