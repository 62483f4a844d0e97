#!/usr/bin/env bash
# The tray on a StatusNotifierItem host (as on KDE Plasma, or GNOME with the AppIndicator
# extension): Debian's status-notifier-watcher and gtk-sni-tray-standalone on a private
# session bus. Such a host delivers no double-click, only an activation: a click on the
# icon opens the settings window. The menu, read from the screen, has the same items.
#
#   sni_tray.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/lib.sh"

for program in dbus-launch dbus-send status-notifier-watcher gtk-sni-tray-standalone; do
  command -v "$program" >/dev/null || fail "$program is missing (scripts/deps.sh installs it)"
done

e2e_begin "$1" "$2" single
export HOME="$e2e_work/home" XDG_CONFIG_HOME="$e2e_work/config" XDG_DATA_HOME="$e2e_work/data" \
  XDG_CACHE_HOME="$e2e_work/cache" XDG_RUNTIME_DIR="$e2e_work/runtime"

# A session bus of the test's own; its daemon is ended with the other helpers.
eval "$(dbus-launch --sh-syntax)"
e2e_helper_pids+=("$DBUS_SESSION_BUS_PID")

watcher_property() {
  dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
    org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher "string:$1" 2>/dev/null
}
host_registered() { watcher_property IsStatusNotifierHostRegistered | grep -q "boolean true"; }
item_registered() { watcher_property RegisteredStatusNotifierItems | grep -q "string \""; }

status-notifier-watcher >"$e2e_work/watcher.log" 2>&1 &
e2e_helper_pids+=($!)
# A bar along the top of the screen, on a black ground, icons from its left end.
gtk-sni-tray-standalone --top --beginning --size 32 --color black >"$e2e_work/sni-tray.log" 2>&1 &
sni_tray_pid=$!
e2e_helper_pids+=("$sni_tray_pid")
wait_for 20 host_registered || fail "no StatusNotifierItem host registered with the watcher"

start_pomi
wait_for_overlay
wait_for 20 item_registered || fail "pomi's icon was not registered with the watcher"
expect_eq "icons in tint2's XEmbed tray" 0 "$(tray_icon_count)"

# A window of the host on the screen (GTK keeps a small one out of sight): its bar
# (override-redirect "no") or the menu it opens ("yes").
sni_window() {
  local id info x y width
  for id in $(xdotool search --onlyvisible --pid "$sni_tray_pid" 2>/dev/null); do
    info=$(xwininfo -id "$id" 2>/dev/null) || continue
    [[ $info == *"Override Redirect State: $1"* ]] || continue
    read -r x y width _ <<<"$(geometry "$id")"
    if ((x >= 0 && y >= 0 && width > 20)); then
      echo "$id"
      return 0
    fi
  done
  return 1
}
wait_for 10 sni_window no || fail "gtk-sni-tray-standalone shows no bar"
read -r bar_x bar_y _ bar_h <<<"$(geometry "$(sni_window no)")"

# The icon: the middle of the columns of the bar's left end that are not the black ground.
icon_middle() {
  import -window root -crop "400x${bar_h}+${bar_x}+${bar_y}" +repage -colorspace gray -depth 8 txt:- 2>/dev/null |
    awk -F'[,: ]+' 'NR > 1 && $0 !~ /gray\(0\)/ { if (min == "" || $1 < min) min = $1; if ($1 > max) max = $1 }
                    END { if (min != "") print int((min + max) / 2) }' | grep .
}
wait_for 20 icon_middle || fail "no icon drawn in the StatusNotifierItem bar at ($bar_x,$bar_y)"
icon_x=$((bar_x + $(icon_middle)))
icon_y=$((bar_y + bar_h / 2))

settings=$(find_settings_window) || fail "no window titled \"Pomi Settings\" exists"
is_unmapped "$settings" || fail "the settings window is mapped before the click: $(map_state "$settings")"
xdotool mousemove "$icon_x" "$icon_y" click 1
wait_for 10 is_viewable "$settings" ||
  fail "a click on the icon at ($icon_x,$icon_y): expected the settings window mapped, saw $(map_state "$settings")"

# The host draws the menu itself, from what pomi publishes over D-Bus.
xdotool mousemove "$icon_x" "$icon_y" click 3
wait_for 10 sni_window yes || fail "no menu opened after a right click on the icon"
menu=$(sni_window yes)
menu_items() { paste -sd '|' "$e2e_work/menu.txt"; }
reads_items() { read_menu && [[ $(menu_items) == "Hide Pet|Open Settings|Quit" ]]; }
# The menu may still be drawing when it is first mapped.
wait_for 10 reads_items || fail "menu items read from the screen: expected \"Hide Pet|Open Settings|Quit\", saw \"$(menu_items)\""
xdotool key Escape

echo "PASS: on a StatusNotifierItem host a click opens the settings window"
