#!/usr/bin/env bash
# Builds everything and runs the listing on a sample drop: a folder with
# Japanese names plus two loose files. Does all set-up first (root, Debian 12).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
"$root/tools/setup.sh"
"$root/tools/build.sh" win
wine="$root/tools/wine-env.sh"
trap '"$wine" stop "$out/win/wine"' EXIT

sample=$out/sample
rm -rf "$sample"
mkdir -p "$sample/写真フォルダ/サブフォルダ" "$sample/out"
touch "$sample/写真フォルダ/旅行①.jpg" "$sample/写真フォルダ/readme.txt" \
      "$sample/メモ.txt" "$sample/a10.txt"
winpath() { echo "Z:${1//\//\\}"; }

file=$("$wine" run "$out/win/wine" "$out/win/src/tools/droplist.exe" \
  --folder "$(winpath "$sample/out")" \
  "$(winpath "$sample/写真フォルダ")" "$(winpath "$sample/メモ.txt")" "$(winpath "$sample/a10.txt")" |
  iconv -f CP932 -t UTF-8 | tr -d '\r')
echo "Listing written to $file (in Linux terms: $sample/out/$(basename "${file//\\//}"))"
echo "-----"
iconv -f CP932 -t UTF-8 "$sample/out/ミレロンfiles1.txt" | tr -d '\r'
