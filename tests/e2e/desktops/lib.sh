# shellcheck shell=bash
# Helpers of the tests that run Pomi on many window managers: the host's, the pet's and the
# settings window's helpers, and what the overlay looks like to X itself.
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../pet/touch_lib.sh"
# shellcheck source=tests/e2e/settings/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../settings/lib.sh"
desktops_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly desktops_here

readonly root_colour=3a6ea5

# "width height" of the screen.
screen_size() { xdpyinfo | sed -n 's/^ *dimensions: *\([0-9]*\)x\([0-9]*\) pixels.*/\1 \2/p'; }

# The top row of tint2's panel on the screen: the bottom of the work area.
panel_top() {
  local panel
  for panel in $(xdotool search --class '^tint2$' 2>/dev/null); do
    if is_viewable "$panel"; then
      geometry "$panel" | awk '{ print $2 }'
      return 0
    fi
  done
  return 1
}

# The windows the window manager lists for taskbars, pagers and Alt+Tab, hex, one per line.
client_list() {
  xprop -root _NET_CLIENT_LIST _NET_CLIENT_LIST_STACKING 2>/dev/null |
    grep -o '0x[0-9a-f]*' | while read -r id; do printf '0x%x\n' "$id"; done
}
listed_as_client() { client_list | grep -qx "$(printf '0x%x' "$1")"; }

active_window() {
  local id
  id=$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | grep -o '0x[0-9a-f]*' | head -n 1)
  [[ -n $id ]] && printf '0x%x\n' "$id"
}
is_active() { [[ $(active_window) == "$(printf '0x%x' "$1")" ]]; }

override_redirect() { xwininfo -id "$1" 2>/dev/null | sed -n 's/^ *Override Redirect State: //p'; }

overlay_on_top() { [[ $(topmost_shown) == "$(toplevel_of "$overlay")" ]]; }

# The overlay's bounding shape: "none" when it has none, else its extents "x y w h".
overlay_shape() {
  local info
  info=$(xwininfo -id "$overlay" -shape 2>/dev/null) || return 1
  if [[ $info == *"No window shape defined"* ]]; then
    echo none
  else
    sed -n 's/^ *Window shape extents: *\([0-9]*\)x\([0-9]*\)+\(-*[0-9]*\)+\(-*[0-9]*\).*/\3 \4 \1 \2/p' <<<"$info"
  fi
}
overlay_unshaped() { [[ $(overlay_shape) == none ]]; }
# Shaped round the pet alone: a region well inside the screen (the test sets screen_w and screen_h).
overlay_shaped() {
  local x y w h
  read -r x y w h <<<"$(overlay_shape)"
  [[ -n $h && $x != none ]] && ((w * h > 0 && w * h < screen_w * screen_h / 4))
}

# The rectangles, "x y w h" one per line, of the drawn windows on the root other than the
# overlay: panels, toolbars and whatever else is open.
other_windows() {
  local top
  top=$(printf '0x%x' "$overlay")
  shown_children | awk -v overlay="$top" '$1 != overlay { print $5, $6, $7, $8 }'
}

# Samples the screen on a grid of <step> px, away from the pet's box (with a margin) and
# from every other window, and prints what it found: "<sampled> <root colour> <black>
# <other> <first odd colour at x,y>". Sets $pet to the pet's box seen on that screenshot.
root_colour_grid() {
  local step=$1
  import -window root -depth 8 ppm:"$e2e_work/grid.ppm" 2>/dev/null || return 1
  # The whole width above the panel: a pet asleep in the corner reaches past the tray's
  # column, where the tests' usual pet area ends.
  pet=$(python3 "$pet_here/pet_box.py" "0 0 $screen_w $((floor + 1))" <"$e2e_work/grid.ppm")
  python3 "$desktops_here/root_grid.py" "$e2e_work/grid.ppm" "$step" "$root_colour" "$pet" \
    "$(other_windows | paste -sd ';')"
}

# The root colour shows at every sampled point beside the pet and the other windows.
root_shows_everywhere() {
  local sampled matching black other first
  read -r sampled matching black other first <<<"$(root_colour_grid 40)"
  root_report="$sampled points sampled, $matching of the root colour, $black black, $other other${first:+ (first: $first)}"
  ((sampled > 0 && matching == sampled))
}
