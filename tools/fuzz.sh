#!/usr/bin/env bash
# Fuzzes the settings file's number parser against a reference reading of
# its rules (fuzz/), with Debian's clang, libFuzzer, ASan and UBSan, for a
# bounded time. Exits non-zero when the two disagree or a sanitizer fires.
#   Usage: tools/fuzz.sh [SECONDS]      (default 60)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_FUZZ_DIR:-${MIRELON_BUILD_DIR:-$root/build}/fuzz}
seconds=${1:-60}
clang=$(command -v clang++-14 || command -v clang++)

mkdir -p "$out/corpus"
"$clang" -std=c++20 -O1 -g -Wall -Wextra -Wshadow -Werror \
  -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root/src" -I"$root" \
  "$root/fuzz/ini_integer_fuzz.cpp" "$root/src/setting/ini_integer.cpp" \
  -o "$out/ini_integer_fuzz"
# New inputs go to the build tree's corpus; fuzz/seeds stays as committed.
cd "$out"
exec ./ini_integer_fuzz -max_total_time="$seconds" -max_len=64 -timeout=5 \
  -dict="$root/fuzz/ini_integer.dict" -print_final_stats=1 corpus "$root/fuzz/seeds"
