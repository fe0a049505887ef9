#!/usr/bin/env bash
# One-time machine set-up: packages for the native and both Windows builds,
# the libspng sources the Windows builds compile, then the private Japanese
# locale and the Wine prefix of the Windows build that this host tests.
# Safe to run again; takes seconds once done.
#   Usage (as root on Debian 12): tools/setup.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)

pkgs=(g++ cmake ninja-build googletest libgtest-dev clang libclang-rt-14-dev
      libspng-dev zlib1g-dev dpkg-dev
      g++-mingw-w64-i686 g++-mingw-w64-x86-64 libz-mingw-w64-dev
      wine wine32:i386 wine64 locales fonts-wine fonts-ipafont-gothic
      xvfb openbox xdotool x11-utils imagemagick fp-utils
      python3-gi gir1.2-gtk-3.0 xclip)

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

# libspng for the Windows builds, from Debian's source package.
deps=$out/deps
if [ ! -e "$deps/libspng/CMakeLists.txt" ]; then
  rm -rf "$deps/libspng" "$deps/fetch"
  mkdir -p "$deps/fetch"
  (cd "$deps/fetch" && apt-get source -qq libspng >/dev/null 2>&1) || {
    echo "setup: apt-get source libspng failed" >&2; exit 1; }
  mv "$deps"/fetch/libspng-*/ "$deps/libspng"
  rm -rf "$deps/fetch"
fi

. "$root/tools/wine-choice.sh"
echo "setup: the Windows tests will run $win_why"
arch=win32; [ "$win_tree" = win64 ] && arch=win64
"$root/tools/wine-env.sh" init "$out/$win_tree/wine" "$arch"
