#!/usr/bin/env bash
# Builds and runs every test: the native build under the sanitizers, then the
# Windows build under Wine. Does all set-up first (root, Debian 12).
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/tools/setup.sh" || exit 1
wine="$root/tools/wine-env.sh"
trap '"$wine" stop "$root/build/win/wine"' EXIT

status=0
echo "== native build (AddressSanitizer, UBSan)"
if "$root/tools/build.sh" native; then
  ctest --test-dir "$root/build/native" --output-on-failure -j2 || status=1
else
  status=1
fi

echo "== Windows build (under Wine, code page 932)"
if "$root/tools/build.sh" win; then
  "$wine" start "$root/build/win/wine"
  ctest --test-dir "$root/build/win" --output-on-failure -j2 || status=1
else
  status=1
fi
exit $status
