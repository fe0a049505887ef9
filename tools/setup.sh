#!/usr/bin/env bash
# One-time machine set-up: packages, then the private Japanese locale and the
# Wine prefix of the Windows build tree. Safe to run again; takes seconds
# once done.   Usage (as root on Debian 12): tools/setup.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)

pkgs=(g++ cmake ninja-build googletest libgtest-dev clang libclang-rt-14-dev
      g++-mingw-w64-i686 libz-mingw-w64-dev wine wine32:i386 wine64 locales
      xvfb openbox xdotool x11-utils imagemagick fonts-ipafont-gothic fp-utils
      python3-gi gir1.2-gtk-3.0 xclip)

missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "setup: installing ${missing[*]}"
  dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

"$root/tools/wine-env.sh" init "$out/win/wine"
