#!/usr/bin/env bash
# Pomi's local storage is a FIFO that nobody writes: Pomi starts all the same, the overlay
# never covers the desktop (no white screen, the panel stays in sight), the pet appears,
# and the log names the file once.
#
#   hostile_local_storage.sh <pomi> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/pet/lib.sh
source "$(dirname "$0")/lib.sh"

pet_area="0 0 1920 1040"
e2e_begin "$1" "$2" single

storage="$e2e_work/data/com.Pomi.app/local-storage.json"
mkdir -p "$(dirname "$storage")"
mkfifo "$storage"

shows() { import -window root -depth 8 ppm:- 2>/dev/null | python3 "$pet_here/desktop_shows.py" 40; }
desktop_in_sight() {
  local white panel
  read -r white panel <<<"$(shows)"
  ((white < 5 && panel > 60))
}

start_pomi
wait_for_overlay
# Looked at while the front-end starts too, when a blocked read once left it white for
# good (a frame of a window being mapped on a busy machine may pass).
wait_for 5 desktop_in_sight || fail "the desktop is hidden right after the overlay mapped: white % and panel %: $(shows)"
wait_for 60 pet_drawn || fail "no pet pixels on the screen"
desktop_in_sight || fail "the desktop is hidden with the pet on it: white % and panel %: $(shows)"
import -window root "$e2e_work/with-pet.png"

expect_eq "log lines naming the FIFO" 1 \
  "$(grep -cF "cannot read $storage: a FIFO, not a regular file" "$(log_file)" || true)"
[[ -p $storage ]] || fail "the FIFO was replaced at start"
alive "$pomi_pid" || fail "pomi ended"
echo "PASS: a FIFO as local storage neither blocks nor hides the desktop"
