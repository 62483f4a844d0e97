#!/usr/bin/env bash
# The log's size limit at start: a "Pomi.log" larger than 40000 bytes is deleted and begun
# anew, one of 40000 bytes or less is appended to.
#
#   log_size.sh <pomi> <headless-desktop.sh> <bytes of the old log> <replaced|appended>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/lib.sh"

readonly old_size=$3 outcome=$4
e2e_begin "$1" "$2" single

mkdir -p "$(config_dir)"
old_log="$e2e_work/old.log"
line="an older line of the log, to be kept or dropped whole"
for ((i = 0; i * (${#line} + 1) < old_size; i++)); do
  printf '%s\n' "$line"
done >"$old_log"
truncate -s "$old_size" "$old_log"
cp "$old_log" "$(log_file)"
start_pomi
wait_for_log "Virtual desktop: "

size=$(stat -c %s "$(log_file)")
case $outcome in
  replaced)
    grep -q "an older line" "$(log_file)" &&
      fail "a log of $old_size bytes: expected it replaced, saw its old lines still there ($size bytes now)"
    ((size < old_size)) || fail "a log of $old_size bytes: expected a new, short log, saw $size bytes"
    ;;
  appended)
    cmp -s -n "$old_size" "$old_log" "$(log_file)" ||
      fail "a log of $old_size bytes: expected its bytes kept at the start, saw them changed"
    ((size > old_size)) || fail "a log of $old_size bytes: expected new lines after it, saw $size bytes"
    ;;
  *) fail "outcome must be replaced or appended: $outcome" ;;
esac
echo "PASS: a log of $old_size bytes is $outcome"
