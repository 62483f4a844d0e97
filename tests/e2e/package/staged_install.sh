#!/usr/bin/env bash
# `cmake --install` into a staging folder (DESTDIR) with the prefix /usr: every file where a
# desktop expects it, the desktop entry and the AppStream metainfo accepted by their
# validators, the icons at their sizes, a readable manual page, and the installed pomi
# answering --version and --help without a display.
#
#   staged_install.sh <build folder> <source folder> <version>
set -euo pipefail
readonly build=$1 source=$2 version=$3

work=$(mktemp -d /tmp/pomi-staged-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" ||
  fail "cmake --install: $(cat "$work/install.log")"
root=$work/stage/usr

[[ -x $root/bin/pomi ]] || fail "no executable usr/bin/pomi"
for size in 16 22 24 32 48 64 128 256; do
  icon=$root/share/icons/hicolor/${size}x$size/apps/pomi.png
  [[ -f $icon ]] || fail "no icon $icon"
  seen=$(identify -format '%wx%h' "$icon")
  [[ $seen == "${size}x$size" ]] || fail "$icon is $seen pixels"
done

desktop=$root/share/applications/com.pomi.app.desktop
[[ -f $desktop ]] || fail "no desktop entry usr/share/applications/com.pomi.app.desktop"
desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
for line in Name=Pomi Exec=pomi Icon=pomi StartupNotify=false; do
  grep -qx "$line" "$desktop" || fail "$desktop lacks the line $line"
done
grep -q '^Comment=.' "$desktop" || fail "$desktop lacks a Comment"
grep -q '^Categories=.' "$desktop" || fail "$desktop lacks Categories"

metainfo=$root/share/metainfo/com.pomi.app.metainfo.xml
[[ -f $metainfo ]] || fail "no AppStream metainfo $metainfo"
appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.txt" ||
  fail "appstreamcli rejects $metainfo: $(cat "$work/appstream.txt")"
grep -qx '✔ Validation was successful.' "$work/appstream.txt" ||
  fail "appstreamcli has remarks on $metainfo: $(cat "$work/appstream.txt")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "$metainfo has no release $version"
grep -q '<launchable type="desktop-id">com.pomi.app.desktop</launchable>' "$metainfo" ||
  fail "$metainfo does not launch com.pomi.app.desktop"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "$metainfo names no licence"
# With a web address, as a publisher builds it: the homepage and the screenshot beside it.
published=$work/published.metainfo.xml
cmake -DTEMPLATE="$source/dist/linux/com.pomi.app.metainfo.xml.in" -DOUTPUT="$published" \
  -DVERSION="$version" -DDATE=2026-12-15 -DHOMEPAGE=https://pomi.example.org \
  -DBUGTRACKER=https://pomi.example.org/issues -P "$source/cmake/PomiMetainfo.cmake"
appstreamcli validate --pedantic --no-net "$published" >"$work/appstream.txt" ||
  fail "appstreamcli rejects the metainfo with a homepage: $(cat "$work/appstream.txt")"
grep -qx '✔ Validation was successful.' "$work/appstream.txt" ||
  fail "appstreamcli has remarks on the metainfo with a homepage: $(cat "$work/appstream.txt")"
grep -q '<url type="bugtracker">https://pomi.example.org/issues</url>' "$published" ||
  fail "the metainfo with a bug tracker does not name it: $(cat "$published")"
grep -q '<image>https://pomi.example.org/screenshot.png</image>' "$published" ||
  fail "the metainfo with a homepage names no screenshot: $(cat "$published")"

man_page=$root/share/man/man1/pomi.1.gz
[[ -f $man_page ]] || fail "no manual page $man_page"
man_warnings=$(MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >"$work/man.txt")
[[ -z $man_warnings ]] || fail "the manual page has faults: $man_warnings"
grep -q -- '--version' "$work/man.txt" || fail "the manual page does not mention --version"
# The guide's example pet, and the manual page saying where it is (under the prefix the build
# was configured with).
for file in pets.json media/Pip.png; do
  [[ -f $root/share/doc/pomi/examples/$file ]] || fail "no example pet file usr/share/doc/pomi/examples/$file"
done
grep -q 'share/doc/pomi/examples/pets.json' "$work/man.txt" ||
  fail "the manual page does not say where the example pet is"

# No display at all: the answer comes before anything would open one.
seen=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/pomi" --version) ||
  fail "pomi --version failed"
[[ $(head -n 1 <<<"$seen") == "Pomi $version" ]] ||
  fail "pomi --version: expected \"Pomi $version\" first, saw \"$seen\""
grep -qx 'License MIT <https://opensource.org/licenses/MIT>.' <<<"$seen" ||
  fail "pomi --version names no licence: \"$seen\""
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/bin/pomi" --flag1 --help) ||
  fail "pomi --help failed"
[[ $help == "Usage: pomi"* ]] || fail "pomi --help: expected a usage line, saw \"$help\""

echo "PASS: staged install"
