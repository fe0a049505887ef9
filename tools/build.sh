#!/usr/bin/env bash
# Configures and builds one tree: "win" (32-bit Windows, MinGW-w64) or
# "native" (Linux, the window-free code only, AddressSanitizer and UBSan).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=$1
case $kind in
  win)
    [ -f "$root/build/win/build.ninja" ] ||
      cmake -S "$root" -B "$root/build/win" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null ;;
  native)
    [ -f "$root/build/native/build.ninja" ] ||
      cmake -S "$root" -B "$root/build/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
        >/dev/null ;;
  *) echo "usage: build.sh win|native" >&2; exit 2 ;;
esac
cmake --build "$root/build/$kind"
