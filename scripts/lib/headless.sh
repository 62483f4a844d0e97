# shellcheck shell=bash
# What the headless desktops share: the processes a desktop starts, recorded in
# $state_dir/pids as "pid name", how they are started, waited for and ended, and the
# configuration files filled in for them. Sourced by scripts/headless-desktop.sh and
# scripts/headless-sway.sh, which set $state_dir.
# shellcheck disable=SC2034,SC2154  # $last_pid is read and $state_dir set by those scripts

readonly ready_timeout_s=60
# A failed start ends what it started; a script that works on a desktop it did not start
# sets this to 0.
stop_on_failure=1

# Prints the message after the script's name and exits.
die() {
  echo "$(basename "$0" .sh): $*" >&2
  exit 1
}

# Starts a program in the background with its output in <state-dir>/<name>.log and records
# its process id in $last_pid and in the pids file. <name> is the name the process runs
# under (its /proc/<pid>/comm once started): stop_recorded checks it before it ends one.
spawn() {
  local name=$1
  shift
  "$@" </dev/null >"$state_dir/$name.log" 2>&1 &
  local pid=$!
  echo "$pid $name" >>"$state_dir/pids"
  last_pid=$pid
}

# Polls a check until it succeeds; fails when the process behind it died (a zombie is dead)
# or time ran out.
wait_until() {
  local what=$1 pid=$2
  shift 2
  local deadline=$((SECONDS + ready_timeout_s))
  until "$@" >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || is_zombie "$pid"; then
      fail_start "$what exited before it was ready"
    fi
    if ((SECONDS >= deadline)); then
      fail_start "$what was not ready after ${ready_timeout_s} s"
    fi
    sleep 0.1
  done
}

fail_start() {
  if ((stop_on_failure)); then
    stop_recorded
  fi
  die "$1 (logs in $state_dir)"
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

# Copies a configuration file, each @NAME@ in it replaced by the value of NAME=value.
fill_template() {
  local source=$1 target=$2
  shift 2
  local -a edits=()
  local pair
  for pair in "$@"; do
    edits+=(-e "s|@${pair%%=*}@|${pair#*=}|g")
  done
  sed "${edits[@]}" "$source" >"$target"
}
