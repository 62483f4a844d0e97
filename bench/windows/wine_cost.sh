#!/usr/bin/env bash
# What the Windows build of Pomi costs under Wine, beside the Linux build of the same
# sources on X11, on the same kind of headless desktop (picom, tint2). Reports, asserts
# nothing. CPU is the process's own time, all its threads, over 2 s windows in which the
# pet walked more than 30 px (POMI_SEED=2, which walks for most of its first minute), as a
# share of one core, with picom's and (under Wine) the Wine server's beside it; memory is
# pomi.exe's peak (VmHWM) after 70 s on one 1920x1080 monitor and on two monitors
# (1280x1024 beside 1920x1080).
#
#   wine_cost.sh <Pomi-<version>-win64.exe> <Linux pomi> [seconds=60]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/windows/e2e/lib.sh
source "$here/../../tests/windows/e2e/lib.sh"
# shellcheck source=bench/lib/cpu.sh
source "$here/../lib/cpu.sh"

readonly installer=$1 linux_pomi=$2 run_seconds=${3:-60}
pet_area="0 0 1920 1040"
compositor_pid() { awk '$2 == "picom" { print $1 }' "$e2e_work/desktop/desktop/pids"; }
peak_memory() { awk '/^VmHWM/ { printf "%.1f MB", $2 / 1024 }' "/proc/$1/status"; }

# <what> <pid>: a row with the walking windows' CPU of the process and of picom.
walking_row() {
  local counted spent own picom
  read -r counted spent own picom <<<"$(cpu_over_pet_windows "$2" "$run_seconds" pet_walked)"
  ((counted > 0)) || { echo "| $1 | the pet never walked in $spent s | | |"; return; }
  echo "| $1 | $(percent "$own" "$counted") % | $(percent "$picom" "$counted") % | $counted of $spent s |"
}

wine_begin single
install_pomi "$installer"
rows=()

# Under Wine: the installed pomi.exe, and the Wine server that carries its messages.
POMI_SEED=2 start_pomi
wait_for 60 find_overlay || fail "no overlay"
wait_for 30 pet_drawn || fail "Pomi was never drawn"
wait_for 60 pet_stands_within 1039 6 0 1920 || fail "Pomi never stood on the floor"
xdotool mousemove 40 40
server=$(pgrep -n wineserver)  # the newest: this prefix's
server_before=$(cpu_threads "$server")
rows+=("$(walking_row "pomi.exe under Wine" "$pomi_pid")")
rows[-1]+=" Wine server over the whole stretch: $(percent "$(cpu_ns_since "$server" "$server_before")" "$run_seconds") %"
memory_single=$(peak_memory "$pomi_pid")
wineserver -k  # ends pomi.exe and the prefix's other programs
wait "$pomi_pid" || true
pomi_pid=""

# On X11: the Linux build on the same desktop, as a user of the same machine.
linux_home="$e2e_work/linux"
mkdir -p "$linux_home/home" "$linux_home/config"
HOME="$linux_home/home" XDG_CONFIG_HOME="$linux_home/config" XDG_DATA_HOME="$linux_home/data" POMI_SEED=2 \
  QT_QPA_PLATFORM=xcb "$linux_pomi" >"$e2e_work/linux.out" 2>&1 &
linux_pid=$!
e2e_helper_pids+=("$linux_pid")
wait_for 30 pet_drawn || fail "the Linux Pomi was never drawn"
wait_for 60 pet_stands_within 1039 6 0 1920 || fail "the Linux Pomi never stood on the floor"
rows+=("$(walking_row "pomi on X11 (the same sources)" "$linux_pid")")
end_process "$linux_pid"

# Memory on two monitors: a desktop and prefix of their own.
dual="$e2e_work/dual"
bash "$e2e_desktop_script" start "$dual" dual >"$dual.err" 2>&1 || fail "the dual desktop did not start: $(cat "$dual.err")"
(
  export DISPLAY=":$(cat "$dual/display")" WINEPREFIX="$dual/prefix"
  wine "$(winepath -w "$installer")" /S >/dev/null 2>&1
  wine "$installed_pomi" >"$dual.out" 2>&1 &
  pid=$!
  sleep 70
  peak_memory "$pid" >"$dual.memory"
  wineserver -k
)
bash "$e2e_desktop_script" stop "$dual" || true

echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo
echo "| Walking Pomi ($run_seconds s) | CPU, share of one core | picom | walking windows |"
echo "| --- | --- | --- | --- |"
printf '%s\n' "${rows[@]}"
echo
echo "| pomi.exe's peak memory (VmHWM) under Wine after 70 s | |"
echo "| --- | --- |"
echo "| one 1920x1080 monitor | $memory_single |"
echo "| two monitors, 1280x1024 and 1920x1080 | $(cat "$dual.memory") |"
