#!/usr/bin/env bash
# Configures and builds one tree:
#   win     32-bit Windows, MinGW-w64: the program we ship
#   win64   64-bit Windows, the same tree: for tests on hosts without 32-bit code
#   native  Linux, the window-free code only, AddressSanitizer and UBSan
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
kind=${1:-}
case $kind in
  win|win64)
    toolchain=$root/cmake/mingw-i686.cmake
    [ "$kind" = win64 ] && toolchain=$root/cmake/mingw-x86_64.cmake
    [ -f "$out/$kind/build.ninja" ] ||
      cmake -S "$root" -B "$out/$kind" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DMIRELON_DEPS_DIR="$out/deps" >/dev/null ;;
  native)
    # The sanitizers come from the preset (MIRELON_SANITIZE), as for the
    # fuzz tree that tools/fuzz.sh builds.
    [ -f "$out/native/build.ninja" ] ||
      cmake --preset native -S "$root" -B "$out/native" -DMIRELON_DEPS_DIR="$out/deps" >/dev/null ;;
  *) echo "usage: build.sh win|win64|native" >&2; exit 2 ;;
esac
cmake --build "$out/$kind"
