#!/usr/bin/env bash
# A sway desktop without a screen, for the Wayland end-to-end tests: sway on its headless
# backend, drawn in software (pixman), with no input devices but the ones tests create.
#
#   scripts/headless-sway.sh start <state-dir> [single|dual] [panel|none]
#   scripts/headless-sway.sh stop <state-dir>
#
# single: one 1920x1080 output, HEADLESS-1, at 0,0.
# dual:   a 1280x1024 output, HEADLESS-2, at 0,0 left of a 1920x1080 one, HEADLESS-1, at
#         1280,0. Wayland names no primary output: HEADLESS-1 holds workspace 1 and has
#         the focus, so new windows open there.
# The layout is written to <state-dir>/outputs, one "name x y width height" a line.
#
# panel: pomi_wl_panel, a 40 px layer-shell panel at the bottom of HEADLESS-1 that
#        reserves its height (exclusive zone).
#
# There are no real input devices. A virtual pointer and a virtual keyboard
# (pomi_wl_pointer hold, pomi_wl_keyboard hold) stay plugged in, so that the seat has both
# from the start, as on a real desktop; tests drive their own. The test tools are taken from the folder
# $POMI_WL_TOOLS when it is set, from PATH otherwise.
#
# The configuration, written to <state-dir>/sway.conf, has no bar, no gaps, no borders or
# title bars, no Xwayland, and focus does not follow the mouse. The background is a solid
# #3a6ea5 (drawn by swaybg, as sway does), so that a screenshot tells it from black.
#
# sway refuses to run as root. As root it runs in a user namespace of its own as uid 1000;
# its sockets are still owned by root outside, so programs run as root connect as usual.
#
# Ready means: sway answers on its IPC socket, the outputs have their modes and positions,
# the background is drawn on each, the seat has a pointer and a keyboard, and the panel (if asked) is
# drawn and its exclusive zone has shrunk the workspace of HEADLESS-1 by its height.
#
# Written to <state-dir>: runtime-dir (the XDG_RUNTIME_DIR of the desktop, mode 0700, inside
# the state dir), wayland-display (the socket's name there) and swaysock (for swaymsg).
# Every process started is recorded in <state-dir>/pids as "pid name"; stop ends exactly
# those. Nothing is printed unless something fails; each program logs to <state-dir>/<name>.log.
set -euo pipefail
# shellcheck source=scripts/lib/headless.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/headless.sh"
# sway's configuration and the background's wrapper, filled in into <state-dir>.
config_here=$(cd "$(dirname "${BASH_SOURCE[0]}")/headless-sway" && pwd)
readonly config_here

readonly background_colour='3a6ea5'
readonly panel_colour='2b2b2b'
readonly panel_height=40

usage() {
  die "usage: $0 start <state-dir> [single|dual] [panel|none]
       $0 stop <state-dir>"
}

# The desktop's environment, for the programs this script runs against it.
desktop() {
  env -u DISPLAY XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY="$wayland_display" \
    SWAYSOCK="$swaysock" "$@"
}

write_config() {
  # sway starts swaybg for the background by itself; this wrapper records its id first.
  fill_template "$config_here/swaybg" "$state_dir/swaybg" STATE_DIR="$state_dir"
  chmod +x "$state_dir/swaybg"
  local wide_x=0
  [[ $layout == dual ]] && wide_x=1280
  fill_template "$config_here/sway.conf" "$state_dir/sway.conf" STATE_DIR="$state_dir" \
    BACKGROUND="$background_colour" WIDE_X="$wide_x"
}

# The sockets sway made in its runtime folder: the Wayland display and the IPC socket.
sockets_made() {
  local socket
  socket=$(find "$runtime_dir" -maxdepth 1 -type s -name 'wayland-*' -printf '%f\n' | head -n 1)
  [[ -n $socket ]] || return 1
  wayland_display=$socket
  socket=$(find "$runtime_dir" -maxdepth 1 -type s -name 'sway-ipc.*.sock' | head -n 1)
  [[ -n $socket ]] || return 1
  swaysock=$socket
}

sway_answers() {
  desktop swaymsg -t get_version
}

# The active outputs as "name x y width height", sorted by name.
output_layout() {
  desktop swaymsg -r -t get_outputs | python3 -c '
import json, sys
for o in sorted(json.load(sys.stdin), key=lambda o: o["name"]):
    if o.get("active"):
        r = o["rect"]
        print(o["name"], r["x"], r["y"], r["width"], r["height"])'
}

outputs_arranged() {
  [[ $(output_layout) == "$wanted_layout" ]]
}

# The colour of one pixel of the screen, as "rrggbb".
pixel() {
  desktop grim -g "$1,$2 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n'
}

pixel_is() {
  [[ $(pixel "$1" "$2") == "$3" ]]
}

# The height of the workspace on an output: the output's height less what panels reserve.
workspace_height() {
  desktop swaymsg -r -t get_workspaces | python3 -c '
import json, sys
for w in json.load(sys.stdin):
    if w["output"] == sys.argv[1]:
        print(w["rect"]["height"])' "$1"
}

panel_reserved() {
  [[ $(workspace_height HEADLESS-1) == $((1080 - panel_height)) ]]
}

start_sway() {
  local -a run=(sway)
  # sway will not run as root; in a user namespace it is uid 1000 and cannot become root.
  if ((EUID == 0)); then
    run=(unshare --map-user=1000 --map-group=1000 sway)
  fi
  WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
    XDG_RUNTIME_DIR="$runtime_dir" HOME="$state_dir" \
    spawn sway env -u DISPLAY -u WAYLAND_DISPLAY -u SWAYSOCK "${run[@]}" -c "$state_dir/sway.conf"
  sway_pid=$last_pid
  wait_until "sway" "$sway_pid" sockets_made
  echo "$wayland_display" >"$state_dir/wayland-display"
  echo "$swaysock" >"$state_dir/swaysock"
  wait_until "sway" "$sway_pid" sway_answers
}

arrange_outputs() {
  wanted_layout="HEADLESS-1 0 0 1920 1080"
  if [[ $layout == dual ]]; then
    desktop swaymsg create_output >>"$state_dir/swaymsg.log" 2>&1 ||
      fail_start "sway could not create a second output"
    wanted_layout=$'HEADLESS-1 1280 0 1920 1080\nHEADLESS-2 0 0 1280 1024'
  fi
  wait_until "the outputs" "$sway_pid" outputs_arranged
  output_layout >"$state_dir/outputs"
  local name x y width
  while read -r name x y width _; do
    wait_until "the background of $name" "$sway_pid" pixel_is "$((x + width / 2))" "$y" "$background_colour"
  done <"$state_dir/outputs"
}

# Sets $tool to a test tool's path: in $POMI_WL_TOOLS when that is set, on PATH otherwise.
find_tool() {
  tool=$1
  [[ -n ${POMI_WL_TOOLS:-} ]] && tool=$POMI_WL_TOOLS/$1
  command -v "$tool" >/dev/null || fail_start "$1 was not found (set POMI_WL_TOOLS to the folder of the test tools)"
}

# True when the seat has an input device of that type (pointer, keyboard).
has_input() {
  desktop swaymsg -r -t get_inputs | grep -q "\"type\": \"$1\""
}

# A pointer and a keyboard that stay plugged in, as a mouse and a keyboard would: the seat
# has both all along, however often tests add and remove their own.
start_input_devices() {
  local kind
  for kind in pointer keyboard; do
    find_tool "pomi_wl_$kind"
    spawn "pomi_wl_$kind" env -u DISPLAY XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY="$wayland_display" \
      "$tool" hold
    wait_until "the $kind" "$last_pid" has_input "$kind"
  done
}

start_panel() {
  local x y
  find_tool pomi_wl_panel
  read -r _ x y _ _ < <(grep '^HEADLESS-1 ' "$state_dir/outputs")
  spawn pomi_wl_panel env -u DISPLAY XDG_RUNTIME_DIR="$runtime_dir" WAYLAND_DISPLAY="$wayland_display" \
    "$tool" HEADLESS-1 "$panel_height"
  wait_until "the panel" "$last_pid" pixel_is "$((x + 10))" "$((y + 1080 - 1))" "$panel_colour"
  wait_until "the panel's exclusive zone" "$last_pid" panel_reserved
}

start_desktop() {
  [[ $layout == single || $layout == dual ]] || die "layout must be single or dual: $layout"
  [[ $panel == panel || $panel == none ]] || die "panel must be panel or none: $panel"
  local tool
  for tool in sway swaymsg swaybg grim python3; do
    command -v "$tool" >/dev/null || die "$tool is needed"
  done
  mkdir -p "$state_dir"
  state_dir="$(cd "$state_dir" && pwd)"
  [[ ! -s $state_dir/pids ]] || die "$state_dir/pids exists: stop that desktop first"
  : >"$state_dir/pids"
  runtime_dir=$state_dir/runtime
  rm -rf "$runtime_dir"
  mkdir -m 700 "$runtime_dir"
  echo "$runtime_dir" >"$state_dir/runtime-dir"
  # Unix socket paths are short (108 bytes).
  ((${#runtime_dir} <= 70)) || die "the state dir's path is too long for a socket: $state_dir"
  wayland_display=""
  swaysock=""

  write_config
  start_sway
  arrange_outputs
  start_input_devices
  [[ $panel == none ]] || start_panel
}

main() {
  (($# >= 1)) || usage
  case $1 in
    start)
      (($# >= 2 && $# <= 4)) || usage
      state_dir=$2
      layout=${3:-single}
      panel=${4:-none}
      start_desktop
      ;;
    stop)
      (($# == 2)) || usage
      state_dir=$2
      [[ -d $state_dir ]] || die "no such state directory: $state_dir"
      stop_recorded
      ;;
    *)
      usage
      ;;
  esac
}

main "$@"
