#!/usr/bin/env bash
# pomi where there is no display to open: without DISPLAY and WAYLAND_DISPLAY, and with a
# DISPLAY that no X server answers. Any argument but --help and --version changes nothing:
# each start ends with code 1 and Pomi's own line on the standard error stream, never
# with Qt's abort.
#
#   no_display.sh <pomi> <headless-desktop.sh (unused)>
set -euo pipefail
readonly pomi=$1

work=$(mktemp -d /tmp/pomi-no-display-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A display number with no X server behind it.
number=$((RANDOM % 5000 + 1000))
while [[ -e /tmp/.X11-unix/X$number || -e /tmp/.X$number-lock ]]; do
  number=$((number + 1))
done

# start_without_display <expected reason> <DISPLAY or ""> [arguments...]
start_without_display() {
  local reason=$1 display=$2 status=0
  shift 2
  local -a environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work"
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work")
  [[ -z $display ]] || environment+=(DISPLAY="$display")
  timeout 60 "${environment[@]}" "$pomi" "$@" >"$work/out" 2>"$work/err" || status=$?
  [[ $status -eq 1 ]] || fail "pomi $* with DISPLAY \"$display\" ended with code $status, not 1: $(cat "$work/err")"
  local expected="Pomi cannot start: $reason"
  [[ $(cat "$work/err") == "$expected" ]] ||
    fail "pomi $* with DISPLAY \"$display\": expected only \"$expected\" on stderr, saw: $(cat "$work/err")"
}

start_without_display "no display: neither DISPLAY nor WAYLAND_DISPLAY is set" ""
start_without_display "no display: neither DISPLAY nor WAYLAND_DISPLAY is set" "" --bogus
start_without_display "cannot open the X display \":$number\"" ":$number" --bogus --flag1 --flag2
echo "PASS: without a display pomi ends with code 1 and says why"
