#!/usr/bin/env bash
# Two monitors, then the left one is switched off while Pomi runs: once things are quiet
# the host logs the change, places the overlay over the monitor that is left and reloads
# the pages.
#
#   monitor_change.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/../host/lib.sh"

e2e_begin "$1" "$2" dual
start_pomi
wait_for_overlay
wait_for 10 has_geometry "$overlay" "0 0 3200 1080" ||
  fail "overlay geometry before the change: expected \"0 0 3200 1080\", saw \"$(geometry "$overlay")\""
readonly changed="[Pomi::app::utils][INFO] Monitor arrangement changed: placing the pet overlay again and reloading the pets"
log_has "$changed" && fail "a monitor change was logged before any happened"

xrandr --output DUMMY1 --off
wait_for_log "$changed"
wait_for_log "repositioned window to (0,0) 1920x1080"
# Root coordinates: the primary monitor that is left still starts at x = 1280.
wait_for 10 has_geometry "$overlay" "1280 0 1920 1080" ||
  fail "overlay geometry after the change: expected \"1280 0 1920 1080\", saw \"$(geometry "$overlay")\""
expect_eq "monitor-change lines for one change" 1 "$(grep -cF "$changed" "$(log_file)")"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: monitor change"
