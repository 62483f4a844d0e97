#!/usr/bin/env bash
# The Debian package on this machine: `apt-get install ./pomi_*.deb`, pomi started from the
# menu entry's Exec line shows its overlay on a headless desktop, then `apt-get remove`
# takes away every file the package brought. It changes the machine's packages, so it
# runs only as root (CI's throwaway machine) and never replaces a pomi installed before.
#
#   install_remove.sh <folder with the package> <version> <headless-desktop.sh>
set -euo pipefail
# shellcheck source=tests/e2e/host/lib.sh
source "$(dirname "$0")/../host/lib.sh"
readonly packages=$1 version=$2 desktop_script=$3

if [[ $(id -u) -ne 0 ]]; then
  echo "SKIP: installing and removing the package changes this machine's packages; run as root on a machine that may change"
  exit 77
fi
if dpkg-query -W -f='${Status}' pomi 2>/dev/null | grep -q 'ok installed'; then
  echo "SKIP: a pomi package is installed on this machine already; it is left alone"
  exit 77
fi
deb=$(realpath "$packages/pomi_${version}_$(dpkg --print-architecture).deb")
[[ -f $deb ]] || fail "no package $deb: the Debian package test builds it"

apt_get() {
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"
}
installed=0
remove_if_left() {
  local status=$?
  if ((installed)); then
    apt_get remove pomi >/dev/null 2>&1 || true
  fi
  (exit "$status")  # e2e_cleanup reports the test's own status
  e2e_cleanup
}

apt_get install "$deb" >"$(dirname "$deb")/apt-install.log" 2>&1 ||
  fail "apt-get install: $(tail -n 20 "$(dirname "$deb")/apt-install.log")"
installed=1
mapfile -t files < <(dpkg -L pomi)

command=$(sed -n 's/^Exec=//p' /usr/share/applications/com.pomi.app.desktop)
[[ $(command -v "$command") == /usr/bin/pomi ]] ||
  fail "the menu's Exec line \"$command\" is not the installed /usr/bin/pomi"
e2e_begin "$command" "$desktop_script" single
trap remove_if_left EXIT
start_pomi
wait_for_overlay
end_process "$pomi_pid"
pomi_pid=""

apt_get remove pomi >"$e2e_work/apt-remove.log" 2>&1 || fail "apt-get remove: $(cat "$e2e_work/apt-remove.log")"
installed=0
status=$(dpkg-query -W -f='${db:Status-Status}' pomi 2>/dev/null || echo not-installed)
[[ $status == not-installed ]] || fail "after apt-get remove, dpkg says pomi is \"$status\""
for file in "${files[@]}"; do
  [[ -d $file || ! -e $file ]] || fail "apt-get remove left $file"
done
[[ ! -e /usr/share/applications/com.pomi.app.desktop && ! -e /usr/bin/pomi ]] || fail "apt-get remove left pomi's files"
echo "PASS: installed, started from the menu's Exec line and removed: $deb"
