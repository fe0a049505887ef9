#!/usr/bin/env bash
# The benchmark, in one run and under Wine: listing speed and memory against
# a bare find loop and a minimal listing, a drop through the real window
# against droplist's road, the loose-file sort against a plain
# CompareStringW sort, the program's start-up to its first paint against a
# trivial window program on a private display; then, read from the files,
# the size and imported DLLs of Mirelon.exe; and the output options (UTF-8,
# Explorer's order, the walk below folders) against their baselines. Not part
# of the tests.
#
#   bash bench/run.sh              every part; listing of 100,000 entries, 7 rounds
#   bash bench/run.sh --long       every part; listing of 1,000,000 entries, 3 rounds
#   bash bench/run.sh --listing    only these parts (any of --listing, --startup, --size,
#                                  --output)
#   bash bench/run.sh --startup
#   bash bench/run.sh --size
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
# Start-up times scatter by tens of milliseconds with other load: over 11
# rounds the medians' ratio ranged from 0.91 to 1.22 in three runs on a
# loaded host, over 31 from 1.06 to 1.15 in six.
entries=100000 rounds=7 startup_rounds=31
parts=()
for arg in "$@"; do
  case $arg in
    --long) entries=1000000 rounds=3 ;;
    --listing|--startup|--size|--output) parts+=("${arg#--}") ;;
    *) echo "usage: bash bench/run.sh [--long] [--listing] [--startup] [--size] [--output]" >&2
       exit 2 ;;
  esac
done
((${#parts[@]})) || parts=(listing output startup size)
want() { [[ " ${parts[*]} " == *" $1 "* ]]; }

. "$root/tools/wine-choice.sh"
. "$root/tools/xdisplay.sh"
echo "bench: $win_why"
"$root/tools/build.sh" $win_tree >/dev/null
# The size target is the shipped 32-bit program's, which builds on any host.
if want size && [ "$win_tree" != win ]; then "$root/tools/build.sh" win >/dev/null; fi
# -B: no bytecode caches left in the checkout.
bench=(env MIRELON_WIN_TREE=$win_tree python3 -B)
status=0

if want listing || want startup || want output; then
  # Our own prefix (made once, about 10 s): stopping it at the end cannot cut
  # short a test run that is using the build tree's prefix.
  prefix=$out/bench/wine
  wine=(bash "$root/tools/wine-env.sh")
  arch=win32; [ "$win_tree" = win64 ] && arch=win64
  "${wine[@]}" init "$prefix" $arch
  trap '"${wine[@]}" stop "$prefix"; stop_display' EXIT
fi

if want listing; then
  # A display for the drop through the real window.
  start_display
  "${wine[@]}" start "$prefix"
  "${bench[@]}" "$root/bench/bench.py" "$entries" "$rounds" || status=1
  "${wine[@]}" stop "$prefix"
  stop_display || true
fi

if want output; then
  "${wine[@]}" start "$prefix"
  "${bench[@]}" "$root/bench/output.py" "$entries" "$rounds" || status=1
  "${wine[@]}" stop "$prefix"
fi

if want startup; then
  # A private display, and the prefix's server and services started anew
  # with it, so every process of the prefix draws there.
  start_display
  "${wine[@]}" stop "$prefix"
  "${wine[@]}" start "$prefix"
  "${bench[@]}" "$root/bench/startup.py" "$startup_rounds" || status=1
  "${wine[@]}" stop "$prefix"
  stop_display || true  # its status is that of the killed processes
fi

if want size; then
  "${bench[@]}" "$root/bench/size.py" || status=1
fi
exit $status
