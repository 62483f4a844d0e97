#!/usr/bin/env bash
# Builds what the Windows build of Pomi links against, for x86_64-w64-mingw32, from
# Debian's own sources: Qt 6 (Core, Gui, Widgets, Network, Test and the windows platform
# plugin), libsodium, nlohmann-json, GoogleTest, and for the pet import libarchive, expat
# and libpng (zlib is Debian's own mingw package), all into one prefix.
#
#   scripts/windows-deps.sh          builds the prefix unless it is there already
#   scripts/windows-deps.sh --print  prints the prefix's path and nothing else
#
# The prefix is POMI_MINGW_PREFIX (default ~/.cache/pomi/mingw-6.4.2). A stamp in it holds
# the Debian versions it was built from and this script's hash; a prefix whose stamp
# differs is built again. Installing the Debian packages it needs takes root.
set -euo pipefail

source_dir="$(cd "$(dirname "$0")/.." && pwd)"
prefix=${POMI_MINGW_PREFIX:-$HOME/.cache/pomi/mingw-6.4.2}
toolchain="$source_dir/cmake/mingw-w64-x86_64.cmake"

if [[ ${1:-} == --print ]]; then
  echo "$prefix"
  exit 0
fi

die() {
  echo "windows-deps: $*" >&2
  exit 1
}

packages=(
  g++-mingw-w64-x86-64-posix mingw-w64-x86-64-dev cmake ninja-build pkg-config dpkg-dev
  qt6-base-dev-tools  # moc, rcc and the rest run on the build machine
  libsodium-dev nlohmann-json3-dev googletest  # their versions choose the sources
  libarchive-dev libexpat1-dev libpng-dev
  libz-mingw-w64-dev  # zlib for mingw-w64, which libarchive and libpng use
  autoconf automake libtool  # libsodium's build from source
  nsis  # the installer
)

version_of() {
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null || true
}

install_missing() {
  local missing=() p
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  ((${#missing[@]} == 0)) && return 0
  [[ $(id -u) -eq 0 ]] || die "missing packages, installing them needs root: ${missing[*]}"
  echo "windows-deps: installing ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt-get source needs deb-src entries: the same archives and suites as the binary ones.
ensure_source_entries() {
  local list=/etc/apt/sources.list.d/pomi-deb-src.sources
  if grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ || grep -qs '^deb-src' /etc/apt/sources.list; then
    return 0
  fi
  [[ $(id -u) -eq 0 ]] || die "no deb-src entry for apt-get source; adding one needs root"
  [[ -f /etc/apt/sources.list.d/debian.sources ]] || die "no /etc/apt/sources.list.d/debian.sources to copy"
  sed 's/^Types:.*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources >"$list"
  echo "windows-deps: added $list"
  DEBIAN_FRONTEND=noninteractive apt-get update -qq
}

install_missing

qt_version=$(version_of qt6-base-dev-tools)
sodium_version=$(version_of libsodium-dev)
json_version=$(version_of nlohmann-json3-dev)
gtest_version=$(version_of googletest)
archive_version=$(version_of libarchive-dev)
expat_version=$(version_of libexpat1-dev)
png_version=$(version_of libpng-dev)
key="qt6-base=$qt_version libsodium=$sodium_version nlohmann-json3=$json_version"
key+=" googletest=$gtest_version mingw=$(version_of g++-mingw-w64-x86-64-posix)"
key+=" libarchive=$archive_version expat=$expat_version libpng=$png_version"
key+=" zlib=$(version_of libz-mingw-w64-dev)"
key+=" script=$(cat "$0" "$toolchain" | sha256sum | cut -c1-16)"

if [[ -f $prefix/.pomi-stamp && $(cat "$prefix/.pomi-stamp") == "$key" ]]; then
  echo "windows-deps: $prefix is up to date"
  exit 0
fi

started=$SECONDS
jobs=${POMI_WINDOWS_DEPS_JOBS:-$(nproc)}
work="$prefix.work"
mkdir -p "$(dirname "$prefix")"
# One build at a time per prefix.
exec 9>"$prefix.lock"
flock 9
if [[ -f $prefix/.pomi-stamp && $(cat "$prefix/.pomi-stamp") == "$key" ]]; then
  echo "windows-deps: $prefix is up to date"
  exit 0
fi

echo "windows-deps: building $prefix ($key) with $jobs jobs"
ensure_source_entries
rm -rf "$prefix" "$work"
mkdir -p "$prefix" "$work"
export POMI_MINGW_PREFIX=$prefix

# The source of the installed version, or the archive's newest where that one is gone (a
# security update replaced it).
fetch_source() {  # package version -> unpacked folder name on stdout
  (cd "$work" && { apt-get source -qq --only-source "$1=$2" || apt-get source -qq --only-source "$1"; } \
    >/dev/null 2>"$work/$1.fetch.log") || die "apt-get source $1 failed; see $work/$1.fetch.log"
  find "$work" -maxdepth 1 -mindepth 1 -type d -name "$1-*" | head -n1
}

cross_cmake() {
  cmake -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release "$@"
}

build_libsodium() {
  local src
  src=$(fetch_source libsodium "$sodium_version")
  (
    cd "$src"
    ./autogen.sh -s >"$work/libsodium.log" 2>&1
    ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --disable-shared --enable-static \
      CC=x86_64-w64-mingw32-gcc-posix >>"$work/libsodium.log" 2>&1
    make -j"$jobs" >>"$work/libsodium.log" 2>&1
    make install >>"$work/libsodium.log" 2>&1
  ) || die "libsodium failed; see $work/libsodium.log"
}

build_json() {
  local src
  src=$(fetch_source nlohmann-json3 "$json_version")
  cross_cmake -S "$src" -B "$work/json-build" -DJSON_BuildTests=OFF >"$work/json.log" 2>&1 &&
    cmake --install "$work/json-build" >>"$work/json.log" 2>&1 ||
    die "nlohmann-json failed; see $work/json.log"
}

build_gtest() {
  cross_cmake -S /usr/src/googletest -B "$work/gtest-build" >"$work/gtest.log" 2>&1 &&
    cmake --build "$work/gtest-build" -j"$jobs" >>"$work/gtest.log" 2>&1 &&
    cmake --install "$work/gtest-build" >>"$work/gtest.log" 2>&1 ||
    die "GoogleTest failed; see $work/gtest.log"
}

# The pet import's libraries, as DLLs beside pomi.exe: their headers then need no
# static-build defines. libarchive reads only what the packs use (zip and tar, with zlib).
# Debian's patches to expat test XML_DTD for 1, which its CMake build defines empty.
build_expat() {
  local src
  src=$(fetch_source expat "$expat_version")
  [[ -f $src/CMakeLists.txt ]] || src=$src/expat
  cross_cmake -S "$src" -B "$work/expat-build" -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF \
    -DEXPAT_BUILD_TESTS=OFF -DEXPAT_BUILD_DOCS=OFF -DEXPAT_SHARED_LIBS=ON >"$work/expat.log" 2>&1 &&
    sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' "$work/expat-build/expat_config.h" &&
    cmake --build "$work/expat-build" -j"$jobs" >>"$work/expat.log" 2>&1 &&
    cmake --install "$work/expat-build" >>"$work/expat.log" 2>&1 ||
    die "expat failed; see $work/expat.log"
}

build_png() {
  local src
  src=$(fetch_source libpng1.6 "$png_version")
  cross_cmake -S "$src" -B "$work/png-build" -DPNG_SHARED=ON -DPNG_STATIC=OFF -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF >"$work/png.log" 2>&1 &&
    cmake --build "$work/png-build" -j"$jobs" >>"$work/png.log" 2>&1 &&
    cmake --install "$work/png-build" >>"$work/png.log" 2>&1 ||
    die "libpng failed; see $work/png.log"
}

build_archive() {
  local src
  src=$(fetch_source libarchive "$archive_version")
  # Its test for a zlib built with WINAPI runs a program, which a cross build cannot:
  # Debian's zlib for mingw-w64 is not, so the answer is given.
  cross_cmake -S "$src" -B "$work/archive-build" -DENABLE_ZLIB=ON -DENABLE_OPENSSL=OFF \
    -DZLIB_WINAPI=OFF -DZLIB_WINAPI_WITH_LIB=/usr/x86_64-w64-mingw32/lib/libz.dll.a \
    -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF -DENABLE_LZ4=OFF -DENABLE_BZip2=OFF -DENABLE_LIBXML2=OFF \
    -DENABLE_EXPAT=OFF -DENABLE_LIBB2=OFF -DENABLE_ICONV=OFF -DENABLE_CNG=OFF -DENABLE_MBEDTLS=OFF \
    -DENABLE_NETTLE=OFF -DENABLE_ACL=OFF -DENABLE_XATTR=OFF -DENABLE_TAR=OFF -DENABLE_CPIO=OFF \
    -DENABLE_CAT=OFF -DENABLE_TEST=OFF -DENABLE_WERROR=OFF >"$work/archive.log" 2>&1 &&
    cmake --build "$work/archive-build" -j"$jobs" >>"$work/archive.log" 2>&1 &&
    cmake --install "$work/archive-build" >>"$work/archive.log" 2>&1 ||
    die "libarchive failed; see $work/archive.log"
}

# Only what Pomi uses. Debian's +dfsg source has no wintab (so no tablet events); OpenGL
# is switched off at its input, which also takes dynamic GL away; the offscreen platform
# (the widget tests') needs freetype, Qt's own copy here.
build_qt() {
  local src
  src=$(fetch_source qt6-base "$qt_version")
  cross_cmake -S "$src" -B "$work/qt-build" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
    -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DFEATURE_printsupport=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF -DFEATURE_zstd=OFF \
    -DFEATURE_brotli=OFF -DFEATURE_icu=OFF -DFEATURE_glib=OFF -DFEATURE_fontconfig=OFF \
    -DFEATURE_jpeg=OFF -DFEATURE_androiddeployqt=OFF \
    -DINPUT_openssl=no -DFEATURE_schannel=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF \
    -DFEATURE_testlib=ON -DFEATURE_tabletevent=OFF -DINPUT_opengl=no \
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF \
    >"$work/qt-configure.log" 2>&1 || die "Qt's configure failed; see $work/qt-configure.log"
  cmake --build "$work/qt-build" -j"$jobs" >"$work/qt-build.log" 2>&1 ||
    die "Qt's build failed; see $work/qt-build.log"
  cmake --install "$work/qt-build" >"$work/qt-install.log" 2>&1 ||
    die "Qt's install failed; see $work/qt-install.log"
}

build_libsodium
build_json
build_gtest
build_expat
build_png
build_archive
build_qt

echo "$key" >"$prefix/.pomi-stamp"
rm -rf "$work"
echo "windows-deps: built $prefix in $((SECONDS - started)) s"
