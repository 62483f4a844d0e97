# shellcheck shell=bash
# CPU figures of the benches on a headless desktop: a process's and its compositor's own time over
# a stretch, as shares of one core, and a walking Pomi to measure. Needs tests/e2e/pet/touch_lib.sh
# sourced first.

# CPU time of each thread of a process in nanoseconds (the scheduler's own count, finer
# than clock ticks), "<thread> <ns>" a line: /proc/<pid>/schedstat alone counts the main
# thread only.
cpu_threads() {
  local file
  for file in "/proc/$1"/task/*/schedstat; do
    [[ -r $file ]] && echo "${file//[^0-9]/ } $(cut -d' ' -f1 "$file" 2>/dev/null)"
  done | awk 'NF == 3 { print $2, $3 }'
}
# <pid> <cpu_threads taken before>: nanoseconds the process's threads spent since then.
# A thread that ended meanwhile takes its time with it (Qt ends idle pool threads after
# 30 s); one that began counts whole.
cpu_ns_since() {
  awk 'NR == FNR { before[$1] = $2; next } { ns += $2 - ($1 in before ? before[$1] : 0) }
       END { printf "%.0f\n", ns }' <(echo "$2") <(cpu_threads "$1")
}
# The compositor whose share is reported beside: picom, or what $bench_compositor names
# among the desktop's processes (sway on the Wayland desktop).
compositor_pid() { awk -v name="${bench_compositor:-picom}" '$2 == name { print $1 }' "$e2e_work/desktop/pids"; }
# <nanoseconds> <seconds>: the share of one core, in per cent.
percent() { awk -v ns="$1" -v s="$2" 'BEGIN { printf "%.2f", ns / (s * 1e7) }'; }

# <seconds> <pid>: "<the process's share> <the compositor's share>" over the next <seconds>.
cpu_over() {
  local seconds=$1 pid=$2 picom before picom_before
  picom=$(compositor_pid)
  before=$(cpu_threads "$pid")
  picom_before=$(cpu_threads "$picom")
  sleep "$seconds"
  echo "$(percent "$(cpu_ns_since "$pid" "$before")" "$seconds") $(percent "$(cpu_ns_since "$picom" "$picom_before")" "$seconds")"
}

# <pid> <seconds> <kept>: the process's and the compositor's CPU over <seconds> in 2 s
# windows, counting only the windows for which `<kept> <pet box before> <pet centre x
# before>` holds once the pet is looked at again (read_pet, from tests/e2e/pet/lib.sh, sets
# $pet and $pet_cx). Prints "<counted s> <spent s> <own ns> <compositor ns>".
cpu_over_pet_windows() {
  local pid=$1 seconds=$2 kept=$3 spent=0 counted=0 own=0 picom=0
  local compositor box x before picom_before own_ns picom_ns
  compositor=$(compositor_pid)
  while ((spent < seconds)); do
    read_pet || break
    box=$pet x=$pet_cx
    before=$(cpu_threads "$pid")
    picom_before=$(cpu_threads "$compositor")
    sleep 2
    spent=$((spent + 2))
    own_ns=$(cpu_ns_since "$pid" "$before")
    picom_ns=$(cpu_ns_since "$compositor" "$picom_before")
    read_pet && "$kept" "$box" "$x" || continue
    own=$((own + own_ns)) picom=$((picom + picom_ns)) counted=$((counted + 2))
  done
  echo "$counted $spent $own $picom"
}
# For cpu_over_pet_windows: the pet moved more than 30 px across the window.
pet_walked() { local moved=$((pet_cx - $2)); ((${moved#-} > 30)); }
# Starts $pomi_bin as on its first start with the chances of POMI_SEED=2, which walks for most
# of its first minute, and waits until it stands on the floor, the cursor away from it.
start_walking_pomi() {
  rm -rf "$e2e_work/config" "$e2e_work/data"
  POMI_SEED=2 start_pomi
  wait_for_overlay
  wait_for 30 pet_drawn || fail "Pomi was never drawn"
  wait_for 60 pet_stands_within 1039 6 0 1920 || fail "Pomi never stood on the floor"
  xdotool mousemove 40 40
}
