# Helpers of the pet's end-to-end tests: the host's helpers, Pomi found on the screen and its eyes.
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../host/lib.sh"
pet_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly pet_here

# Where to look for Pomi, "x0 y0 x1 y1": above the panels, so that the orange tray icon
# is not taken for the pet. Each test sets it for its desktop.
pet_area=""

# Pomi on the screen now, as "left top right bottom count feet" (see pet_box.py), or "none".
pet_box() {
  screenshot - 2>/dev/null | python3 "$pet_here/pet_box.py" ${pet_area:+"$pet_area"}
}

pet_drawn() { [[ $(pet_box) != none ]]; }

# True when two looks 0.5 s apart find the pet's feet on the row <floor> (within <slack>
# pixels above it) and its box between x0 and x1.
# Sets $pet to the last box seen.
pet_stands_within() {
  local floor=$1 slack=$2 x0=$3 x1=$4 look left top right bottom count feet
  for look in 1 2; do
    pet=$(pet_box)
    [[ $pet != none ]] || return 1
    read -r left top right bottom count feet <<<"$pet"
    ((feet <= floor && feet >= floor - slack && left >= x0 && right < x1)) || return 1
    ((look == 2)) || sleep 0.5
  done
}

# Where a pet seen at x0 at time t0 and at x1 at t1 (seconds) has got to by now: a walking
# pet goes on while a screenshot is read, on a busy machine by more than half its width.
x_by_now() {
  awk -v x0="$1" -v t0="$2" -v x1="$3" -v t1="$4" -v now="$EPOCHREALTIME" \
    'BEGIN { printf "%d", (t1 > t0 ? x1 + (x1 - x0) / (t1 - t0) * (now - t1) : x1) }'
}

# --- Pomi's eyes: open, or closed while it is stroked or asleep ---
# The whole desktop, as a binary PPM in $e2e_work/look.ppm.
look_at_screen() { screenshot "$e2e_work/look.ppm" 2>/dev/null; }
# Lit eye pixels in the upper half of the box last read, in the screenshot of that read
# (a second screenshot could find the walking pet elsewhere).
eye_light() {
  python3 "$pet_here/eye_light.py" "$pet_left $pet_top $((pet_right + 1)) $(((pet_top + pet_bottom) / 2))" \
    <"$e2e_work/look.ppm"
}
eyes_open() {
  look_at_screen || return 1
  pet=$(python3 "$pet_here/pet_box.py" ${pet_area:+"$pet_area"} <"$e2e_work/look.ppm")
  [[ $pet != none ]] || return 1
  read -r pet_left pet_top pet_right pet_bottom _ _ <<<"$pet"
  (($(eye_light) > 0))
}
# In the box last read: Pomi sits still while it is stroked.
eyes_closed() { look_at_screen && (($(eye_light) == 0)); }
# Closed in two looks in a row within the next four (a look takes about a second on a
# busy machine): longer than any blink.
eyes_stay_closed() {
  local look closed=0
  for look in 1 2 3 4; do
    if eyes_closed; then
      closed=$((closed + 1))
      ((closed < 2)) || return 0
    else
      closed=0
    fi
  done
  return 1
}
