#!/usr/bin/env bash
# Builds and runs every test: the native build under the sanitizers, then
# both Windows builds, and the Windows suite of the one this host can run
# under Wine (tools/wine-choice.sh). Does all set-up first (root, Debian 12).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
. "$root/tools/wine-choice.sh"
wine="$root/tools/wine-env.sh"
windir=$out/$win_tree/wine
# Set before anything can start a Wine server, so none is ever left behind.
trap '"$wine" stop "$windir" 2>/dev/null' EXIT

"$root/tools/setup.sh" || exit 1

status=0
echo "== native build (AddressSanitizer, UBSan)"
if "$root/tools/build.sh" native; then
  ctest --test-dir "$out/native" --output-on-failure -j2 || status=1
else
  status=1
fi

echo "== Windows builds: 32-bit (shipped) and 64-bit"
built=1
for tree in win win64; do "$root/tools/build.sh" $tree || { status=1; built=0; }; done

echo "== Windows tests: $win_why"
if ((built)); then
  if "$wine" start "$windir" &&
     "$wine" run "$windir" "$out/$win_tree/tests/rig/rig_check.exe"; then
    ctest --test-dir "$out/$win_tree" --output-on-failure -j2 || status=1
  else
    echo "Windows tests not run: the Wine prefix is not usable (see above)"
    status=1
  fi
fi
exit $status
