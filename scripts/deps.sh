#!/usr/bin/env bash
# Installs the Debian packages Pomi needs to build, run and test, and only those
# that are missing. Needs root (apt-get) when something is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev nlohmann-json3-dev libsodium-dev
  libxcb1-dev libxcb-randr0-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-format  # the sources' format is checked before the tests
  # headless desktop for the end-to-end tests and the screenshot run
  xvfb xserver-xorg-core xserver-xorg-video-dummy xauth
  openbox picom tint2 xdotool x11-utils x11-xserver-utils imagemagick
  wmctrl tesseract-ocr tesseract-ocr-eng  # closing windows politely; reading the tray menu
  icewm  # a second window manager, with a taskbar of its own
  # a StatusNotifierItem tray on a private session bus
  dbus-x11 haskell-status-notifier-item-utils haskell-gtk-sni-tray-utils
  fonts-dejavu-core
  python3  # checks that the tray and compositor selections are owned
  # signatures made at test time
  minisign
  # opening folders and addresses with the desktop's handler
  xdg-utils
  # bounded fuzzing of every reader: clang with libFuzzer and the sanitizers
  clang libclang-rt-14-dev
  # the Windows layer: cross-built with mingw-w64, its tests run under Wine
  g++-mingw-w64-x86-64-posix googletest wine wine64
)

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
