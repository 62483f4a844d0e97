#!/usr/bin/env bash
# Pomi on a Wayland desktop without the layer shell: a headless Mutter (GNOME's
# compositor) with its XWayland. There an X window takes every click over its whole
# rectangle, so Pomi must not show its overlay: it says so in its log, shows no window
# named "Pomi", and its pets live on unseen.
#
#   without_layer_shell.sh <pomi>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/../host/lib.sh"

pomi_bin=$1
e2e_work=$(mktemp -d /tmp/pomi-e2e-XXXXXX)
trap e2e_cleanup EXIT
mkdir -p "$e2e_work/home" "$e2e_work/config" "$e2e_work/data" "$e2e_work/cache"
mkdir -m 0700 "$e2e_work/runtime"
export XDG_RUNTIME_DIR=$e2e_work/runtime
unset DISPLAY WAYLAND_DISPLAY

# Mutter starts XWayland only where the X sockets' folder is open to everyone, as on
# any desktop machine.
mkdir -p /tmp/.X11-unix && chmod 1777 /tmp/.X11-unix
dbus-daemon --session --address="unix:path=$e2e_work/bus" --nofork --nopidfile \
  >"$e2e_work/dbus.log" 2>&1 &
e2e_helper_pids+=($!)
export DBUS_SESSION_BUS_ADDRESS=unix:path=$e2e_work/bus
wait_for 10 test -S "$e2e_work/bus" || fail "the session bus never started"
XDG_SESSION_TYPE=wayland NO_AT_BRIDGE=1 mutter --wayland --headless --virtual-monitor 1920x1080 \
  --wayland-display=pomi-test >"$e2e_work/mutter.log" 2>&1 &
e2e_helper_pids+=($!)
x_display() { sed -n 's/.*Using public X11 display \(:[0-9]*\).*/\1/p' "$e2e_work/mutter.log"; }
wait_for 30 eval '[[ -n $(x_display) ]]' || fail "mutter never started XWayland: $(tail -n 5 "$e2e_work/mutter.log")"
export WAYLAND_DISPLAY=pomi-test DISPLAY XAUTHORITY
DISPLAY=$(x_display)
XAUTHORITY=$(find "$e2e_work/runtime" -maxdepth 1 -name '.mutter-Xwaylandauth.*' | head -n 1)
wait_for 10 xdpyinfo || fail "XWayland at $DISPLAY never answered"

# As a user starts it: no window system chosen for Qt.
HOME="$e2e_work/home" XDG_CONFIG_HOME="$e2e_work/config" XDG_DATA_HOME="$e2e_work/data" \
  XDG_CACHE_HOME="$e2e_work/cache" env -u QT_QPA_PLATFORM "$pomi_bin" >>"$e2e_work/pomi.out" 2>&1 &
pomi_pid=$!
wait_for_log "This Wayland desktop has no layer shell"
wait_for_log "Pets scene loaded"
for id in $(xdotool search --name '^Pomi$' 2>/dev/null); do
  ! is_viewable "$id" || fail "the window $id named \"Pomi\" shows on the desktop"
done
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: without the layer shell Pomi says so and shows no overlay"
