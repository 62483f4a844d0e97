#!/usr/bin/env bash
# Pomi on one window manager, with picom or without a compositor, on one 1920x1080 monitor:
# - the overlay covers exactly the desktop, straight on the root (no frame), is listed
#   nowhere for taskbars or Alt+Tab, never takes the focus from the window that has it,
#   and stays the topmost window also after other windows are raised or opened;
# - a click beside the pet reaches the window beneath, a right click on the pet opens
#   Pomi's own menu (Escape or a click beside it close it), and the settings window
#   opened from the tray takes clicks;
# - the pet stands on the floor just above tint2's panel, where it is touched;
# - all of this again after "Hide Pet" and "Show Pet" from the tray;
# - without a compositor the root colour shows everywhere but on the pet and the panels,
#   and on openbox Pomi follows picom coming and going, never leaving the desktop black.
#
#   on_a_desktop.sh <pomi> <headless-desktop.sh> <window manager> <picom|none>
set -euo pipefail
# shellcheck source=tests/e2e/desktops/lib.sh
source "$(dirname "$0")/lib.sh"

desktop_wm=$3 desktop_compositor=$4
e2e_begin "$1" "$2" single "$desktop_wm" "$desktop_compositor"
read -r screen_w screen_h <<<"$(screen_size)"
readonly screen_w screen_h
wait_for 10 panel_top || fail "tint2's panel is not on the screen"
floor=$(($(panel_top) - 1))
readonly floor

# --- a window of the test's own that has the focus before Pomi starts ---
start_click_box 100 100 800 500
click_box_pid=${e2e_helper_pids[-1]}
focus_click_box() {
  xdotool windowactivate "$click_box" 2>/dev/null || true
  is_active "$click_box"
}
wait_for 20 focus_click_box || fail "the test's window $click_box never got the focus; active: $(active_window)"
focus_kept() {
  is_active "$click_box" ||
    fail "$1: the focus moved from the test's window $(printf '0x%x' "$click_box") to $(active_window) (overlay $(printf '0x%x' "$overlay"))"
}

start_pomi
wait_for_overlay
# Where to look for the pet: below the settings window, down to the screen's bottom edge
# so that a pet standing on the panel is seen there, left of the orange tray icon.
wait_for 20 has_tray_icons 1 || fail "expected one icon in tint2's tray, saw $(tray_icon_count)"
read -r _ tray_x _ <<<"$(tray_icons)"
pet_area="0 $((floor - 250)) $tray_x $screen_h"

# The overlay as X and the window manager see it: placed, unframed, unlisted, on top.
expect_overlay_in_place() {
  local when=$1
  wait_for 10 has_geometry "$overlay" "0 0 $screen_w $screen_h" ||
    fail "$when: the overlay covers \"$(geometry "$overlay")\" (x y width height), expected the desktop \"0 0 $screen_w $screen_h\""
  [[ -z $(parent_of "$overlay") ]] ||
    fail "$when: the overlay's parent is $(parent_of "$overlay"), a frame, not the root (override redirect: $(override_redirect "$overlay"))"
  ! listed_as_client "$overlay" ||
    fail "$when: the overlay is in the window manager's client list: $(client_list | paste -sd ' ')"
  wait_for 10 overlay_on_top ||
    fail "$when: the topmost window is $(topmost_shown), not the overlay $(printf '0x%x' "$overlay"); the root's children, bottom to top: $(shown_children | paste -sd ';')"
  # Qt rewrites the states when the overlay's click-through changes, and a window manager
  # may drop some after a show: Pomi writes its own back within a second.
  overlay_states() { xprop -id "$overlay" _NET_WM_STATE; }
  has_overlay_states() {
    local states
    states=$(overlay_states)
    [[ $states == *_NET_WM_STATE_ABOVE* && $states == *_NET_WM_STATE_SKIP_TASKBAR* &&
      $states == *_NET_WM_STATE_SKIP_PAGER* ]]
  }
  wait_for 5 has_overlay_states ||
    fail "$when: expected _NET_WM_STATE_ABOVE, _SKIP_TASKBAR and _SKIP_PAGER in the overlay's _NET_WM_STATE, saw \"$(overlay_states)\""
}
expect_overlay_in_place "at start"
focus_kept "at start"

# --- the pet on the floor of the work area, just above the panel ---
expect_pet_on_floor() {
  wait_for 30 pet_drawn || fail "$1: no pet on the screen"
  wait_for 60 pet_stands_within "$floor" 6 0 "$screen_w" ||
    fail "$1: the pet never stood on the floor, row $floor just above the panel; last seen: $(pet_box)"
}
expect_pet_on_floor "at start"
focus_kept "with the pet on the floor"

# --- an ordinary window raised and focused goes below the overlay again ---
xdotool windowactivate "$click_box" windowraise "$click_box" 2>/dev/null || true
wait_for 10 overlay_on_top ||
  fail "after the test's window was raised, the topmost window is $(topmost_shown), not the overlay $(printf '0x%x' "$overlay")"

# --- a click beside the pet reaches the window beneath ---
read -r bx by bw bh <<<"$(geometry "$click_box")"
click_x=$((bx + bw / 2)) click_y=$((by + bh / 2))
read_pet || fail "no pet on the screen"
((click_x < pet_left - 50 || click_x > pet_right + 50 || click_y < pet_top - 50 || click_y > pet_bottom + 50)) ||
  fail "the test's window lies under the pet $pet; the click beside it cannot be made"
xdotool mousemove "$click_x" "$click_y"
wait_for 5 overlay_lets_pointer_through ||
  fail "the overlay kept taking the mouse at ($click_x,$click_y), beside the pet $pet: $(pointer_target)"
before=$(clicks_recorded)
xdotool click 1
wait_for 5 clicks_more_than "$before" ||
  fail "a click at ($click_x,$click_y) beside the pet $pet never reached the window beneath: $(pointer_target)"

# --- a right click on the pet reaches Pomi, where the pet is drawn ---
open_pet_menu
xdotool key Escape
wait_for 5 menu_gone || fail "Escape did not close the pet's menu"
focus_kept "after the pet's menu"

# --- the settings window, opened from the tray, takes clicks ---
open_settings
if [[ $desktop_wm == mutter ]]; then
  # Mutter loses the first click on a window it has just shown in about half the runs
  # here; a second click, as a person would make, lands.
  click_word Display 0 144
  wait_for 5 header_is Display || choose_page Display
else
  choose_page Display
fi
wait_for 10 overlay_on_top ||
  fail "with the settings window open, the topmost window is $(topmost_shown), not the overlay $(printf '0x%x' "$overlay")"
# A minimised settings window comes back, focused, with "Open Settings" (where the window
# manager minimises windows at all: i3 does not).
wm_state() { xprop -id "$settings" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
settings_active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$settings")"; }
xdotool windowminimize "$settings" 2>/dev/null || true
if wait_for 5 bash -c "xprop -id $settings WM_STATE 2>/dev/null | grep -q Iconic"; then
  open_tray_menu
  choose_menu_item 2
  wait_for 10 bash -c "xprop -id $settings WM_STATE 2>/dev/null | grep -q Normal" ||
    fail "\"Open Settings\" left the minimised settings window $(wm_state)"
  wait_for 10 settings_active || fail "\"Open Settings\" did not give the settings window the focus: $(xprop -root _NET_ACTIVE_WINDOW)"
else
  echo "$desktop_wm does not minimise windows: the settings window stays $(wm_state)"
fi
wmctrl -i -c "$settings"
settings_closed() { ! xwininfo -id "$settings" >/dev/null 2>&1 || is_unmapped "$settings"; }
wait_for 10 settings_closed || fail "the settings window did not close"

# --- "Hide Pet" and "Show Pet" from the tray ---
open_tray_menu
choose_menu_item 1
wait_for 10 is_unmapped "$overlay" || fail "\"Hide Pet\": the overlay is $(map_state "$overlay")"
open_tray_menu
choose_menu_item 1
wait_for 10 is_viewable "$overlay" || fail "\"Show Pet\": the overlay is $(map_state "$overlay")"
expect_overlay_in_place "after \"Hide Pet\" and \"Show Pet\""
expect_pet_on_floor "after \"Hide Pet\" and \"Show Pet\""

# --- without a compositor: the bare root shows beside the pet, never black ---
if [[ $desktop_compositor == none ]]; then
  end_process "$click_box_pid"
  wait_for 10 bash -c "! xwininfo -id $click_box >/dev/null 2>&1" || fail "the test's window did not close"
  wait_for 10 root_shows_everywhere ||
    fail "without a compositor the root colour #$root_colour does not show beside the pet $pet and the panels: $root_report"
  # The panel's row just below its top edge: its own grey and its task buttons' only.
  panel_colours=$(import -window root -crop "${screen_w}x1+0+$((floor + 3))" -depth 8 txt:- 2>/dev/null |
    sed -n 's/.*#\([0-9A-F]\{6\}\).*/\1/p' | sort -u | paste -sd ' ')
  [[ -n $panel_colours ]] || fail "tint2's panel could not be read from the screen"
  for colour in $panel_colours; do
    [[ $colour == 2B2B2B || $colour == 4A4A4A ]] ||
      fail "tint2's panel is not fully drawn: its row $((floor + 3)) shows the colours $panel_colours"
  done

  if [[ $desktop_wm == openbox ]]; then
    wait_for 10 overlay_shaped || fail "without a compositor the overlay is not shaped round the pet: $(overlay_shape)"
    bash "$e2e_desktop_script" compositor "$e2e_work/desktop" start
    wait_for 10 overlay_unshaped ||
      fail "with picom started the overlay stayed shaped ($(overlay_shape)): Pomi did not switch to translucency"
    expect_overlay_in_place "with picom started later"
    wait_for 10 pet_drawn || fail "with picom started later the pet is not drawn"
    wait_for 10 root_shows_everywhere ||
      fail "with picom started later the root colour does not show beside the pet $pet: $root_report"

    # Asleep, the pet draws nothing new for long stretches: the shape that follows the
    # compositor must reach the screen by itself.
    open_pet_menu
    choose_pet_menu_item 1
    # It may lie down beside the tray icon: looked for above the panel, across the screen.
    pet_area_awake=$pet_area
    pet_area="0 $((floor - 250)) $screen_w $((floor + 1))"
    wait_for 90 pet_asleep || fail "the pet did not fall asleep after \"Sleep\"; seen: $(pet_box)"
    pet_area=$pet_area_awake
    # Until Pomi hears that the compositor went, the screen may show black.
    bash "$e2e_desktop_script" compositor "$e2e_work/desktop" stop
    wait_for 10 overlay_shaped ||
      fail "after picom ended the overlay was not shaped round the pet again: $(overlay_shape)"
    wait_for 10 root_shows_everywhere ||
      fail "after picom ended the root colour does not show beside the pet $pet: $root_report"
    expect_overlay_in_place "after picom ended"
    wait_for 10 pet_drawn || fail "after picom ended the pet is not drawn"
    ! log_has "Monitor arrangement changed" ||
      fail "a compositor that came and went was taken for a change of the monitors"
  fi
fi

# --- a click beside the pet's menu closes it, as on any desktop ---
open_pet_menu
beside_x=$((menu_x + 400))
((beside_x < screen_w - 10)) || beside_x=$((menu_x - 300))
xdotool mousemove "$beside_x" $((menu_y - 100)) click 1
wait_for 5 menu_gone || fail "a click beside the pet's menu, at ($beside_x,$((menu_y - 100))), did not close it: $(pointer_target)"

alive "$pomi_pid" || fail "pomi ended during the test"
echo "PASS: Pomi on $desktop_wm with compositor $desktop_compositor"
