#!/usr/bin/env bash
# The Debian package as a distribution builds it: `dpkg-buildpackage -us -uc -b` in a clean
# clone of the source (its last commit), with the unit tests run during the build; its
# Build-Depends name every library scripts/deps.sh installs to build Pomi. lintian
# finds no error and no warning, the hardening flags reached the program, its files are
# where the install rules put them under /usr, and its dependencies come from
# dpkg-shlibdeps: an exact Qt pin only while the program uses Qt's private symbols.
#
#   debian_package.sh <source folder> <version> <output folder>
set -euo pipefail
readonly source=$1 version=$2 out=$3
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

if ! git -C "$source" rev-parse --verify -q HEAD >/dev/null; then
  echo "SKIP: $source is not a git checkout with a commit to clone"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"
# Always the same folder, so a compiler cache finds its earlier work.
clone=$out/pomi
git clone -q "$source" "$clone" || fail "git clone $source"

# A library added to the build (scripts/deps.sh) and not to the source package would build
# here, where it is installed, and fail on a clean machine.
build_depends=$(perl -MDpkg::Control::Info -e \
  'print Dpkg::Control::Info->new($ARGV[0])->get_source()->{"Build-Depends"}' "$clone/debian/control")
for package in $(sed -n '/^run_packages=(/,/^)/p' "$clone/scripts/deps.sh" | sed 's/#.*//' |
  tr ' ' '\n' | grep -- '-dev$'); do
  grep -qE "(^|[ ,])$package([ ,(]|$)" <<<"$build_depends" ||
    fail "debian/control's Build-Depends lacks $package, which scripts/deps.sh installs to build Pomi"
done

seen=$(dpkg-parsechangelog -l "$clone/debian/changelog" -S Version)
[[ $seen == "$version" ]] || fail "debian/changelog names version $seen, the build $version"

(cd "$clone" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
  >"$out/build.log" 2>&1 || fail "dpkg-buildpackage: $(tail -n 40 "$out/build.log")"
grep -q '100% tests passed' "$out/build.log" ||
  fail "the unit tests did not run during the build: $(grep -n 'ctest' "$out/build.log" | head)"
deb=$out/pomi_${version}_$(dpkg --print-architecture).deb
[[ -f $deb ]] || fail "no $deb; the build wrote: $(ls "$out")"
changes=$out/pomi_${version}_$(dpkg --print-architecture).changes

lintian --fail-on error,warning --tag-display-limit 0 "$changes" >"$out/lintian.txt" 2>&1 ||
  fail "lintian: $(cat "$out/lintian.txt")"
lintian --tag-display-limit 0 -I "$deb" >"$out/lintian-info.txt" 2>&1 || true
if grep -E 'hardening-no-(bindnow|fortify-functions|relro|pie)' "$out/lintian-info.txt"; then
  fail "the distribution's hardening flags did not reach the program"
fi

dpkg -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$out/files.txt"
for file in /usr/bin/pomi /usr/share/applications/com.pomi.app.desktop \
  /usr/share/icons/hicolor/16x16/apps/pomi.png /usr/share/icons/hicolor/256x256/apps/pomi.png \
  /usr/share/metainfo/com.pomi.app.metainfo.xml /usr/share/man/man1/pomi.1.gz \
  /usr/share/doc/pomi/copyright /usr/share/doc/pomi/changelog.gz \
  /usr/share/doc/pomi/examples/pets.json /usr/share/doc/pomi/examples/media/Pip.png; do
  grep -qx "$file" "$out/files.txt" || fail "the package lacks $file; it holds: $(cat "$out/files.txt")"
done
outside=$(grep -v -e '^/usr/' -e '^/$' "$out/files.txt" || true)
[[ -z $outside ]] || fail "files outside /usr: $outside"
owners=$(dpkg -c "$deb" | awk '$2 != "root/root" { print $2, $6 }')
[[ -z $owners ]] || fail "files not owned by root: $owners"

depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6network6 libsodium23 libxcb-randr0 libc6 qt6-wayland; do
  [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
repeated=$(tr ',' '\n' <<<"$depends" | sed 's/^ *//' | sort | uniq -d)
[[ -z $repeated ]] || fail "Depends names $repeated twice: $depends"
mkdir -p "$out/unpacked"
dpkg-deb -x "$deb" "$out/unpacked"
objdump -T "$out/unpacked/usr/bin/pomi" >"$out/dynamic-symbols.txt"
if grep -q 'Qt_6_PRIVATE_API' "$out/dynamic-symbols.txt"; then
  [[ $depends == *"qt6-base-abi (= "* ]] ||
    fail "pomi uses Qt's private symbols, but Depends does not pin Qt's exact version: $depends"
else
  [[ $depends != *"qt6-base-abi"* ]] ||
    fail "pomi uses none of Qt's private symbols, but Depends pins Qt's exact version: $depends"
fi
echo "PASS: Debian package $deb, $(stat -c %s "$deb") bytes (Depends: $depends)"
