#!/usr/bin/env bash
# Two monitors, a 1280x1024 one left of a 1920x1080 primary: the virtual desktop in the
# log, the overlay over both, and the monitor records of get_monitor_layout on this
# X server (asked through the command surface by host_command_probe).
#
#   dual_monitor.sh <pomi> <headless-desktop.sh> <host_command_probe>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/lib.sh"

readonly probe=$3
e2e_begin "$1" "$2" dual
start_pomi
wait_for_log "[Pomi][INFO] Virtual desktop: 3200x1080 at (-1280,0)"
wait_for_overlay
# Root coordinates: the left monitor's corner is the root's origin.
wait_for 10 has_geometry "$overlay" "0 0 3200 1080" ||
  fail "overlay geometry: expected \"0 0 3200 1080\" (x y width height), saw \"$(geometry "$overlay")\""

"$probe" get_monitor_layout >"$e2e_work/layout.json" 2>"$e2e_work/probe.err" ||
  fail "host_command_probe failed: $(cat "$e2e_work/probe.err")"
records=$(python3 -c '
import json, sys
for r in json.load(open(sys.argv[1])):
    print(r["label"], r["x"], r["y"], r["width"], r["height"], r["is_primary"])
' "$e2e_work/layout.json" | sort | paste -sd '|')
expect_eq "monitor records (label x y width height is_primary)" \
  "main 0 0 1920 1080 True|overlay_0 -1280 0 1280 1024 False" "$records"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: two monitors"
