# shellcheck shell=bash
# The processes a headless desktop started, recorded in $state_dir/pids as "pid name", and
# how they are ended. Sourced by scripts/headless-desktop.sh and scripts/headless-sway.sh.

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
