#!/usr/bin/env bash
# On a headless desktop, a pomi built to ask a local update server finds a newer version
# and shows the question window.
#   no:  it keeps running after the answer "No" and downloads nothing.
#   yes: it downloads the package, checks its signature, hands it to the system's handler
#        (xdg-open, here a stand-in that notes how it was started) and quits. The handler
#        does not inherit the window-system choice pomi made for itself.
#
#   update_question.sh <pomi executable> <headless-desktop.sh> <port> <signing-key folder> <no|yes>
set -euo pipefail

readonly pomi=$1 desktop=$2 port=$3 keys=$4 answer=$5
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

bash "$desktop" start free "$work/desktop" single 2>"$work/desktop-start.err" ||
  fail "headless desktop: $(cat "$work/desktop-start.err")"
desktop_started=1
export DISPLAY=":$(cat "$work/desktop/display")"

port_answers && fail "port $port is taken by another program"
mkdir -p "$work/www/downloads"
printf '#!/bin/sh\n# Pomi 9.9.9\n' >"$work/www/downloads/Pomi.AppImage"
# Signed as a publisher signs: the trusted comment names the version and the file.
minisign -S -s "$keys/update.key" -m "$work/www/downloads/Pomi.AppImage" -x "$work/package.minisig" \
  -t "Pomi 9.9.9 Pomi.AppImage" >/dev/null </dev/null || fail "minisign could not sign the package"
signature=$(base64 -w0 "$work/package.minisig")
cat >"$work/www/downloads/latest.json" <<JSON
{"version":"9.9.9","notes":"Test release","pub_date":"2024-05-01T09:03:07Z",
 "platforms":{"linux-x86_64":{"url":"http://127.0.0.1:$port/downloads/Pomi.AppImage","signature":"$signature"},
              "windows-x86_64":{"url":"http://127.0.0.1:$port/downloads/Pomi.msi","signature":"$signature"}}}
JSON

# The system's handler as pomi finds it on the PATH: it notes its arguments and environment.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<HANDLER
#!/bin/sh
printf '%s\n' "\$@" >"$work/handler.args"
env >"$work/handler.env"
HANDLER
chmod +x "$work/bin/xdg-open"
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/www" >"$work/http.log" 2>&1 &
server_pid=$!
wait_for 10 port_answers || fail "the update server did not start"

mkdir -p "$work/home" "$work/config" "$work/data" "$work/cache"
# Started as from a desktop session that names no window system for Qt: pomi picks X11
# for itself.
env -u QT_QPA_PLATFORM -u APPIMAGE PATH="$work/bin:$PATH" HOME="$work/home" \
  XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" \
  "$pomi" >"$work/pomi.out" 2>&1 &
pomi_pid=$!

wait_for 30 question_shown || fail "no window titled \"$title\""
window=$(question_window)
name=$(xprop -id "$window" _NET_WM_NAME)
[[ $name == "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ]] || fail "window title is $name"
grep -q "GET /downloads/latest.json" "$work/http.log" || fail "the manifest was not asked for"

if [[ $answer == no ]]; then
  # Escape is the "No" button of a Yes/No question.
  xdotool windowactivate --sync "$window" key --clearmodifiers Escape
  wait_for 10 question_gone || fail "the question stayed open after Escape"
  wait_for 10 grep -q "Update to 9.9.9 declined" "$work/pomi.out" || fail "the answer was not No"

  sleep 2
  running "$pomi_pid" || fail "pomi ended after the answer No"
  grep -q "GET /downloads/Pomi" "$work/http.log" && fail "a package was downloaded after No"
  echo "PASS: question shown, answered No, pomi runs on"
  exit 0
fi

# Return presses "Yes", the default button.
xdotool windowactivate --sync "$window" key --clearmodifiers Return
wait_for 30 test -s "$work/handler.env" || fail "the package was not handed to the system's handler"
pomi_ended() { ! running "$pomi_pid"; }
wait_for 10 pomi_ended || fail "pomi did not quit for the installer"
pomi_pid=""
[[ $(cat "$work/handler.args") == */Pomi.AppImage ]] || fail "the handler was given $(cat "$work/handler.args")"
grep -q "^QT_QPA_PLATFORM=" "$work/handler.env" &&
  fail "the handler inherited pomi's own $(grep '^QT_QPA_PLATFORM=' "$work/handler.env")"
echo "PASS: question shown, answered Yes, the verified package went to a clean handler"
