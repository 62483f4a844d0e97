# Shared helpers of the host's end-to-end tests, sourced by each test script.
#
# A test calls e2e_begin with pomi's path, the headless desktop script and the layout.
# It gets a temporary folder of its own ($e2e_work) with HOME and the XDG folders, a
# desktop on a display number that no other server holds, and a trap that ends what it
# started, by process id: pomi and any helper, then the desktop.
# On failure the folder is kept, with a screenshot of the whole desktop in it.

# A test may take the helpers of several areas, each of which sources this file.
[[ -z ${e2e_here:-} ]] || return 0

e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly e2e_here

e2e_work=""
e2e_desktop_script=""
e2e_desktop_started=0
e2e_helper_pids=()
pomi_bin=""
pomi_pid=""

# The window system of the test's desktop: x11 (e2e_begin) or wayland (wl_begin, in
# tests/e2e/wayland/lib.sh). What differs between the two is in <system>_<name> functions
# that the helpers below call.
e2e_window_system=x11

fail() {
  echo "FAIL: $*" >&2
  if ((e2e_desktop_started)); then
    "${e2e_window_system}_failure_notes" >&2 || true
  fi
  if [[ -f $e2e_work/pomi.out ]]; then
    echo "--- last lines of pomi's output" >&2
    tail -n 20 "$e2e_work/pomi.out" >&2
  fi
  exit 1
}

x11_failure_notes() {
  echo "display $DISPLAY, pointer: $(xdotool getmouselocation 2>&1)"
  screenshot "$e2e_work/failure.png" 2>/dev/null && echo "screenshot: $e2e_work/failure.png"
}

# screenshot <file.png|file.ppm|->: the whole desktop ("-" writes a PPM to stdout).
screenshot() { "${e2e_window_system}_screenshot" "$1"; }
x11_screenshot() {
  case $1 in
    -) import -window root -depth 8 ppm:- ;;
    *.ppm) import -window root -depth 8 ppm:"$1" ;;
    *.png) import -window root "$1" ;;
    *) fail "screenshot: the file must end in .png or .ppm: $1" ;;
  esac
}

# expect_eq <what> <expected> <seen>
expect_eq() {
  [[ $2 == "$3" ]] || fail "$1: expected \"$2\", saw \"$3\""
}

# Polls a command every 0.1 s for up to <seconds>; fails (returns 1) when time runs out.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# Running, not a zombie. Bash reaps its children by itself, so a process can vanish
# between any two looks: everything here tolerates that.
alive() {
  local state
  state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null) || return 1
  [[ -n $state && $state != Z ]]
}

# Ends one of our children: TERM, then KILL when it lingers.
end_process() {
  local pid=$1 deadline=$((SECONDS + 3))
  alive "$pid" || return 0
  kill -TERM "$pid" 2>/dev/null || true
  while alive "$pid" && ((SECONDS < deadline)); do
    sleep 0.05
  done
  if alive "$pid"; then
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
}

e2e_cleanup() {
  local status=$?
  local pid
  set +e  # a hiccup here must not leave the desktop running
  [[ -n $pomi_pid ]] && end_process "$pomi_pid"
  for pid in "${e2e_helper_pids[@]}"; do
    end_process "$pid"
  done
  if ((e2e_desktop_started)); then
    bash "$e2e_desktop_script" stop "$e2e_work/desktop" || true
  fi
  if ((status == 0)); then
    rm -rf "$e2e_work"
  else
    echo "kept for inspection: $e2e_work" >&2
  fi
  exit "$status"
}

# e2e_begin <pomi> <headless-desktop.sh> <single|dual|small> [window manager] [picom|none]
e2e_begin() {
  pomi_bin=$1
  e2e_desktop_script=$2
  local layout=$3 window_manager=${4:-openbox} compositor=${5:-picom}
  e2e_work=$(mktemp -d /tmp/pomi-e2e-XXXXXX)
  trap e2e_cleanup EXIT
  mkdir -p "$e2e_work/home" "$e2e_work/config" "$e2e_work/data" "$e2e_work/cache"
  mkdir -m 700 "$e2e_work/runtime"

  bash "$e2e_desktop_script" start free "$e2e_work/desktop" "$layout" "$window_manager" "$compositor" \
    2>"$e2e_work/desktop-start.err" ||
    fail "the headless desktop did not start: $(cat "$e2e_work/desktop-start.err")"
  e2e_desktop_started=1
  export DISPLAY=":$(cat "$e2e_work/desktop/display")"
}

config_dir() { echo "$e2e_work/config/Pomi"; }
log_file() { echo "$e2e_work/config/Pomi/Pomi.log"; }

# Writes the settings file before the first start, as a user who edited it would.
write_settings() {
  mkdir -p "$(config_dir)"
  printf '%s' "$1" >"$(config_dir)/settings.json"
}

# Starts pomi with the test's own HOME and XDG folders; arguments are passed on.
start_pomi() { "${e2e_window_system}_start_pomi" "$@"; }
x11_start_pomi() {
  HOME="$e2e_work/home" XDG_CONFIG_HOME="$e2e_work/config" XDG_DATA_HOME="$e2e_work/data" \
    XDG_CACHE_HOME="$e2e_work/cache" XDG_RUNTIME_DIR="$e2e_work/runtime" QT_QPA_PLATFORM=xcb \
    "$pomi_bin" "$@" >>"$e2e_work/pomi.out" 2>&1 &
  pomi_pid=$!
}

# Waits for pomi to end by itself and prints its exit code.
pomi_exit_code() {
  local code=0
  wait "$pomi_pid" || code=$?
  pomi_pid=""
  echo "$code"
}

log_has() { grep -qF -- "$1" "$(log_file)"; }

wait_for_log() {
  wait_for 20 log_has "$1" || fail "the log never showed \"$1\"; it holds: $(tail -n 5 "$(log_file)" 2>/dev/null)"
}

# --- windows ---------------------------------------------------------------------------

# The pet overlay: the window titled "Pomi" that carries _NET_WM_STATE (Qt's unmapped
# group leader has the same title but no state). No window manager frames it: it is a
# child of the root that Pomi keeps above the others by itself.
find_overlay() {
  local id
  for id in $(xdotool search --name '^Pomi$' 2>/dev/null); do
    if xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q '_NET_WM_STATE(ATOM)'; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

find_settings_window() { xdotool search --name '^Pomi Settings$' 2>/dev/null | head -n 1 | grep .; }

# "IsViewable", "IsUnMapped" or "IsUnviewable".
# (xwininfo without an id would wait for a click, hence the guard.)
map_state() { [[ -n $1 ]] && xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Map State: //p'; }
is_viewable() { [[ $(map_state "$1") == IsViewable ]]; }
is_unmapped() { [[ $(map_state "$1") == IsUnMapped ]]; }

# "x y width height" in root coordinates.
geometry() {
  [[ -n $1 ]] || return 1
  xwininfo -id "$1" 2>/dev/null | awk -F: '
    /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
    /^ *Width/ { w = $2 } /^ *Height/ { h = $2 }
    END { printf "%d %d %d %d\n", x, y, w, h }'
}
has_geometry() { [[ $(geometry "$1") == "$2" ]]; }

# The overlay once it is mapped; fails the test otherwise.
wait_for_overlay() {
  wait_for 20 find_overlay || fail "no window titled \"Pomi\" with _NET_WM_STATE appeared"
  overlay=$(find_overlay)
  wait_for 10 is_viewable "$overlay" || fail "overlay $overlay: expected map state IsViewable, saw $(map_state "$overlay")"
}

# The window's parent, or nothing when that is the root.
parent_of() {
  xwininfo -id "$1" -children 2>/dev/null | grep -v '(the root window)' |
    sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p'
}

# The child of the root that holds the window: its frame, or the window itself.
toplevel_of() {
  local window=$1 parent
  while parent=$(parent_of "$window") && [[ -n $parent ]]; do
    window=$parent
  done
  printf '0x%x\n' "$window"
}

# The root's children bottom to top as "id map_state class override x y w h" (see
# root_children.py): what X stacks, whichever window manager runs.
root_children() { python3 "$e2e_here/root_children.py"; }

# The root's children that can be seen, bottom to top: viewable, drawn and on the screen.
# (Some window managers keep input-only windows at the screen edges, which draw nothing,
# and tiny windows off the screen.)
shown_children() {
  local size
  size=$(xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p')
  root_children | awk -v size="$size" '
    BEGIN { split(size, s, " ") }
    $2 == "viewable" && $3 == "io" && $5 + $7 > 0 && $6 + $8 > 0 && $5 < s[1] && $6 < s[2]'
}
topmost_shown() { shown_children | awk '{ top = $1 } END { print top }'; }

# Where the window's top-level sits among the root's children, 0 = bottom; -1 if absent.
stack_position() {
  local top
  top=$(toplevel_of "$1")
  root_children | awk -v id="$top" '$1 == id { print NR - 1; found = 1 } END { if (!found) print -1 }'
}

# Says where a click at the pointer lands, for failure messages.
pointer_target() {
  local under frame=""
  under=$(python3 "$e2e_here/under_pointer.py" 2>/dev/null)
  [[ -n $under ]] || { echo "the pointer cannot be read"; return; }
  if [[ -n ${overlay:-} ]]; then
    frame=$(parent_of "$overlay")
    if ((under == overlay)); then
      echo "it was taken by the overlay ($overlay)"
      return
    fi
  fi
  if [[ -n $frame ]] && ((under == frame)); then
    echo "it was taken by the window manager's frame around the overlay ($frame)"
  else
    printf 'window 0x%x is under the pointer' "$under"
  fi
}

# --- tray ------------------------------------------------------------------------------

# The tray icons that tint2 has embedded: the children of its panel window that are
# mapped, one per line as "id x y width height".
tray_icons() {
  local panel
  for panel in $(xdotool search --class '^tint2$' 2>/dev/null); do
    xwininfo -id "$panel" -children 2>/dev/null |
      sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p' | while read -r id; do
        is_viewable "$id" && echo "$id $(geometry "$id")"
      done
  done
}
tray_icon_count() { tray_icons | wc -l; }
has_tray_icons() { [[ $(tray_icon_count) -eq $1 ]]; }

# The menu pomi shows over its tray icon: its visible override-redirect window that sits
# on the root (the tray icon is override-redirect too, but lives inside the panel), other
# than the overlay.
find_menu() {
  local id info pet_overlay
  pet_overlay=$(find_overlay) || pet_overlay=0
  for id in $(xdotool search --onlyvisible --pid "$pomi_pid" 2>/dev/null); do
    ((id != pet_overlay)) || continue
    info=$(xwininfo -id "$id" -children 2>/dev/null; xwininfo -id "$id" 2>/dev/null)
    if [[ $info == *"Override Redirect State: yes"* && $info == *"Parent window id:"*"(the root window)"* ]]; then
      echo "$id"
      return 0
    fi
  done
  return 1
}
no_menu() { ! find_menu; }

# Right-clicks pomi's tray icon and sets $menu to the menu that opens. A click in the
# first moments after the icon shows, while pomi is still busy starting, can go unanswered:
# up to three tries.
open_tray_menu() {
  wait_for 20 has_tray_icons 1 || fail "expected one icon in tint2's tray, saw $(tray_icon_count)"
  local id x y w h attempt
  read -r id x y w h <<<"$(tray_icons)"
  for attempt in 1 2 3; do
    xdotool mousemove $((x + w / 2)) $((y + h / 2)) click 3
    if wait_for 5 find_menu; then
      menu=$(find_menu)
      return 0
    fi
    xdotool key Escape
  done
  fail "no menu opened after three right clicks on the tray icon at ($x,$y): $(pointer_target)"
}

# Chooses the menu's item number <n> (1 = top) with the keyboard; separators are skipped.
choose_menu_item() {
  local keys=() i
  for ((i = 0; i < $1; i++)); do
    keys+=(Down)
  done
  xdotool key --delay 50 "${keys[@]}" Return
  wait_for 10 no_menu || fail "the tray menu stayed open after choosing item $1"
}

# Reads the menu's item texts with OCR (scaled up, one line per item) into menu.txt and
# its rows of ink (text / line) into menu-rows.txt.
read_menu() {
  local x y w h
  read -r x y w h <<<"$(geometry "$menu")"
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$e2e_work/menu.png"
  convert "$e2e_work/menu.png" -colorspace gray -resize 400% "$e2e_work/menu-big.png"
  tesseract "$e2e_work/menu-big.png" - --psm 6 2>/dev/null | sed '/^[[:space:]]*$/d' >"$e2e_work/menu.txt"
  convert "$e2e_work/menu.png" -colorspace gray -depth 8 pgm:- | python3 "$e2e_here/ink_rows.py" >"$e2e_work/menu-rows.txt"
}
