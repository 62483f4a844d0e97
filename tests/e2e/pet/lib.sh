# Helpers of the pet's end-to-end tests: the host's helpers, and Pomi found on the screen.
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../host/lib.sh"
pet_here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly pet_here

# Where to look for Pomi, "x0 y0 x1 y1": above the panels, so that the orange tray icon
# is not taken for the pet. Each test sets it for its desktop.
pet_area=""

# Pomi on the screen now, as "left top right bottom count feet" (see pet_box.py), or "none".
pet_box() {
  import -window root -depth 8 ppm:- 2>/dev/null | python3 "$pet_here/pet_box.py" ${pet_area:+"$pet_area"}
}

pet_drawn() { [[ $(pet_box) != none ]]; }

# Writes the settings file before the first start, as a user who edited it would.
write_settings() {
  mkdir -p "$(config_dir)"
  printf '%s' "$1" >"$(config_dir)/settings.json"
}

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
