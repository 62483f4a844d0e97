#!/usr/bin/env bash
# Pomi on a Wayland desktop with neither the layer shell nor XWayland: a headless weston
# started without its X server, and no DISPLAY. Pomi must not abort for want of an X
# display: it starts on Wayland, says in its log that the pet stays hidden, builds the pet
# scene unseen, and, since no tray shows its icon, opens its settings window, whose page
# loads; it lives on until it is ended.
#
#   weston_without_xwayland.sh <pomi>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/../host/lib.sh"

pomi_bin=$1
e2e_work=$(mktemp -d /tmp/pomi-e2e-XXXXXX)
trap e2e_cleanup EXIT
mkdir -p "$e2e_work/home" "$e2e_work/config" "$e2e_work/data" "$e2e_work/cache"
mkdir -m 0700 "$e2e_work/runtime"
export XDG_RUNTIME_DIR=$e2e_work/runtime
unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS

weston --backend=headless-backend.so --socket=pomi-test --width=1920 --height=1080 \
  --idle-time=0 >"$e2e_work/weston.log" 2>&1 &
e2e_helper_pids+=($!)
wait_for 30 test -S "$e2e_work/runtime/pomi-test" ||
  fail "weston never opened its socket: $(tail -n 5 "$e2e_work/weston.log")"
export WAYLAND_DISPLAY=pomi-test

# As a user starts it: no window system chosen for Qt.
HOME="$e2e_work/home" XDG_CONFIG_HOME="$e2e_work/config" XDG_DATA_HOME="$e2e_work/data" \
  XDG_CACHE_HOME="$e2e_work/cache" env -u QT_QPA_PLATFORM "$pomi_bin" >>"$e2e_work/pomi.out" 2>&1 &
pomi_pid=$!
wait_for_log "neither the layer shell nor XWayland"
wait_for_log "Pets scene loaded"
wait_for_log "the settings window opens at start"
wait_for 20 grep -q '^\[setting\] ' "$e2e_work/pomi.out" || fail "the settings window's page never started"
! grep -q "Could not load the Qt platform plugin" "$e2e_work/pomi.out" || fail "Qt looked for X"
alive "$pomi_pid" || fail "pomi ended"
failed_reads=$(grep -c "Error getting mouse position" "$e2e_work/pomi.out" || true)
expect_eq "failed cursor reads logged" 0 "$failed_reads"
echo "PASS: on weston without XWayland Pomi starts on Wayland, keeps the pet hidden and opens its settings"
