#!/usr/bin/env bash
# One-time machine set-up: packages for the native and both Windows builds,
# the libspng sources the Windows builds compile, then the private Japanese
# locale and the Wine prefix of the Windows build that this host tests.
# Safe to run again; takes seconds once done.
#   Usage (as root on Debian 12): tools/setup.sh [--release] [--deps DIR]
#     --release  packages and libspng only, no Wine prefix (tools/release.sh)
#     --deps     where libspng goes (default: deps/ beside the build trees)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
deps=$out/deps release=0
while [ $# -gt 0 ]; do
  case $1 in
    --release) release=1; shift ;;
    --deps) [ $# -ge 2 ] || { echo "setup: --deps needs a folder" >&2; exit 2; }; deps=$2; shift 2 ;;
    *) echo "usage: setup.sh [--release] [--deps DIR]" >&2; exit 2 ;;
  esac
done

# The libspng source the Windows builds compile, pinned: Debian's copy of the
# upstream release (its .orig tarball), unpacked as it is. A different one
# stops the set-up and the build (cmake/spng.cmake reads these two lines), so
# that the release's bytes never float with the host's package lists;
# tools/release.sh writes both into BUILDINFO.txt.
spng_version=0.7.3
spng_sha256=a50cadbe808ffda1a7fab17d145f52a23b163f34b3eb3696c7ecb5a52340fc1d

pkgs=(g++ cmake ninja-build googletest libgtest-dev clang clang-format clang-tidy libclang-rt-14-dev
      libspng-dev zlib1g-dev dpkg-dev
      g++-mingw-w64-i686 g++-mingw-w64-x86-64 libz-mingw-w64-dev
      wine wine32:i386 wine64 locales fonts-wine fonts-ipafont-gothic
      xvfb openbox xdotool x11-utils imagemagick fp-utils
      python3-gi gir1.2-gtk-3.0 python3-yaml xclip)

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
sources=/etc/apt/sources.list.d/debian.sources
need_src=0
# apt-get source needs deb-src lines for the same suites.
if [ -f "$sources" ] && ! grep -q '^Types:.*deb-src' "$sources"; then need_src=1; fi
if ((${#missing[@]})) || ((need_src)); then
  echo "setup: installing ${missing[*]:-(source lists only)}"
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  ((need_src)) && sed -i 's/^Types: deb$/Types: deb deb-src/' "$sources"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  ((${#missing[@]})) && apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# libspng for the Windows builds: deps/libspng-VERSION.tar.gz, checked, and
# deps/libspng/ unpacked from it with the stamp PINNED that the build checks.
tarball=$deps/libspng-$spng_version.tar.gz
stamp="libspng $spng_version $spng_sha256"
sha256_of() { sha256sum "$1" | cut -d' ' -f1; }
if [ ! -f "$tarball" ] || [ "$(sha256_of "$tarball")" != "$spng_sha256" ]; then
  rm -rf "$deps/fetch" "$tarball"
  mkdir -p "$deps/fetch"
  (cd "$deps/fetch" && apt-get source -qq --download-only libspng >/dev/null 2>&1) || {
    echo "setup: apt-get source libspng failed" >&2; exit 1; }
  orig=$deps/fetch/libspng_$spng_version.orig.tar.gz
  if [ ! -f "$orig" ]; then
    echo "setup: Debian's libspng source is not version $spng_version (got:" \
         "$(cd "$deps/fetch" && ls)); the pin is in tools/setup.sh" >&2
    exit 1
  fi
  got=$(sha256_of "$orig")
  if [ "$got" != "$spng_sha256" ]; then
    echo "setup: libspng $spng_version's source has SHA-256 $got, not the pinned" \
         "$spng_sha256: not building from it (the pin is in tools/setup.sh)" >&2
    exit 1
  fi
  mv "$orig" "$tarball"
  rm -rf "$deps/fetch"
fi
if [ "$(cat "$deps/libspng/PINNED" 2>/dev/null)" != "$stamp" ]; then
  rm -rf "$deps/libspng" "$deps/unpack"
  mkdir -p "$deps/unpack"
  tar -C "$deps/unpack" -xzf "$tarball"
  mv "$deps"/unpack/libspng-*/ "$deps/libspng"
  rm -rf "$deps/unpack"
  echo "$stamp" >"$deps/libspng/PINNED"
fi
((release)) && exit 0

. "$root/tools/wine-choice.sh"
echo "setup: the Windows tests will run $win_why"
arch=win32; [ "$win_tree" = win64 ] && arch=win64
"$root/tools/wine-env.sh" init "$out/$win_tree/wine" "$arch"
