#!/usr/bin/env bash
# A complete desktop without a screen, for the end-to-end tests and screenshot runs:
# an X server, a window manager, a compositor (picom: translucency without GL) and a tint2
# panel with a tray.
#
#   scripts/headless-desktop.sh start <display-number|free> <state-dir> [single|dual|small|large]
#       [openbox|icewm|xfwm4|fluxbox|i3|kwin|mutter] [picom|none]
#   scripts/headless-desktop.sh compositor <state-dir> start|stop
#   scripts/headless-desktop.sh stop <state-dir>
#
# single: one 1920x1080 monitor (Xvfb).
# dual:   a 1280x1024 monitor at 0,0 left of a 1920x1080 primary at 1280,0 (Xorg, dummy driver).
# small:  one 480x360 monitor (Xvfb), whose walls are close together.
# large:  one 3840x2160 monitor (Xvfb).
#
# Window managers: openbox (the default); icewm with its own taskbar beside tint2 (tint2
# keeps the tray); xfwm4; fluxbox with its own toolbar; i3, tiling, without i3bar; kwin
# (kwin_x11); mutter. Each runs as people commonly run it, with a minimal configuration
# of its own in <state-dir>.
#
# Compositor: picom (the default) or none. With none nothing composites and the root is
# a solid #3a6ea5, so that a screenshot tells the bare root from black. KWin and mutter
# composite by themselves: they never get picom (see start_compositor).
# "compositor <state-dir> start|stop" starts or ends picom on a running desktop, to see
# a program follow the compositor coming and going.
#
# Ready means: the window manager runs (_NET_SUPPORTING_WM_CHECK names a live window),
# a wanted compositor owns _NET_WM_CM_S0, tint2 owns the tray selection and its strut
# has reached the work area (where the window manager publishes one).
# The window manager and compositor in use are written to <state-dir>/window-manager and
# <state-dir>/compositor ("picom", "kwin", "mutter" or "none").
#
# free: the X server takes the first display number that no other server holds
# (-displayfd), so a display held by another program never stops a start. The number in
# use, free or given, is written to <state-dir>/display.
#
# Every process started is recorded in <state-dir>/pids as "pid name"; stop ends exactly
# those. The caller chooses its own HOME and XDG folders.
# Nothing is printed unless something fails; each program logs to <state-dir>/<name>.log.
set -euo pipefail
# shellcheck source=scripts/lib/headless.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/headless.sh"
# The programs' configurations, copied into <state-dir> when they start.
config_here=$(cd "$(dirname "${BASH_SOURCE[0]}")/headless-desktop" && pwd)
readonly config_here

readonly root_colour='#3a6ea5'

usage() {
  die "usage: $0 start <display-number|free> <state-dir> [single|dual|small|large] [openbox|icewm|xfwm4|fluxbox|i3|kwin|mutter] [picom|none]
       $0 compositor <state-dir> start|stop
       $0 stop <state-dir>"
}

# A lock whose process is gone is stale; the X server replaces it by itself.
display_in_use() {
  local lock=/tmp/.X$display_number-lock lock_pid
  [[ -f $lock ]] || return 1
  lock_pid=$(tr -d ' \n' <"$lock")
  [[ -n $lock_pid ]] && kill -0 "$lock_pid" 2>/dev/null
}

# The server started with -displayfd has written the number it took.
display_number_written() {
  grep -qE '^[0-9]+$' "$state_dir/displayfd"
}

x_answers() {
  xdpyinfo -display "$display" >/dev/null
}

# The root names the window manager's check window, and that window exists and names itself.
window_manager_running() {
  local check
  check=$(xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
  [[ -n $check ]] && xprop -display "$display" -id "$check" _NET_SUPPORTING_WM_CHECK | grep -q "$check"
}

# True when some client owns the named selection (xprop cannot tell, so ask Xlib).
selection_owned() {
  python3 - "$display" "$1" <<'EOF'
import ctypes, sys
xlib = ctypes.CDLL("libX11.so.6")
xlib.XOpenDisplay.restype = ctypes.c_void_p
xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
xlib.XInternAtom.restype = ctypes.c_ulong
xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
xlib.XGetSelectionOwner.restype = ctypes.c_ulong
xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
connection = xlib.XOpenDisplay(sys.argv[1].encode())
if not connection:
    sys.exit(1)
owner = xlib.XGetSelectionOwner(connection, xlib.XInternAtom(connection, sys.argv[2].encode(), 0))
xlib.XCloseDisplay(connection)
sys.exit(0 if owner else 1)
EOF
}

# The panel's strut has reached the window manager once the work area is shorter than the screen.
work_area_reduced() {
  local screen_height work_height
  screen_height=$(xdpyinfo -display "$display" | sed -n 's/^ *dimensions: *[0-9]*x\([0-9]*\) pixels.*/\1/p')
  work_height=$(xprop -display "$display" -root _NET_WORKAREA | sed -n 's/.* = [0-9-]*, [0-9-]*, [0-9]*, \([0-9]*\).*/\1/p')
  [[ -n $work_height && $work_height -lt $screen_height ]]
}

write_xorg_config() {
  cp "$config_here/xorg.conf" "$state_dir/xorg.conf"
}

write_icewm_config() {
  mkdir -p "$state_dir/icewm"
  cp "$config_here/icewm-preferences" "$state_dir/icewm/preferences"
}

# Fluxbox's folder is ~/.fluxbox; when that folder is missing (a new machine) fluxbox makes
# it and copies its default init over the file given with -rc. So the desktop gets a home of
# its own, with the folder already there: nothing of the user's, nothing shared between
# desktops side by side.
fluxbox_home() { echo "$state_dir/fluxbox-home"; }

write_fluxbox_config() {
  local folder
  folder="$(fluxbox_home)/.fluxbox"
  mkdir -p "$folder"
  : >"$folder/menu"
  : >"$folder/keys"
  : >"$folder/apps"
  # The style's wallpaper would cover the root colour.
  echo 'background: none' >"$folder/overlay"
  # Its own toolbar at the top lists the windows, without a tray: that stays with tint2.
  # The current configVersion, or fluxbox rewrites the file with its defaults.
  fill_template "$config_here/fluxbox-init" "$folder/init" FOLDER="$folder"
}

write_i3_config() {
  # No bar block, so no i3bar: tint2 is the panel, in i3's dock area.
  cp "$config_here/i3.conf" "$state_dir/i3.conf"
}

# A private session bus for the window managers that want one (mutter needs one, KWin
# registers there). Only they see it: the programs under test keep the caller's.
start_session_bus() {
  spawn dbus-daemon dbus-daemon --session --nofork --nopidfile --address="unix:path=$state_dir/bus"
  wait_until "the session bus" "$last_pid" test -S "$state_dir/bus"
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$state_dir/bus"
}

start_window_manager() {
  case $window_manager in
    openbox) spawn openbox openbox --sm-disable ;;
    icewm)
      write_icewm_config
      export ICEWM_PRIVCFG="$state_dir/icewm"
      spawn icewm icewm
      ;;
    # Its own compositor stays off: picom composites when one is wanted, as everywhere else.
    xfwm4) spawn xfwm4 xfwm4 --compositor=off --sm-client-disable ;;
    fluxbox)
      write_fluxbox_config
      HOME=$(fluxbox_home) spawn fluxbox fluxbox -no-slit -rc "$(fluxbox_home)/.fluxbox/init"
      ;;
    i3)
      write_i3_config
      spawn i3 i3 -c "$state_dir/i3.conf"
      ;;
    # KWin composites by itself (OpenGL, on llvmpipe here) unless told not to.
    kwin)
      start_session_bus
      [[ $compositor == none ]] && export KWIN_COMPOSE=N
      spawn kwin_x11 kwin_x11 --replace
      ;;
    # Mutter always composites on X11.
    mutter)
      start_session_bus
      spawn mutter mutter --x11 --replace --sm-disable
      ;;
  esac
  window_manager_pid=$last_pid
  wait_until "$window_manager" "$window_manager_pid" window_manager_running
}

write_picom_config() {
  cp "$config_here/picom.conf" "$state_dir/picom.conf"
}

# Publishes a pixmap of the root colour as the desktop's background picture
# (_XROOTPMAP_ID), which a compositor draws where no window is; xsetroot -solid sets only
# the colour that X itself shows. The pixmap outlives this connection.
publish_root_pixmap() {
  python3 - "$display" "$1" <<'EOF'
import ctypes, sys
xlib = ctypes.CDLL("libX11.so.6")
p, u, i = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int
for name, res, args in [
    ("XOpenDisplay", p, [ctypes.c_char_p]), ("XDefaultRootWindow", u, [p]),
    ("XDefaultScreen", i, [p]), ("XDisplayWidth", i, [p, i]), ("XDisplayHeight", i, [p, i]),
    ("XDefaultDepth", i, [p, i]), ("XCreatePixmap", u, [p, u, ctypes.c_uint, ctypes.c_uint, ctypes.c_uint]),
    ("XDefaultGC", p, [p, i]), ("XSetForeground", i, [p, p, u]),
    ("XFillRectangle", i, [p, u, p, i, i, ctypes.c_uint, ctypes.c_uint]),
    ("XInternAtom", u, [p, ctypes.c_char_p, i]), ("XSetCloseDownMode", i, [p, i]),
    ("XChangeProperty", i, [p, u, u, u, i, i, ctypes.c_void_p, i]), ("XCloseDisplay", i, [p])]:
    getattr(xlib, name).restype, getattr(xlib, name).argtypes = res, args
connection = xlib.XOpenDisplay(sys.argv[1].encode())
if not connection:
    sys.exit(1)
screen = xlib.XDefaultScreen(connection)
root = xlib.XDefaultRootWindow(connection)
width, height = xlib.XDisplayWidth(connection, screen), xlib.XDisplayHeight(connection, screen)
pixmap = xlib.XCreatePixmap(connection, root, width, height, xlib.XDefaultDepth(connection, screen))
gc = xlib.XDefaultGC(connection, screen)
xlib.XSetForeground(connection, gc, int(sys.argv[2].lstrip("#"), 16))
xlib.XFillRectangle(connection, pixmap, gc, 0, 0, width, height)
value = ctypes.c_ulong(pixmap)
for atom in (b"_XROOTPMAP_ID", b"ESETROOT_PMAP_ID"):
    xlib.XChangeProperty(connection, root, xlib.XInternAtom(connection, atom, 0),
                         xlib.XInternAtom(connection, b"PIXMAP", 0), 32, 0, ctypes.byref(value), 1)
xlib.XSetCloseDownMode(connection, 1)  # RetainPermanent
xlib.XCloseDisplay(connection)
EOF
}

# The compositor as asked: picom for the window managers that leave compositing to
# others, the window manager's own for KWin and mutter (picom on top of them would fight
# them for the screen), and with "none" a solid root colour.
start_compositor() {
  case $window_manager:$compositor in
    kwin:picom | mutter:picom)
      wait_until "$window_manager's compositor" "$window_manager_pid" selection_owned "_NET_WM_CM_S${screen_number}"
      echo "$window_manager" >"$state_dir/compositor"
      ;;
    *:picom)
      start_picom
      ;;
    *:none)
      ! selection_owned "_NET_WM_CM_S${screen_number}" || fail_start "$window_manager composites, though none was asked for"
      xsetroot -display "$display" -solid "$root_colour"
      publish_root_pixmap "$root_colour" || fail_start "the root's background picture could not be set"
      echo none >"$state_dir/compositor"
      ;;
  esac
}

start_picom() {
  write_picom_config
  spawn picom picom --backend xrender --config "$state_dir/picom.conf"
  wait_until "picom" "$last_pid" selection_owned "_NET_WM_CM_S${screen_number}"
  echo picom >"$state_dir/compositor"
}

# Ends the picom of this desktop and waits until the compositor selection is free.
stop_picom() {
  local pid name kept
  kept=$(mktemp "$state_dir/pids.XXXXXX")
  while read -r pid name; do
    if [[ $name == picom ]]; then
      kill -TERM "$pid" 2>/dev/null || true
    else
      echo "$pid $name" >>"$kept"
    fi
  done <"$state_dir/pids"
  mv "$kept" "$state_dir/pids"
  local deadline=$((SECONDS + ready_timeout_s))
  while selection_owned "_NET_WM_CM_S${screen_number}"; do
    ((SECONDS < deadline)) || die "the compositor still runs ${ready_timeout_s} s after it was told to end"
    sleep 0.1
  done
  echo none >"$state_dir/compositor"
}

# "compositor <state-dir> start|stop" on a running desktop.
switch_compositor() {
  [[ -s $state_dir/pids ]] || die "no desktop runs in $state_dir"
  state_dir="$(cd "$state_dir" && pwd)"
  display=":$(cat "$state_dir/display")"
  export DISPLAY=$display
  window_manager=$(cat "$state_dir/window-manager")
  [[ $window_manager != kwin && $window_manager != mutter ]] ||
    die "$window_manager composites by itself; picom is not started or ended beside it"
  # A failure here leaves the desktop running.
  stop_on_failure=0
  case $action in
    start)
      ! selection_owned "_NET_WM_CM_S${screen_number}" || die "a compositor runs already"
      start_picom
      ;;
    stop)
      grep -q ' picom$' "$state_dir/pids" || die "no picom of this desktop runs"
      stop_picom
      ;;
    *) usage ;;
  esac
}

write_tint2_config() {
  cp "$config_here/tint2rc" "$state_dir/tint2rc"
}

start_x_server() {
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
  # With -displayfd the server writes the number it took to file descriptor 3, which only
  # the server inherits.
  local -a where=("$display")
  [[ $display_number == free ]] && where=(-displayfd 3)
  exec 3>"$state_dir/displayfd"
  if [[ $layout != dual ]]; then
    local size=1920x1080
    [[ $layout == small ]] && size=480x360
    [[ $layout == large ]] && size=3840x2160
    spawn Xvfb Xvfb "${where[@]}" -screen 0 "${size}x24" -nolisten tcp -noreset
  else
    write_xorg_config
    # Running as root, Xorg accepts an absolute -config path and needs no wrapper.
    spawn Xorg Xorg "${where[@]}" -config "$state_dir/xorg.conf" -nolisten tcp -noreset \
      -logfile "$state_dir/xorg-server.log"
  fi
  exec 3>&-
  if [[ $display_number == free ]]; then
    wait_until "the X server" "$last_pid" display_number_written
    display_number=$(cat "$state_dir/displayfd")
    display=":$display_number"
  fi
  rm -f "$state_dir/displayfd"
  echo "$display_number" >"$state_dir/display"
  wait_until "the X server" "$last_pid" x_answers
}

arrange_monitors() {
  local -a xr=(xrandr --display "$display")
  if [[ $layout != dual ]]; then
    # Xvfb names no primary output; a real desktop normally has one.
    "${xr[@]}" --output screen --primary
    return
  fi
  "${xr[@]}" --newmode pomi-1280x1024 109.00 1280 1368 1496 1712 1024 1027 1034 1063 -hsync +vsync
  "${xr[@]}" --newmode pomi-1920x1080 173.00 1920 2048 2248 2576 1080 1083 1088 1120 -hsync +vsync
  "${xr[@]}" --addmode DUMMY0 pomi-1920x1080
  "${xr[@]}" --addmode DUMMY1 pomi-1280x1024
  "${xr[@]}" --fb 3200x1080 \
    --output DUMMY0 --mode pomi-1920x1080 --pos 1280x0 --primary \
    --output DUMMY1 --mode pomi-1280x1024 --pos 0x0
}

start_desktop() {
  [[ $display_number =~ ^[0-9]+$ || $display_number == free ]] ||
    die "display number must be a number or free: $display_number"
  [[ " single dual small large " == *" $layout "* ]] ||
    die "layout must be single, dual, small or large: $layout"
  [[ " openbox icewm xfwm4 fluxbox i3 kwin mutter " == *" $window_manager "* ]] ||
    die "window manager must be openbox, icewm, xfwm4, fluxbox, i3, kwin or mutter: $window_manager"
  [[ $compositor == picom || $compositor == none ]] || die "compositor must be picom or none: $compositor"
  [[ $window_manager:$compositor != mutter:none ]] || die "mutter always composites: it cannot run with none"
  [[ $display_number != free ]] && display_in_use && die "display $display is already in use"
  command -v python3 >/dev/null || die "python3 is needed to check the tray"
  mkdir -p "$state_dir"
  state_dir="$(cd "$state_dir" && pwd)"
  [[ ! -s $state_dir/pids ]] || die "$state_dir/pids exists: stop that desktop first"
  : >"$state_dir/pids"

  start_x_server
  arrange_monitors >>"$state_dir/xrandr.log" 2>&1 || fail_start "xrandr could not arrange the monitors"

  export DISPLAY=$display
  echo "$window_manager" >"$state_dir/window-manager"
  start_window_manager
  start_compositor

  write_tint2_config
  spawn tint2 tint2 -c "$state_dir/tint2rc"
  wait_until "tint2's tray" "$last_pid" selection_owned "_NET_SYSTEM_TRAY_S${screen_number}"
  # i3 publishes no work area: it keeps the panel in a dock area of its own.
  if [[ $window_manager != i3 ]]; then
    wait_until "tint2's strut" "$last_pid" work_area_reduced
  fi
}

main() {
  (($# >= 1)) || usage
  case $1 in
    start)
      (($# >= 3 && $# <= 6)) || usage
      display_number=$2
      display=":$2"
      screen_number=0
      state_dir=$3
      layout=${4:-single}
      window_manager=${5:-openbox}
      compositor=${6:-picom}
      start_desktop
      ;;
    compositor)
      (($# == 3)) || usage
      state_dir=$2
      action=$3
      screen_number=0
      [[ -d $state_dir ]] || die "no such state directory: $state_dir"
      switch_compositor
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
