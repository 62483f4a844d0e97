#!/usr/bin/env bash
# The Debian package built by CPack: lintian finds no error and no warning, its files are
# where the install rules put them under /usr, and its dependencies come from
# dpkg-shlibdeps (the Qt and libsodium libraries the program links).
#
#   debian_package.sh <build folder> <version> <output folder>
set -euo pipefail
readonly build=$1 version=$2 out=$3
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

rm -rf "$out"
mkdir -p "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  fail "cpack: $(tail -n 30 "$out/cpack.log")"
deb=$out/pomi_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb; cpack wrote: $(ls "$out")"

lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$out/lintian.txt" 2>&1 ||
  fail "lintian: $(cat "$out/lintian.txt")"

dpkg -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$out/files.txt"
for file in /usr/bin/pomi /usr/share/applications/pomi.desktop \
  /usr/share/icons/hicolor/16x16/apps/pomi.png /usr/share/icons/hicolor/256x256/apps/pomi.png \
  /usr/share/metainfo/com.pomi.app.metainfo.xml /usr/share/man/man1/pomi.1.gz \
  /usr/share/doc/pomi/copyright /usr/share/doc/pomi/changelog.gz; do
  grep -qx "$file" "$out/files.txt" || fail "the package lacks $file; it holds: $(cat "$out/files.txt")"
done
outside=$(grep -v -e '^/usr/' -e '^/$' "$out/files.txt" || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
owners=$(dpkg -c "$deb" | awk '$2 != "root/root" { print $2, $6 }')
[[ -z $owners ]] || fail "files not owned by root: $owners"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6network6 libsodium23 libxcb-randr0 libc6 "qt6-base-abi (= "; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
echo "PASS: Debian package $deb (Depends: $depends)"
