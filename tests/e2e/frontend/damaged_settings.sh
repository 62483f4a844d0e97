#!/usr/bin/env bash
# A damaged settings file: Pomi starts all the same, from the defaults, without reading the
# file again and again; the log says once which file and why, the console does not repeat
# it, and the file is left exactly as it was. Values of the wrong type are said on the
# console and logged once each.
#
#   damaged_settings.sh <pomi> <headless-desktop.sh> <broken-json|folder|device-link|mistyped>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/../host/lib.sh"

readonly kind=$3
e2e_begin "$1" "$2" single

readonly file="$(config_dir)/settings.json"
mkdir -p "$(config_dir)"
case $kind in
  broken-json)
    printf '{"app":{"theme":"dark","petScale":1.5,' >"$file"
    reason="$file is not valid JSON at line 1, column 39: unexpected end of input; expected string literal" ;;
  folder)
    mkdir "$file"
    reason="cannot read $file: a folder, not a regular file; using the defaults" ;;
  device-link)
    ln -s /dev/zero "$file"
    reason="cannot read $file: a device, not a regular file; using the defaults" ;;
  mistyped)
    printf '{"app":{"petScale":"big","allowPetClimbing":1,"monitorWalkSpeedMultipliers":[2],"allowAutoStartUp":false}}' \
      >"$file"
    reason="" ;;
  *) fail "unknown kind of damage: $kind" ;;
esac
before=$(stat -c '%F %s %Y' "$file")
[[ -f $file && ! -L $file ]] && cp "$file" "$e2e_work/settings.before"

start_pomi
wait_for_overlay

log_has() { grep -qF -- "$1" "$(log_file)"; }
count_in_log() { grep -cF -- "$1" "$(log_file)" || true; }
console_has() { grep -qF -- "$1" "$e2e_work/pomi.out"; }

wait_for 20 log_has "Pets scene loaded" || fail "the pet was never placed; log: $(cat "$(log_file)")"
if [[ -n $reason ]]; then
  wait_for 20 log_has "Settings is undefined: $reason" ||
    fail "no log line naming the file and the reason; log: $(cat "$(log_file)")"
  # Retries would come 1, 2 and 4 s apart: after 8 s there is still one line and one read.
  sleep_until=$((SECONDS + 8))
  while ((SECONDS < sleep_until)); do sleep 0.2; done
  expect_eq "\"Settings is undefined\" lines in the log" 1 "$(count_in_log "Settings is undefined")"
  # The log's own lines reach standard output too; a window's console lines start with its label.
  ! grep -E '^\[(main|setting)\] ' "$e2e_work/pomi.out" | grep -qF "$file" ||
    fail "a window's console repeats the reason: $(grep -E '^\[(main|setting)\] ' "$e2e_work/pomi.out")"
  ! log_has "cannot read $file: cannot read" || fail "the reason is doubled"
else
  for line in \
    'settings.json: petScale must be a number, found "big"; using 0.6' \
    'settings.json: allowPetClimbing must be true or false, found 1; using false' \
    'settings.json: monitorWalkSpeedMultipliers must be an object of monitor labels and numbers, found [2]; using {}'; do
    wait_for 20 console_has "[main] $line" || fail "the console never said: $line"
    wait_for 20 console_has "[setting] $line" || fail "the settings window's console never said: $line"
    expect_eq "log lines \"$line\"" 1 "$(count_in_log "$line")"
  done
  expect_eq "\"Settings is undefined\" lines" 0 "$(count_in_log 'Settings is undefined')"
fi

expect_eq "what is at the settings file's place" "$before" "$(stat -c '%F %s %Y' "$file")"
if [[ -e $e2e_work/settings.before ]]; then
  cmp -s "$e2e_work/settings.before" "$file" ||
    fail "settings.json changed: before \"$(cat "$e2e_work/settings.before")\", after \"$(cat "$file")\""
fi
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: $kind settings file"
