#!/usr/bin/env bash
# The benchmark: listing speed and memory against a bare find loop and a
# minimal listing, and the loose-file sort against a plain CompareStringW
# sort, all under Wine in one run. Not part of the tests.
#
#   bash bench/run.sh           100,000 entries, 7 rounds
#   bash bench/run.sh --long    1,000,000 entries, 3 rounds (a few minutes)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
entries=100000 rounds=7
case ${1:-} in
  "") ;;
  --long) entries=1000000 rounds=3 ;;
  *) echo "usage: bash bench/run.sh [--long]" >&2; exit 2 ;;
esac

. "$root/tools/wine-choice.sh"
echo "bench: $win_why"
"$root/tools/build.sh" $win_tree >/dev/null
# Our own prefix (made once, about 10 s): stopping it at the end cannot cut
# short a test run that is using the build tree's prefix.
prefix=$out/bench/wine
wine=(bash "$root/tools/wine-env.sh")
arch=win32; [ "$win_tree" = win64 ] && arch=win64
"${wine[@]}" init "$prefix" $arch
"${wine[@]}" start "$prefix"
trap '"${wine[@]}" stop "$prefix"' EXIT
MIRELON_WIN_TREE=$win_tree python3 "$root/bench/bench.py" "$entries" "$rounds"
