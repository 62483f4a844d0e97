#!/usr/bin/env bash
# One Wine prefix on a headless desktop (scripts/headless-desktop.sh; two monitors unless
# another layout is named), shared by the Windows tests of a run or owned by one test.
#
#   tests/windows/wine-desktop.sh start <state-dir> [single|dual|small|large]
#   tests/windows/wine-desktop.sh run <state-dir> <program.exe> [arguments...]
#   tests/windows/wine-desktop.sh stop <state-dir>
#
# start makes a new prefix in <state-dir> (an old one is removed first) on a desktop whose
# display number no other server holds; stop ends that prefix's Wine processes and the
# desktop's, and nothing else.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/../.." && pwd)"

die() {
  echo "wine-desktop: $*" >&2
  exit 1
}

usage() {
  die "usage: $0 start <state-dir> [layout] | run <state-dir> <program> [args...] | stop <state-dir>"
}

# Wine's settings for everything below: quiet, and no offer to install Mono or Gecko,
# which the tests do not need and which would open a window and wait.
use_prefix() {
  [[ -f $state_dir/display ]] || die "no Wine desktop in $state_dir: start one first"
  DISPLAY=":$(cat "$state_dir/display")"
  export DISPLAY
  export WINEPREFIX="$state_dir/prefix"
  export WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml="
}

start() {
  stop || true  # what an interrupted run left behind
  rm -rf "$state_dir"
  mkdir -p "$state_dir"

  # The prefix reads the monitors when it is made, so the desktop comes first.
  bash "$source_dir/scripts/headless-desktop.sh" start free "$state_dir/desktop" "${1:-dual}"
  cp "$state_dir/desktop/display" "$state_dir/display"
  use_prefix
  # Wine reads RandR's current resources, which list the dummy driver's second monitor
  # only after some client has probed the outputs once.
  xrandr --query >/dev/null
  if ! wineboot -i >"$state_dir/wineboot.log" 2>&1; then
    stop
    die "wineboot failed; see $state_dir/wineboot.log"
  fi
  # wineboot leaves helpers finishing the prefix in the background: let them end.
  wineserver -w
  keep_server
}

# One server for the whole run, so each program starts in well under a second; it ends
# by itself 30 s after the last program, should stop never come. Its output goes nowhere:
# a server holding the caller's output open would keep the caller (ctest) waiting.
keep_server() {
  # Exits with an error when the prefix's server is already running, which is fine.
  wineserver -p30 </dev/null >/dev/null 2>&1 || true
}

# The program's output goes through a file: Wine's own helper processes (explorer,
# services) started on the way inherit it and live on with the server.
run() {
  use_prefix
  keep_server
  local output status=0
  output=$(mktemp "$state_dir/output.XXXXXX")
  wine "$@" </dev/null >"$output" 2>&1 || status=$?
  cat "$output"
  rm -f "$output"
  return "$status"
}

stop() {
  if [[ -f $state_dir/display ]]; then
    use_prefix
    if [[ -d $WINEPREFIX ]]; then
      wineserver -k 2>/dev/null || true
      wineserver -w 2>/dev/null || true
    fi
  fi
  if [[ -d $state_dir/desktop ]]; then
    bash "$source_dir/scripts/headless-desktop.sh" stop "$state_dir/desktop"
  fi
}

(($# >= 2)) || usage
command=$1
state_dir=$(realpath -m "$2")
shift 2
case $command in
  start) (($# <= 1)) || usage; start "$@" ;;
  run) (($# >= 1)) || usage; run "$@" ;;
  stop) (($# == 0)) || usage; stop ;;
  *) usage ;;
esac
