#!/usr/bin/env bash
# Configures and builds one tree: "win" (32-bit Windows, MinGW-w64) or
# "native" (Linux, the window-free code only, AddressSanitizer and UBSan).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
kind=$1
case $kind in
  win)
    [ -f "$out/win/build.ninja" ] ||
      cmake -S "$root" -B "$out/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null ;;
  native)
    [ -f "$out/native/build.ninja" ] ||
      cmake -S "$root" -B "$out/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
        >/dev/null ;;
  *) echo "usage: build.sh win|native" >&2; exit 2 ;;
esac
cmake --build "$out/$kind"
