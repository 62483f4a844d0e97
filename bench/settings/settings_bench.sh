#!/usr/bin/env bash
# Measures the settings window of a running pomi on a headless desktop with one monitor,
# and reports (asserts nothing):
#   - the time from choosing "Open Settings" in the tray menu to the window drawn, for the
#     first opening (the window was made hidden at start) and after it was closed (a new
#     window and page are made);
#   - one drag of a "Walk speed" slider over 30 steps: the time until settings.json holds
#     the last value, from the first and from the last pointer move;
#   - pomi's peak memory (VmHWM) before and with the settings window open.
# The times are taken inside one process (xwatch.py) that polls the X server and the file
# every millisecond; only the key presses and the drag are separate xdotool runs.
#
#   settings_bench.sh <pomi> [openings=5]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/settings/lib.sh
source "$here/../../tests/e2e/settings/lib.sh"

readonly openings=${2:-5}
e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
memory() { grep -E '^(VmHWM|VmRSS)' "/proc/$pomi_pid/status" | tr -s ' \t' ' ' | paste -sd','; }

# Chooses "Open Settings" and sets $opened_ms to the time until the window shows the
# navigation colour; then finds the settings window's id and place for the helpers.
time_opening() {
  open_tray_menu
  opened_ms=$(python3 "$here/xwatch.py" open 4 440 1a1a1c xdotool key --delay 0 Down Down Return)
  wait_for 10 no_menu || fail "the tray menu stayed open"
  settings=$(find_settings_window)
  read -r settings_x settings_y _ _ <<<"$(geometry "$settings")"
}

close_settings() {
  wmctrl -i -c "$settings"
  wait_for 10 bash -c "! xdotool search --name '^Pomi Settings\$' >/dev/null" ||
    fail "the settings window did not close"
}

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
start_pomi
wait_for_overlay
wait_for 10 has_geometry "$overlay" "0 0 1920 1080" || fail "the overlay was never placed"
sleep 2
echo "memory before opening: $(memory)"

time_opening
echo "Open Settings to drawn, first opening (hidden window): $opened_ms ms"
: >"$e2e_work/reopen.ms"
for ((run = 1; run <= openings; run++)); do
  close_settings
  time_opening
  echo "$opened_ms" >>"$e2e_work/reopen.ms"
done
echo "Open Settings to drawn, after closing (new window and page), median of $openings: $(median <"$e2e_work/reopen.ms") ms  all: $(paste -sd' ' "$e2e_work/reopen.ms")"

choose_page Display
read -r left right thumb y <<<"$(slider_under Walk)"
step_px=$(python3 -c "print(($right - $left) / ((3 - 0.25) / 0.05))")
drag=(xdotool mousemove "$((settings_x + thumb))" "$((settings_y + y))" mousedown 1)
for ((step = 1; step <= 30; step++)); do
  drag+=(mousemove "$((settings_x + thumb + $(python3 -c "print(round($step * $step_px))")))" "$((settings_y + y))")
done
drag+=(mouseup 1)
read -r from_start from_end <<<"$(python3 "$here/xwatch.py" file "$(config_dir)/settings.json" \
  monitorWalkSpeedMultipliers '{"main":2.5}' "${drag[@]}")"
echo "walk speed drag of 30 steps (one xdotool run): file holds the last value $from_start ms after the drag began, $from_end ms after the last move"
echo "  changes logged: $(grep -c 'Change monitor walk speed multipliers' "$(log_file)")"
echo "memory with the settings window open: $(memory)"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
