# Helpers of the tests that touch Pomi with the real pointer: where the pointer lands, a
# window of the test's own beneath the overlay that records clicks, and Pomi's menu.
# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

# The top-level window that X finds under the pointer (input shapes count), as a number.
under_pointer() { python3 "$e2e_here/under_pointer.py" 2>/dev/null; }

# The overlay's frame, when the window manager framed it.
overlay_frame() {
  xwininfo -id "$overlay" -children 2>/dev/null |
    sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\) .*/\1/p' | grep -v root || true
}

# The overlay takes the mouse at the pointer: the cursor poll has switched click-through off.
overlay_takes_pointer() {
  local under frame
  under=$(under_pointer)
  [[ -n $under ]] || return 1
  frame=$(overlay_frame)
  ((under == overlay)) || { [[ -n $frame ]] && ((under == frame)); }
}
overlay_lets_pointer_through() { ! overlay_takes_pointer; }

# Pomi's box now as "left top right bottom count feet"; fails when it is not drawn.
# $pet_seen_at is when the screenshot was taken, in seconds.
read_pet() {
  pet_seen_at=$EPOCHREALTIME
  pet=$(pet_box)
  [[ $pet != none ]] || return 1
  read -r pet_left pet_top pet_right pet_bottom _ _ <<<"$pet"
  pet_cx=$(((pet_left + pet_right) / 2))
  pet_cy=$(((pet_top + pet_bottom) / 2))
}

# A window of the test's own that records the button presses it gets, beneath the
# overlay: "click_box <x> <y> <width> <height>". Sets $click_box to its id.
start_click_box() {
  xev -geometry "${3}x${4}+${1}+${2}" -event button -name pomi-click-box >"$e2e_work/clicks.txt" 2>&1 &
  e2e_helper_pids+=($!)
  wait_for 10 xdotool search --name '^pomi-click-box$' || fail "the click box never appeared"
  click_box=$(xdotool search --name '^pomi-click-box$' | head -n 1)
  wait_for 10 is_viewable "$click_box" || fail "the click box was never mapped"
}
clicks_recorded() { grep -c '^ButtonPress' "$e2e_work/clicks.txt" 2>/dev/null || true; }
clicks_more_than() { (($(clicks_recorded) > $1)); }

# Clicks 250 px above Pomi, well outside its picture, and expects the click box to get it.
click_beside_pet() {
  read_pet || fail "no pet on the screen"
  local x=$pet_cx y=$((pet_top - 250)) before
  xdotool mousemove "$x" "$y"
  wait_for 5 overlay_lets_pointer_through ||
    fail "the overlay kept taking the mouse at ($x,$y), 250 px beside the pet $pet: $(pointer_target)"
  before=$(clicks_recorded)
  xdotool click 1
  wait_for 5 clicks_more_than "$before" ||
    fail "a click at ($x,$y) beside the pet $pet never reached the window beneath: $(pointer_target)"
}

# Moves the pointer onto Pomi's fur and waits until the overlay takes the mouse there.
point_at_pet() {
  local deadline=$((SECONDS + 20)) first_x first_at
  # A walking pet has gone on by the time a screenshot is read, on a busy machine by more
  # than half its width, and where only its pixels take the mouse (without a compositor)
  # the pointer would land behind it each time: two looks tell its speed, and the pointer
  # goes where the pet is by then.
  while ((SECONDS < deadline)); do
    read_pet || fail "no pet on the screen"
    first_x=$pet_cx first_at=$pet_seen_at
    read_pet || fail "no pet on the screen"
    pet_cx=$(x_by_now "$first_x" "$first_at" "$pet_cx" "$pet_seen_at")
    xdotool mousemove "$pet_cx" "$pet_cy"
    wait_for 1 overlay_takes_pointer && return 0
  done
  fail "with the cursor on the pet $pet at ($pet_cx,$pet_cy) the overlay never took the mouse: $(pointer_target)"
}

# --- the pet's own menu: a small dark menu 128 px above the pointer, 24 px per item ---
readonly menu_height=128 item_height=24 menu_inset=3

# Right-clicks Pomi; sets $menu_x and $menu_y to where the menu must show. A walking Pomi
# can leave the pointer between the look and the click (the click then reaches the
# desktop, whose own menu Escape closes): up to three tries.
open_pet_menu() {
  local attempt
  for attempt in 1 2 3; do
    point_at_pet
    xdotool click 3
    menu_x=$(menu_left_at "$pet_cx") menu_y=$((pet_cy - menu_height))
    wait_for 3 menu_shows && return 0
    xdotool key Escape
  done
  fail "no menu at ($menu_x,$menu_y) after three right clicks on the pet, the last at ($pet_cx,$pet_cy)"
}
# The menu opens at the pointer, moved left where it would come closer than 130 px to the
# overlay's right edge (the desktop's).
menu_left_at() {
  local width
  read -r width _ <<<"$(xdotool getdisplaygeometry)"
  echo $(($1 < width - 130 ? $1 : width - 130))
}
# The menu's dark background fills its top-left corner, just inside the border.
pixel_at() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- 2>/dev/null | sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p'; }
menu_shows() { [[ $(pixel_at $((menu_x + 8)) $((menu_y + 4))) == 1A1B1E ]]; }
menu_gone() { ! menu_shows; }
# Clicks item <n> (1 = top) of the menu opened last and waits for the menu to close.
choose_pet_menu_item() {
  xdotool mousemove $((menu_x + 30)) $((menu_y + menu_inset + (${1} - 1) * item_height + item_height / 2)) click 1
  wait_for 5 menu_gone || fail "the pet's menu stayed open after choosing item $1"
}
# Lying down (wide and low) and still.
pet_asleep() {
  read_pet && ((10 * (pet_bottom - pet_top) < 6 * (pet_right - pet_left))) || return 1
  local before=$pet_left
  sleep 0.5
  read_pet && ((pet_left == before))
}
