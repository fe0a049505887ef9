#!/usr/bin/env bash
# Remakes the README's screenshots (docs/screenshots/) at 96 DPI: the GUI
# tests that lay the windows out at 96 and 144 DPI, and show the main window
# in a dark colour scheme, photograph them, and the 96-DPI pictures are
# copied here. Does all set-up first (root, Debian 12).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
. "$root/tools/xdisplay.sh"
wine="$root/tools/wine-env.sh"
windir=  # known once setup has installed Wine
# Guarded: under set -e, stop_display's wait for the killed display would
# end the script with its status although everything worked.
trap '{ [ -n "$windir" ] && "$wine" stop "$windir" 2>/dev/null; stop_display; } || true' EXIT
"$root/tools/setup.sh"
# Only now: on a fresh machine Wine is not there to probe before set-up.
. "$root/tools/wine-choice.sh"
windir=$out/$win_tree/wine
"$root/tools/build.sh" $win_tree
start_display
"$wine" stop "$windir"
"$wine" start "$windir"
ctest --test-dir "$out/$win_tree" -R '^gui\..*\.(Dpi|Contrast)$' --output-on-failure
mkdir -p "$root/docs/screenshots"
for shot in main_96 main_dark_96 setting_page1_96 setting_page2_96 setting_page3_96 \
  setting_page4_96 setting_page5_96; do
  cp "$out/$win_tree/artifacts/screenshots/$shot.png" "$root/docs/screenshots/${shot%_96}.png"
done
echo "screenshots: docs/screenshots/ remade ($win_why)"
