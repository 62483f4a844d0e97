#!/usr/bin/env bash
# A damaged settings file: Pomi starts all the same, each window tries to load it four
# times (1, 2 and 4 s apart), says why on its console, starts from the defaults, and the
# file is left exactly as it was.
#
#   damaged_settings.sh <pomi> <headless-desktop.sh> <broken-json|mistyped>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/../host/lib.sh"

readonly kind=$3
e2e_begin "$1" "$2" single

mkdir -p "$(config_dir)"
case $kind in
  broken-json)
    printf '{"app":{"theme":"dark","petScale":1.5,' >"$(config_dir)/settings.json"
    tries=4 ;;
  mistyped)
    printf '{"app":{"petScale":"big","allowPetClimbing":1,"monitorWalkSpeedMultipliers":[2],"allowAutoStartUp":false}}' \
      >"$(config_dir)/settings.json"
    tries=0 ;;
  *) fail "unknown kind of damage: $kind" ;;
esac
cp "$(config_dir)/settings.json" "$e2e_work/settings.before"

start_pomi
wait_for_overlay

undefined_lines() { grep -cF "[Pomi::ui::$1][ERROR] Settings is undefined" "$(log_file)" || true; }
has_undefined_lines() { (($(undefined_lines "$1") >= $2)); }
console_has() { grep -qF -- "$1" "$e2e_work/pomi.out"; }

if ((tries > 0)); then
  for label in main setting; do
    wait_for 40 has_undefined_lines "$label" "$tries" ||
      fail "[$label]: expected $tries \"Settings is undefined\" lines (a try and three retries), saw $(undefined_lines "$label")"
    console_has "[$label] $(config_dir)/settings.json is not valid JSON" ||
      fail "[$label]: no console line saying that settings.json is not valid JSON"
  done
  # No fifth try: the retries are over.
  sleep_until=$((SECONDS + 3))
  while ((SECONDS < sleep_until)); do sleep 0.2; done
  for label in main setting; do
    expect_eq "[$label] tries of the settings load" "$tries" "$(undefined_lines "$label")"
  done
else
  for line in \
    '[main] settings.json: petScale must be a number, found "big"; using 0.6' \
    '[main] settings.json: allowPetClimbing must be true or false, found 1; using false' \
    '[main] settings.json: monitorWalkSpeedMultipliers must be an object of monitor labels and numbers, found [2]; using {}' \
    '[setting] settings.json: petScale must be a number, found "big"; using 0.6'; do
    wait_for 20 console_has "$line" || fail "the console never said: $line"
  done
  expect_eq "\"Settings is undefined\" lines" 0 "$(grep -cF 'Settings is undefined' "$(log_file)" || true)"
fi

cmp -s "$e2e_work/settings.before" "$(config_dir)/settings.json" ||
  fail "settings.json changed: before \"$(cat "$e2e_work/settings.before")\", after \"$(cat "$(config_dir)/settings.json")\""
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: $kind settings file"
