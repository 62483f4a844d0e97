#!/usr/bin/env bash
# A first start on a desktop with one monitor and no configuration folder: the default
# files with their exact bytes and log lines, the pet overlay over the whole desktop and
# click-through, the settings window created but not shown, and the tray icon. Any further
# arguments are passed to pomi, which must behave the same whatever they are.
#
#   first_start.sh <pomi> <headless-desktop.sh> [pomi arguments...]
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/lib.sh"

e2e_begin "$1" "$2" single
shift 2
readonly expected_dir="$e2e_here/expected"
readonly desktop_geometry="0 0 1920 1080"

[[ ! -e $(config_dir) ]] || fail "the configuration folder exists before the first start"
start_pomi "$@"

# --- default files ---
wait_for_log "Create default config file: pets.json"
for name in settings.json pets.json; do
  if ! cmp -s "$expected_dir/$name" "$(config_dir)/$name"; then
    fail "$name: expected the bytes of $expected_dir/$name ($(wc -c <"$expected_dir/$name") bytes),
saw $(wc -c <"$(config_dir)/$name") bytes: $(head -c 400 "$(config_dir)/$name")"
  fi
done

# Only the message part of each line: the time stamp changes.
stamp='^\[[0-9]{4}-[0-9]{2}-[0-9]{2}\]\[[0-9]{2}:[0-9]{2}:[0-9]{2}\]'
created=$(grep -E "$stamp\[Pomi::app::conf\]\[INFO\] Create default config file: " "$(log_file)" |
  sed 's/.*: //' | paste -sd ' ')
expect_eq "files announced in the log, in order" "settings.json pets.json" "$created"
on_stdout=$(grep -E "$stamp\[Pomi::app::conf\]\[INFO\] Create default config file: " "$e2e_work/pomi.out" |
  sed 's/.*: //' | paste -sd ' ')
expect_eq "files announced on standard output, in order" "settings.json pets.json" "$on_stdout"

# --- the pet overlay ---
wait_for_overlay
wait_for 10 has_geometry "$overlay" "$desktop_geometry" ||
  fail "overlay geometry: expected \"$desktop_geometry\" (x y width height), saw \"$(geometry "$overlay")\""
states=$(xprop -id "$overlay" _NET_WM_STATE)
for state in _NET_WM_STATE_ABOVE _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
  [[ $states == *"$state"* ]] || fail "overlay: expected $state in _NET_WM_STATE, saw \"$states\""
done
desktop=$(xprop -id "$overlay" _NET_WM_DESKTOP | sed 's/.* = //')
expect_eq "overlay's _NET_WM_DESKTOP (all desktops)" 4294967295 "$desktop"

# A click on the overlay reaches a window beneath it: the overlay is click-through.
xev -geometry 200x150+800+400 -event button -name pomi-e2e-beneath >"$e2e_work/xev.out" 2>&1 &
e2e_helper_pids+=($!)
wait_for 10 xdotool search --onlyvisible --name '^pomi-e2e-beneath$' ||
  fail "the window beneath the overlay did not appear"
beneath=$(xdotool search --onlyvisible --name '^pomi-e2e-beneath$' | head -n 1)
# A window mapped later starts above the overlay; Pomi raises the overlay again soon.
overlay_above_beneath() {
  local overlay_at beneath_at
  overlay_at=$(stack_position "$overlay")
  beneath_at=$(stack_position "$beneath")
  ((overlay_at > beneath_at && beneath_at >= 0))
}
wait_for 10 overlay_above_beneath ||
  fail "stacking: expected the overlay above the test window, saw positions overlay=$(stack_position "$overlay") test window=$(stack_position "$beneath") among the root's children: $(root_children | tr '\n' ';')"
read -r bx by bw bh <<<"$(geometry "$beneath")"
xdotool mousemove $((bx + bw / 2)) $((by + bh / 2)) click 1
wait_for 10 grep -q ButtonPress "$e2e_work/xev.out" ||
  fail "a click over the overlay at ($((bx + bw / 2)),$((by + bh / 2))): expected a ButtonPress in the window beneath, saw none; $(pointer_target)"

# --- the settings window and the tray ---
settings=$(find_settings_window) || fail "no window titled \"Pomi Settings\" exists"
expect_eq "settings window's map state at start" IsUnMapped "$(map_state "$settings")"
wait_for 10 has_tray_icons 1 || fail "tray: expected one icon in tint2's tray, saw $(tray_icon_count)"
alive "$pomi_pid" || fail "pomi ended during start-up"
echo "PASS: first start${*:+ with $*}"
