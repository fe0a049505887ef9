#!/usr/bin/env bash
# Builds everything and runs the listing on a sample drop: a folder with
# Japanese names plus two loose files. Does all set-up first (root, Debian 12).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
. "$root/tools/wine-choice.sh"
wine="$root/tools/wine-env.sh"
windir=$out/$win_tree/wine
trap '"$wine" stop "$windir" 2>/dev/null' EXIT
"$root/tools/setup.sh"
"$root/tools/build.sh" $win_tree

sample=$out/sample
rm -rf "$sample"
mkdir -p "$sample/写真フォルダ/サブフォルダ" "$sample/out"
touch "$sample/写真フォルダ/旅行①.jpg" "$sample/写真フォルダ/readme.txt" \
      "$sample/メモ.txt" "$sample/a10.txt"
winpath() { echo "Z:${1//\//\\}"; }

file=$("$wine" run "$windir" "$out/$win_tree/src/drivers/droplist.exe" \
  --folder "$(winpath "$sample/out")" \
  "$(winpath "$sample/写真フォルダ")" "$(winpath "$sample/メモ.txt")" "$(winpath "$sample/a10.txt")" |
  iconv -f CP932 -t UTF-8 | tr -d '\r')
echo "Listing written to $file (in Linux terms: $sample/out/$(basename "${file//\\//}"))"
echo "-----"
iconv -f CP932 -t UTF-8 "$sample/out/ミレロンfiles1.txt" | tr -d '\r'
