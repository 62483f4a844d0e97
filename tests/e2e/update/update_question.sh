#!/usr/bin/env bash
# On a headless desktop, a pomi built to ask a local update server finds a newer version,
# shows the question window, and keeps running after the answer "No".
#
#   question_then_no.sh <pomi executable> <headless-desktop.sh> <port>
set -euo pipefail

readonly pomi=$1 desktop=$2 port=$3
readonly title="A new version of Pomi is available! "
work=$(mktemp -d)
server_pid=""
pomi_pid=""
desktop_started=0

fail() {
  echo "FAIL: $*" >&2
  for log in "$work"/pomi.out "$work"/http.log; do
    [[ -f $log ]] && { echo "--- $log" >&2; tail -n 30 "$log" >&2; }
  done
  exit 1
}

# Ends what this script started, by process id, then the desktop.
cleanup() {
  local pid
  for pid in "$pomi_pid" "$server_pid"; do
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
      kill -TERM "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
    fi
  done
  if ((desktop_started)); then
    bash "$desktop" stop "$work/desktop" || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Polls a command for up to $1 seconds.
wait_for() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@" >/dev/null 2>&1; do
    ((SECONDS < deadline)) || return 1
    sleep 0.2
  done
}

running() { kill -0 "$1" 2>/dev/null && [[ "$(awk '{print $3}' "/proc/$1/stat")" != Z ]]; }
port_answers() { (exec 3<>"/dev/tcp/127.0.0.1/$port") 2>/dev/null; }
question_window() { xdotool search --name "^${title}\$" | head -n 1; }
question_shown() { [[ -n $(question_window) ]]; }
question_gone() { ! question_shown; }

# A free display number: the first one without an X lock file that the desktop accepts.
for number in $(seq 140 199); do
  [[ -e /tmp/.X$number-lock ]] && continue
  if bash "$desktop" start "$number" "$work/desktop" single 2>"$work/desktop-start.err"; then
    desktop_started=1
    export DISPLAY=":$number"
    break
  fi
  grep -q "already in use" "$work/desktop-start.err" || fail "headless desktop: $(cat "$work/desktop-start.err")"
done
((desktop_started)) || fail "no free display between :140 and :199"

port_answers && fail "port $port is taken by another program"
mkdir -p "$work/www/downloads"
cat >"$work/www/downloads/latest.json" <<JSON
{"version":"9.9.9","notes":"Test release","pub_date":"2024-05-01T09:03:07Z",
 "platforms":{"linux-x86_64":{"url":"http://127.0.0.1:$port/downloads/Pomi.AppImage","signature":"dW51c2Vk"},
              "windows-x86_64":{"url":"http://127.0.0.1:$port/downloads/Pomi.msi","signature":"dW51c2Vk"}}}
JSON
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/www" >"$work/http.log" 2>&1 &
server_pid=$!
wait_for 10 port_answers || fail "the update server did not start"

mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache"
HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
  XDG_CACHE_HOME="$work/cache" QT_QPA_PLATFORM=xcb "$pomi" >"$work/pomi.out" 2>&1 &
pomi_pid=$!

wait_for 30 question_shown || fail "no window titled \"$title\""
window=$(question_window)
name=$(xprop -id "$window" _NET_WM_NAME)
[[ $name == "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ]] || fail "window title is $name"
grep -q "GET /downloads/latest.json" "$work/http.log" || fail "the manifest was not asked for"

# Escape is the "No" button of a Yes/No question.
xdotool windowactivate --sync "$window" key --clearmodifiers Escape
wait_for 10 question_gone || fail "the question stayed open after Escape"
wait_for 10 grep -q "Update to 9.9.9 declined" "$work/pomi.out" || fail "the answer was not No"

sleep 2
running "$pomi_pid" || fail "pomi ended after the answer No"
grep -q "GET /downloads/Pomi" "$work/http.log" && fail "a package was downloaded after No"
echo "PASS: question shown, answered No, pomi runs on"
