# shellcheck shell=bash
# Helpers of the Windows end-to-end tests: pomi.exe under Wine on a headless desktop with
# picom and tint2, in a Wine prefix of the test's own. The Linux tests' helpers do the
# looking (the pet found by its colours, tint2's tray, the menus, the settings window read
# by OCR); what differs under Wine is replaced here.
#
# A test calls wine_begin; it gets $e2e_work with the prefix and the desktop, and a trap
# that ends what it started, by process id, then the prefix's Wine server and the desktop.

windows_e2e_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly windows_e2e_here
source_root=$(cd "$windows_e2e_here/../../.." && pwd)
readonly source_root
# shellcheck source=tests/e2e/pet/touch_lib.sh
source "$source_root/tests/e2e/pet/touch_lib.sh"
# shellcheck source=tests/e2e/settings/lib.sh
source "$source_root/tests/e2e/settings/lib.sh"

readonly installed_pomi='C:\Program Files\Pomi\pomi.exe'

# wine_begin [single|dual]: a desktop and a new prefix (wineboot) on it.
wine_begin() {
  e2e_work=$(mktemp -d /tmp/pomi-wine-e2e-XXXXXX)
  trap e2e_cleanup EXIT
  e2e_desktop_script="$source_root/tests/windows/wine-desktop.sh"
  bash "$e2e_desktop_script" start "$e2e_work/desktop" "${1:-single}" 2>"$e2e_work/desktop-start.err" ||
    fail "the Wine desktop did not start: $(cat "$e2e_work/desktop-start.err")"
  e2e_desktop_started=1
  export DISPLAY=":$(cat "$e2e_work/desktop/display")"
  export WINEPREFIX="$e2e_work/desktop/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
}

# The prefix's folders, as Linux paths.
drive_c() { echo "$WINEPREFIX/drive_c"; }
program_folder() { echo "$(drive_c)/Program Files/Pomi"; }
config_dir() { echo "$(drive_c)/users/$(id -un)/AppData/Roaming/Pomi"; }
log_file() { echo "$(config_dir)/Pomi.log"; }

# Runs the installer (or any program) and waits for it to end; its output in <name>.out.
wine_run() {
  local name=$1
  shift
  wine "$@" </dev/null >"$e2e_work/$name.out" 2>&1
}

# Installs Pomi silently, as the update check does, and checks where it went.
install_pomi() {
  wine_run installer "$(winepath -w "$1")" /S || fail "the installer failed: $(cat "$e2e_work/installer.out")"
  wait_for 60 test -f "$(program_folder)/pomi.exe" || fail "no pomi.exe in $(program_folder) after the installer"
}

# Starts the installed pomi.exe (or <program>); Wine's process is pomi's own.
start_pomi() {
  wine "${1:-$installed_pomi}" </dev/null >>"$e2e_work/pomi.out" 2>&1 &
  pomi_pid=$!
}

# The overlay: pomi's window titled "Pomi" that covers the desktop.
find_overlay() {
  local id
  for id in $(xdotool search --name '^Pomi$' 2>/dev/null); do
    if [[ $(xprop -id "$id" WM_CLASS 2>/dev/null) == *'"pomi.exe"'* ]] && is_viewable "$id"; then
      echo "$id"
      return 0
    fi
  done
  return 1
}

pomi_gone() { ! alive "$pomi_pid"; }

# Waits for pomi to end by itself, at most <seconds> (default 30), and prints its exit
# code; a process still there then is a hang, and fails the test.
pomi_exit_code() {
  local seconds=${1:-30}
  wait_for "$seconds" pomi_gone || fail "pomi.exe was still running $seconds s after it was asked to end"
  local code=0
  wait "$pomi_pid" || code=$?
  pomi_pid=""
  echo "$code"
}

# A Win32 window of the test's own under the overlay that counts its left clicks:
# start_click_counter <click_counter.exe> <x> <y> <width> <height>.
start_click_counter() {
  local exe=$1
  shift
  : >"$e2e_work/clicks.txt"
  wine "$exe" "$@" "$(winepath -w "$e2e_work/clicks.txt")" </dev/null >"$e2e_work/click-counter.out" 2>&1 &
  e2e_helper_pids+=($!)
  wait_for 20 grep -qx 0 "$e2e_work/clicks.txt" || fail "the click counter never started"
}
clicks_counted() { cat "$e2e_work/clicks.txt" 2>/dev/null || echo 0; }
clicks_above() { (($(clicks_counted) > $1)); }

# A value of the registry, as `wine reg query` prints it, or nothing.
registry_value() {
  wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | awk -v name="$2" '$1 == name { $1 = ""; $2 = ""; sub(/^  /, ""); print }'
}
