#!/usr/bin/env bash
# How soon Pomi shows on each window manager: for every desktop below, the time from
# process start to its tray icon in tint2's tray and to the first screenshot with the pet
# drawn, median of <starts> warm starts (the configuration files exist). Reports, asserts
# nothing. Each desktop is a headless one of its own (scripts/headless-desktop.sh).
#
#   first_frame_bench.sh <pomi> [starts=5]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
readonly here pomi=$1 starts=${2:-5}

# "window-manager compositor" pairs, as the end-to-end tests run them.
readonly desktops=(
  "openbox picom" "openbox none" "icewm picom" "xfwm4 picom" "fluxbox none"
  "i3 none" "kwin picom" "mutter picom"
)

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# One desktop, in a shell of its own: the test helpers end what they started on exit.
measure() {
  # shellcheck source=tests/e2e/pet/lib.sh
  source "$here/../../tests/e2e/pet/lib.sh"
  e2e_begin "$pomi" "$here/../../scripts/headless-desktop.sh" single "$1" "$2"
  now_ms() { echo $((${EPOCHREALTIME/./} / 1000)); }
  pet_area="0 0 1920 1040"  # above tint2, whose tray icon is orange too

  start_pomi  # writes the configuration files; not counted
  wait_for 60 pet_drawn || fail "Pomi was never drawn on $1 with $2"
  end_process "$pomi_pid"
  wait_for 20 has_tray_icons 0 || fail "the tray icon stayed after Pomi ended"

  local run start tray drawn
  : >"$e2e_work/tray.ms"
  : >"$e2e_work/drawn.ms"
  for ((run = 1; run <= starts; run++)); do
    start=$(now_ms)
    start_pomi
    tray="" drawn=""
    while [[ -z $tray || -z $drawn ]]; do
      [[ -z $tray ]] && has_tray_icons 1 && tray=$(($(now_ms) - start))
      [[ -z $drawn ]] && pet_drawn && drawn=$(($(now_ms) - start))
      (($(now_ms) - start < 60000)) || fail "run $run: tray ${tray:-never}, drawn ${drawn:-never}"
    done
    echo "$tray" >>"$e2e_work/tray.ms"
    echo "$drawn" >>"$e2e_work/drawn.ms"
    end_process "$pomi_pid"
    wait_for 20 has_tray_icons 0 || fail "the tray icon stayed after Pomi ended"
  done
  printf '| %s | %s | %s ms (%s) | %s ms (%s) |\n' "$1" "$(cat "$e2e_work/desktop/compositor")" \
    "$(median <"$e2e_work/tray.ms")" "$(paste -sd' ' "$e2e_work/tray.ms")" \
    "$(median <"$e2e_work/drawn.ms")" "$(paste -sd' ' "$e2e_work/drawn.ms")"
}

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores, $starts starts each"
echo "| Window manager | Compositor | Start to tray icon, median (all) | Start to Pomi drawn, median (all) |"
echo "| --- | --- | --- | --- |"
for desktop in "${desktops[@]}"; do
  # shellcheck disable=SC2086 # two words on purpose
  (measure $desktop) || echo "| $desktop | (failed; see above) | | |"
done
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
