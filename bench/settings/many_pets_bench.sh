#!/usr/bin/env bash
# Start and Reload with many of the user's own pets in pets.json, on a headless desktop
# with one monitor; reports (asserts nothing), for each count of pets:
#   - the time from starting pomi to its overlay answering the X server, and to the log's
#     "Pets scene loaded" (the pet placed);
#   - the longest the UI thread kept the X server waiting (uiping.py: _NET_WM_PING, one
#     question at a time) over the first seconds after the overlay showed, and over the
#     seconds after "Reload" in the settings window;
#   - pomi's peak memory (VmHWM) at the end.
# Each pet has a picture file of its own (hard links to the example pet's sheet), so no
# two share a decode; the records are as short as a pet can be (a name, the sheet, a
# sitting and a walking state), so that 8000 of them fit the 1 MiB a pets.json may hold.
#
#   many_pets_bench.sh <pomi> [counts="10 1000 8000"] [seconds=10]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/settings/lib.sh
source "$here/../../tests/e2e/settings/lib.sh"

readonly counts=${2:-10 1000 8000}
readonly seconds=${3:-10}
e2e_begin "$1" "$here/../../scripts/headless-desktop.sh" single
example="$here/../../docs/example-pet"

write_pets() {
  python3 - "$1" "$(config_dir)" "$example" <<'PY'
import json, os, sys
count, folder, example = int(sys.argv[1]), sys.argv[2], sys.argv[3]
os.makedirs(folder, exist_ok=True)
pets = []
for i in range(count):
    # Named by its number alone, without ".png": the reader goes by what the file holds.
    picture = "%s/%d" % (folder, i)
    if not os.path.exists(picture):
        os.link(example + "/media/Pip.png", picture)
    # Pip's sheet: 128-pixel frames, 8 a row; row 2 walks, and its first frame sits.
    pets.append({"name": "%d" % i, "type": "custom", "imageSrc": "%d" % i, "frameSize": 128,
                 "states": {"sit": {"start": 9, "end": 9}, "walk": {"start": 9, "end": 16}}})
json.dump({"app": pets}, open(folder + "/pets.json", "w"), separators=(",", ":"))
print(os.path.getsize(folder + "/pets.json"), file=sys.stderr)
PY
}
scenes() { grep -c 'Pets scene loaded' "$(log_file)" 2>/dev/null || true; }
peak_memory() { grep -E '^VmHWM' "/proc/$pomi_pid/status" | tr -s ' \t' ' '; }
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores"
for count in $counts; do
  rm -f "$(log_file)"
  write_pets "$count"
  started=$(date +%s%N)
  start_pomi
  PYTHONPATH=$here python3 "$here/uiping.py" "$pomi_pid" "$seconds" >"$e2e_work/start.ping" &
  pinging=$!
  until log_has "Pets scene loaded"; do
    (($(ms_since "$started") < 60000)) || fail "the pet was never placed with $count pets"
    sleep 0.01
  done
  placed_ms=$(ms_since "$started")
  wait "$pinging" || fail "uiping failed with $count pets"
  read -r shown_ms start_longest start_answers <"$e2e_work/start.ping"
  open_settings
  expect_words Reload
  before=$(scenes)
  click_word Reload 150 650
  read -r _ reload_longest reload_answers < <(PYTHONPATH=$here python3 "$here/uiping.py" "$pomi_pid" "$seconds")
  wait_for 60 bash -c "(( \$(grep -c 'Pets scene loaded' '$(log_file)') > $before ))" ||
    fail "Reload placed no pet with $count pets"
  echo "$count pets: overlay answering after ${shown_ms} ms placed after ${placed_ms} ms," \
    "longest UI wait ${start_longest} ms over ${seconds} s after start ($start_answers answers)," \
    "${reload_longest} ms over ${seconds} s after Reload ($reload_answers answers), $(peak_memory)"
  end_process "$pomi_pid"
  pomi_pid=""
done
