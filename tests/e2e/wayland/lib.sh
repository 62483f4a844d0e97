# Helpers of the end-to-end tests on Wayland: the pet's and host's helpers (see
# tests/e2e/pet/lib.sh and tests/e2e/host/lib.sh), with the desktop a headless sway
# (scripts/headless-sway.sh) instead of X. Source only this file.
#
# A test calls wl_begin with pomi's path, the sway script, the folder of the test tools
# and the layout. It gets the host's temporary folder ($e2e_work) with HOME and the XDG
# folders, a sway of its own whose sockets live in a runtime folder inside that folder,
# and the host's trap, which ends pomi, the helpers and the desktop by process id.
# On failure the folder is kept, with a screenshot of the whole layout in it.
#
# Besides the host's helpers (wait_for, expect_eq, end_process, log_has, wait_for_log,
# pomi_exit_code, write_settings, pet_drawn, pet_stands_within...):
#   wl_begin <pomi|-> <headless-sway.sh> <tools-dir> <single|dual> [panel|none]
#                              the test's folder and its sway, with WAYLAND_DISPLAY,
#                              XDG_RUNTIME_DIR and SWAYSOCK exported and DISPLAY unset
#   wl_outputs                 the layout, "name x y width height" a line
#   start_pomi [args]          pomi on the sway, choosing its window system itself
#   wl_run <cmd...>            runs a command against the sway, in the foreground
#   wl_spawn <name> <cmd...>   the same in the background, output in $e2e_work/<name>.out,
#                              ended with the test; its id in $last_helper_pid
#   screenshot <file.png|file.ppm|->   the whole layout (grim; "-" writes a PPM to stdout)
#   pixel_at X Y               the colour there as RRGGBB (layout coordinates)
#   colours_in "x0 y0 x1 y1"   the colours in that part of the layout, most seen first
#   pet_box                    Pomi on the screen as pet_box.py says, within $pet_area
#   wl_pointer_do <steps...>   moves and clicks (see tools/pomi_wl_pointer.c)
#   wl_keyboard_do <keys...>   presses keys (see tools/pomi_wl_keyboard.c)
#   start_click_box            a window beneath that records clicks, tiled over the
#                              focused workspace; waits until it is shown at its size;
#                              its id in $click_box_pid, its log in $e2e_work/clicks.log
#   click_box_rect             where sway put it: "x y width height"
#   clicks_recorded            how many presses it received; clicks_more_than N
#   click_box_has <line>       its log has that line, e.g. "press left 10 20"
#   click_box_focused          it holds the keyboard focus (its last focus line is "in")
#   sway_windows               sway's windows, "app_id x y width height focused|- title"
#   read_pet                   Pomi's box and centre from a screenshot ($pet_left...$pet_cy)
#   open_pet_menu, choose_pet_menu_item N, menu_shows, menu_gone
#                              Pomi's own menu, opened by a right click on it
#
# Clicks reach the programs in order: to show that a click did not reach the click box,
# click the box elsewhere after it and wait for that click; then count.
# The pointer is drawn into screenshots (sway draws it in software): look beside it.
# Adding a keyboard moves the keyboard focus out and back in on the focused window, so
# wl_keyboard_do makes a "focus out" and "focus in" in the click box's log.

# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../pet/lib.sh"
wl_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly wl_here

wl_tools=""
wl_state=""
click_box_pid=""

wayland_failure_notes() {
  screenshot "$e2e_work/failure.png" 2>/dev/null && echo "screenshot: $e2e_work/failure.png"
  echo "--- windows"
  sway_windows || true
  if [[ -f $e2e_work/clicks.log ]]; then
    echo "--- last lines of the click box's log"
    tail -n 10 "$e2e_work/clicks.log"
  fi
}

# wl_begin <pomi|-> <headless-sway.sh> <tools-dir> <single|dual> [panel|none]
wl_begin() {
  pomi_bin=$1
  e2e_desktop_script=$2
  wl_tools=$3
  local layout=$4 panel=${5:-none}
  e2e_work=$(mktemp -d /tmp/pomi-e2e-XXXXXX)
  trap e2e_cleanup EXIT
  mkdir -p "$e2e_work/home" "$e2e_work/config" "$e2e_work/data" "$e2e_work/cache"
  wl_state=$e2e_work/desktop
  e2e_window_system=wayland

  POMI_WL_TOOLS=$wl_tools bash "$e2e_desktop_script" start "$wl_state" "$layout" "$panel" \
    2>"$e2e_work/desktop-start.err" ||
    fail "the headless sway did not start: $(cat "$e2e_work/desktop-start.err")"
  e2e_desktop_started=1
  # Nothing of this test reaches an X server by mistake.
  unset DISPLAY
  export WAYLAND_DISPLAY XDG_RUNTIME_DIR SWAYSOCK
  WAYLAND_DISPLAY=$(cat "$wl_state/wayland-display")
  XDG_RUNTIME_DIR=$(cat "$wl_state/runtime-dir")
  SWAYSOCK=$(cat "$wl_state/swaysock")
}

# The layout, one "name x y width height" a line.
wl_outputs() { cat "$wl_state/outputs"; }

wl_run() {
  QT_QPA_PLATFORM=wayland "$@"
}

wl_spawn() {
  local name=$1
  shift
  QT_QPA_PLATFORM=wayland "$@" </dev/null >>"$e2e_work/$name.out" 2>&1 &
  last_helper_pid=$!
  e2e_helper_pids+=("$last_helper_pid")
}

# Starts pomi with the test's own HOME and XDG folders; arguments are passed on. Its
# runtime folder is the desktop's, which belongs to this test alone. Pomi chooses Qt's
# window system itself, as it does for a user who set none.
wayland_start_pomi() {
  HOME="$e2e_work/home" XDG_CONFIG_HOME="$e2e_work/config" XDG_DATA_HOME="$e2e_work/data" \
    XDG_CACHE_HOME="$e2e_work/cache" \
    env -u QT_QPA_PLATFORM "$pomi_bin" "$@" >>"$e2e_work/pomi.out" 2>&1 &
  pomi_pid=$!
}

wayland_screenshot() {
  case $1 in
    -) grim -t ppm - ;;
    *.ppm) grim -t ppm "$1" ;;
    *.png) grim -t png "$1" ;;
    *) fail "screenshot: the file must end in .png or .ppm: $1" ;;
  esac
}

pixel_at() {
  grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n' | tr a-f A-F
}

colours_in() {
  screenshot - | python3 "$wl_here/colours.py" "$1"
}

wl_pointer_do() {
  "$wl_tools/pomi_wl_pointer" "$@" || fail "the pointer could not do: $*"
}

wl_keyboard_do() {
  "$wl_tools/pomi_wl_keyboard" "$@" || fail "the keyboard could not press: $*"
}

# sway's windows (its tree's views), "app_id x y width height focused|- title" a line;
# "-" stands for a missing app_id.
sway_windows() {
  swaymsg -r -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("type") in ("con", "floating_con") and not node.get("nodes") and node.get("pid"):
        r = node["rect"]
        print(node.get("app_id") or "-", r["x"], r["y"], r["width"], r["height"],
              "focused" if node.get("focused") else "-", node.get("name") or "")
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}

click_box_rect() {
  sway_windows | awk '$1 == "pomi-click-box" { print $2, $3, $4, $5; exit }'
}

# Shown: sway has placed it, and its latest buffer has the size sway gave it.
click_box_shown() {
  local x y width height
  read -r x y width height <<<"$(click_box_rect)"
  [[ -n $height ]] &&
    [[ $(grep '^size ' "$e2e_work/clicks.log" | tail -n 1) == "size $width $height" ]]
}

start_click_box() {
  : >"$e2e_work/clicks.log"
  wl_spawn click-box "$wl_tools/pomi_wl_clicks" "$e2e_work/clicks.log"
  click_box_pid=$last_helper_pid
  wait_for 30 click_box_shown ||
    fail "the click box was not shown at its size (sway has it at \"$(click_box_rect)\")"
}

clicks_recorded() { grep -c '^press ' "$e2e_work/clicks.log" 2>/dev/null || true; }
clicks_more_than() { (($(clicks_recorded) > $1)); }
click_box_has() { grep -qxF -- "$1" "$e2e_work/clicks.log"; }
click_box_focused() { [[ $(grep '^focus ' "$e2e_work/clicks.log" | tail -n 1) == "focus in" ]]; }

# Pomi's box now as "left top right bottom", with its centre in $pet_cx and $pet_cy, in
# the screenshot $e2e_work/look.ppm (look_at_screen); fails when it is not drawn.
read_pet() {
  pet_seen_at=$EPOCHREALTIME
  look_at_screen || return 1
  pet=$(python3 "$pet_here/pet_box.py" ${pet_area:+"$pet_area"} <"$e2e_work/look.ppm")
  [[ $pet != none ]] || return 1
  read -r pet_left pet_top pet_right pet_bottom _ _ <<<"$pet"
  pet_cx=$(((pet_left + pet_right) / 2))
  pet_cy=$(((pet_top + pet_bottom) / 2))
}

# As read_pet, with $pet_cx where a walking pet has got to by the end: two looks tell its
# speed.
aim_at_pet() {
  local first_x first_at
  read_pet || return 1
  first_x=$pet_cx first_at=$pet_seen_at
  read_pet || return 1
  pet_cx=$(x_by_now "$first_x" "$first_at" "$pet_cx" "$pet_seen_at")
}

# --- the pet's own menu: a small dark box 128 px above the pointer, 24 px per item ---
menu_shows() { [[ $(pixel_at $((menu_x + 8)) $((menu_y + 4))) == 1A1B1E ]]; }
menu_gone() { ! menu_shows; }
# The menu opens at the pointer, moved left where it would come closer than 130 px to the
# overlay's right edge (the desktop's).
menu_left_at() {
  local right
  right=$(wl_outputs | awk '{ if ($2 + $4 > right) right = $2 + $4 } END { print right }')
  echo $(($1 < right - 130 ? $1 : right - 130))
}
# Right-clicks Pomi; sets $menu_x and $menu_y to where the menu shows. A walking Pomi can
# turn between the looks and the click: up to three tries.
open_pet_menu() {
  local attempt
  for attempt in 1 2 3; do
    aim_at_pet || fail "no pet on the screen"
    wl_pointer_do move "$pet_cx" "$pet_cy" click right
    menu_x=$(menu_left_at "$pet_cx") menu_y=$((pet_cy - 128))
    wait_for 3 menu_shows && return 0
  done
  fail "no menu at ($menu_x,$menu_y) after three right clicks on the pet"
}
# Item <n> (1 = top) of the menu opened last; waits for the menu to close.
choose_pet_menu_item() {
  wl_pointer_do move $((menu_x + 30)) $((menu_y + 3 + ($1 - 1) * 24 + 12)) click
  wait_for 5 menu_gone || fail "the pet's menu stayed open after choosing item $1"
}
