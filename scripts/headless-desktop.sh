#!/usr/bin/env bash
# A complete desktop without a screen, for the end-to-end tests and screenshot runs:
# an X server, a window manager, picom (translucency without GL) and a tint2 panel with a tray.
#
#   scripts/headless-desktop.sh start <display-number|free> <state-dir> [single|dual|small] [openbox|icewm]
#   scripts/headless-desktop.sh stop <state-dir>
#
# single: one 1920x1080 monitor (Xvfb).
# dual:   a 1280x1024 monitor at 0,0 left of a 1920x1080 primary at 1280,0 (Xorg, dummy driver).
# small:  one 480x360 monitor (Xvfb), whose walls are close together.
# openbox (the default), or icewm with its own taskbar beside tint2 (tint2 keeps the tray).
#
# free: the X server takes the first display number that no other server holds
# (-displayfd), so a display held by another program never stops a start. The number in
# use, free or given, is written to <state-dir>/display.
#
# Every process started is recorded in <state-dir>/pids as "pid name"; stop ends exactly
# those. The caller chooses its own HOME and XDG folders.
# Nothing is printed unless something fails; each program logs to <state-dir>/<name>.log.
set -euo pipefail

readonly ready_timeout_s=20

die() {
  echo "headless-desktop: $*" >&2
  exit 1
}

usage() {
  die "usage: $0 start <display-number|free> <state-dir> [single|dual|small] [openbox|icewm] | $0 stop <state-dir>"
}

# Starts a program in the background with its output in <state-dir>/<name>.log and
# records its process id.
spawn() {
  local name=$1
  shift
  "$@" </dev/null >"$state_dir/$name.log" 2>&1 &
  local pid=$!
  echo "$pid $(basename "$1")" >>"$state_dir/pids"
  last_pid=$pid
}

# Polls a check until it succeeds; fails when the process behind it died or time ran out.
wait_until() {
  local what=$1 pid=$2
  shift 2
  local deadline=$((SECONDS + ready_timeout_s))
  until "$@" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null; then
      fail_start "$what exited before it was ready"
    fi
    if ((SECONDS >= deadline)); then
      fail_start "$what was not ready after ${ready_timeout_s} s"
    fi
    sleep 0.1
  done
}

fail_start() {
  local message=$1
  stop_recorded
  die "$message (logs in $state_dir)"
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

window_manager_running() {
  xprop -display "$display" -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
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
  cat >"$state_dir/xorg.conf" <<'EOF'
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "DontVTSwitch" "true"
EndSection

Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection

Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection

Section "Screen"
  Identifier "screen"
  Device "dummy"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 8192 4096
  EndSubSection
EndSection
EOF
}

write_icewm_config() {
  mkdir -p "$state_dir/icewm"
  cat >"$state_dir/icewm/preferences" <<'EOF'
# IceWM's own taskbar lists the windows; the system tray stays with tint2.
ShowTaskBar=1
TaskBarEnableSystemTray=0
TaskBarAtTop=1
EOF
}

start_window_manager() {
  if [[ $window_manager == icewm ]]; then
    write_icewm_config
    export ICEWM_PRIVCFG="$state_dir/icewm"
    spawn icewm icewm
  else
    spawn openbox openbox --sm-disable
  fi
  wait_until "$window_manager" "$last_pid" window_manager_running
}

write_picom_config() {
  cat >"$state_dir/picom.conf" <<'EOF'
# Plain compositing for translucent windows: no shadows or fades that would blur screenshots.
backend = "xrender";
shadow = false;
fading = false;
vsync = false;
EOF
}

write_tint2_config() {
  cat >"$state_dir/tint2rc" <<'EOF'
# A 40 px panel at the bottom of every monitor that reserves its height, with a task
# list, a clock and a system tray on the primary monitor.
rounded = 0
border_width = 0
background_color = #2b2b2b 100
border_color = #000000 0

rounded = 0
border_width = 0
background_color = #4a4a4a 100
border_color = #000000 0

panel_items = TSC
panel_background_id = 1
panel_size = 100% 40
panel_margin = 0 0
panel_padding = 2 0 2
panel_position = bottom center horizontal
panel_layer = top
panel_monitor = all
panel_dock = 0
wm_menu = 1
autohide = 0
strut_policy = follow_size
taskbar_mode = single_desktop
task_background_id = 2
task_font_color = #ffffff 100
systray_padding = 0 4 2
systray_icon_size = 24
systray_monitor = primary
time1_format = %H:%M
clock_font_color = #ffffff 100
EOF
}

start_x_server() {
  mkdir -p /tmp/.X11-unix
  chmod 1777 /tmp/.X11-unix
  # With -displayfd the server writes the number it took to file descriptor 3, which only
  # the server inherits.
  local -a where=("$display")
  [[ $display_number == free ]] && where=(-displayfd 3)
  exec 3>"$state_dir/displayfd"
  if [[ $layout == single || $layout == small ]]; then
    local size=1920x1080
    [[ $layout == small ]] && size=480x360
    spawn xvfb Xvfb "${where[@]}" -screen 0 "${size}x24" -nolisten tcp -noreset
  else
    write_xorg_config
    # Running as root, Xorg accepts an absolute -config path and needs no wrapper.
    spawn xorg Xorg "${where[@]}" -config "$state_dir/xorg.conf" -nolisten tcp -noreset \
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
  [[ $layout == single || $layout == dual || $layout == small ]] ||
    die "layout must be single, dual or small: $layout"
  [[ $window_manager == openbox || $window_manager == icewm ]] ||
    die "window manager must be openbox or icewm: $window_manager"
  [[ $display_number != free ]] && display_in_use && die "display $display is already in use"
  command -v python3 >/dev/null || die "python3 is needed to check the tray"
  mkdir -p "$state_dir"
  state_dir="$(cd "$state_dir" && pwd)"
  [[ ! -s $state_dir/pids ]] || die "$state_dir/pids exists: stop that desktop first"
  : >"$state_dir/pids"

  start_x_server
  arrange_monitors >>"$state_dir/xrandr.log" 2>&1 || fail_start "xrandr could not arrange the monitors"

  export DISPLAY=$display
  start_window_manager

  write_picom_config
  spawn picom picom --backend xrender --config "$state_dir/picom.conf"
  wait_until "picom" "$last_pid" selection_owned "_NET_WM_CM_S${screen_number}"

  write_tint2_config
  spawn tint2 tint2 -c "$state_dir/tint2rc"
  wait_until "tint2's tray" "$last_pid" selection_owned "_NET_SYSTEM_TRAY_S${screen_number}"
  wait_until "tint2's strut" "$last_pid" work_area_reduced
}

# Ends the recorded processes, newest first: TERM, then KILL after a short wait.
# A recorded id whose process now has another name was reused and is left alone.
stop_recorded() {
  local pids_file="$state_dir/pids"
  [[ -f $pids_file ]] || return 0
  local -a alive=()
  local pid name
  while read -r pid name; do
    [[ -n $pid ]] || continue
    if [[ -r /proc/$pid/comm && "$(cat "/proc/$pid/comm" 2>/dev/null)" == "${name:0:15}" ]]; then
      alive=("$pid" "${alive[@]}")
    fi
  done <"$pids_file"
  for pid in "${alive[@]}"; do
    kill -TERM "$pid" 2>/dev/null || true
  done
  local deadline=$((SECONDS + 3))
  for pid in "${alive[@]}"; do
    while kill -0 "$pid" 2>/dev/null && ! is_zombie "$pid" && ((SECONDS < deadline)); do
      sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null && ! is_zombie "$pid"; then
      kill -KILL "$pid" 2>/dev/null || true
    fi
  done
  rm -f "$pids_file"
}

is_zombie() {
  [[ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" == Z ]]
}

main() {
  (($# >= 1)) || usage
  case $1 in
    start)
      (($# >= 3 && $# <= 5)) || usage
      display_number=$2
      display=":$2"
      screen_number=0
      state_dir=$3
      layout=${4:-single}
      window_manager=${5:-openbox}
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
