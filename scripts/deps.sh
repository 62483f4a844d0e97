#!/usr/bin/env bash
# Installs the Debian packages Pomi needs to build and run (argument run) or to build,
# run and test (argument test, the default), and only those that are missing. Needs root
# (apt-get) when something is missing.
set -euo pipefail

# What building and running Pomi need: scripts/run.sh installs only these.
run_packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev nlohmann-json3-dev libsodium-dev
  # importing pets from elsewhere: archives (zip, 7z, rar), their XML, their pictures
  libarchive-dev libexpat1-dev libpng-dev
  qt6-base-private-dev  # what a widget painted by Pomi itself has left to paint
  libxcb1-dev libxcb-randr0-dev libxcb-shape0-dev libxcb-shm0-dev libxcb-xinput-dev
  libxcb-xfixes0-dev
  # opening folders and addresses with the desktop's handler
  xdg-utils
  # the headless desktop that scripts/run.sh starts when there is no display
  xvfb openbox picom tint2 x11-utils x11-xserver-utils imagemagick fonts-dejavu-core
  python3  # checks that the tray and compositor selections are owned
  # the Wayland overlay
  libwayland-dev libwayland-bin wayland-protocols plasma-wayland-protocols qt6-wayland
)

# What the tests need besides: scripts/test.sh installs both lists.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  zlib1g-dev  # the checksums of the archives the import tests write by hand
  clang-format  # the sources' format is checked before the tests
  # the rest of the headless desktop for the end-to-end tests
  xserver-xorg-core xserver-xorg-video-dummy xauth xdotool
  wmctrl tesseract-ocr tesseract-ocr-eng  # closing windows politely; reading the tray menu
  icewm  # a second window manager, with a taskbar of its own
  # the other window managers the overlay is proven on, KWin and mutter with their own compositors
  xfwm4 fluxbox i3-wm kwin-x11 mutter
  xwayland  # Mutter's X server on its Wayland desktop, which has no layer shell
  # a StatusNotifierItem tray on a private session bus
  dbus-x11 haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils
  # a headless sway for the Wayland end-to-end tests, and its screenshots
  sway grim
  weston  # a Wayland desktop without the layer shell or XWayland
  # signatures made at test time
  minisign
  # bounded fuzzing of every reader: clang with libFuzzer and the sanitizers
  clang libclang-rt-14-dev
  # the Windows build: cross-built with mingw-w64 (scripts/windows-deps.sh builds its Qt),
  # its installer made with NSIS, its tests run under Wine
  g++-mingw-w64-x86-64-posix googletest nsis wine wine64
  # the installed files and the Debian package: their validators and lintian
  desktop-file-utils appstream dpkg-dev file lintian man-db
  debhelper git  # the Debian package, built from a clean clone as a distribution builds it
)

# scripts/deps.sh run: building and running only; without an argument: everything.
case ${1:-test} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
if [[ $(id -u) -ne 0 ]]; then
  echo "error: these packages are missing and installing them needs root: ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
