# shellcheck shell=bash
# CPU figures of the benches on a headless desktop: a process's and its compositor's own time over
# a stretch, as shares of one core. Needs $e2e_work from tests/e2e/host/lib.sh.

# CPU time of a process in nanoseconds (the scheduler's own count, finer than clock ticks),
# summed over its threads: /proc/<pid>/schedstat alone counts the main thread only.
cpu_ns() { cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f\n", ns }'; }
# The compositor whose share is reported beside: picom, or what $bench_compositor names
# among the desktop's processes (sway on the Wayland desktop).
compositor_pid() { awk -v name="${bench_compositor:-picom}" '$2 == name { print $1 }' "$e2e_work/desktop/pids"; }
# <nanoseconds> <seconds>: the share of one core, in per cent.
percent() { awk -v ns="$1" -v s="$2" 'BEGIN { printf "%.2f", ns / (s * 1e7) }'; }

# <seconds> <pid>: "<the process's share> <the compositor's share>" over the next <seconds>.
cpu_over() {
  local seconds=$1 pid=$2 picom before picom_before after picom_after
  picom=$(compositor_pid)
  before=$(cpu_ns "$pid")
  picom_before=$(cpu_ns "$picom")
  sleep "$seconds"
  after=$(cpu_ns "$pid")
  picom_after=$(cpu_ns "$picom")
  echo "$(percent $((after - before)) "$seconds") $(percent $((picom_after - picom_before)) "$seconds")"
}
