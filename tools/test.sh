#!/usr/bin/env bash
# Builds and runs every test: the native build under the sanitizers, then the
# Windows build under Wine. Does all set-up first (root, Debian 12).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
"$root/tools/setup.sh" || exit 1
wine="$root/tools/wine-env.sh"
trap '"$wine" stop "$out/win/wine"' EXIT

status=0
echo "== native build (AddressSanitizer, UBSan)"
if "$root/tools/build.sh" native; then
  ctest --test-dir "$out/native" --output-on-failure -j2 || status=1
else
  status=1
fi

echo "== Windows build (under Wine, code page 932)"
if "$root/tools/build.sh" win; then
  "$wine" start "$out/win/wine"
  ctest --test-dir "$out/win" --output-on-failure -j2 || status=1
else
  status=1
fi
exit $status
