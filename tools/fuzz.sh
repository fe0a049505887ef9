#!/usr/bin/env bash
# Fuzzes one of our libFuzzer targets (fuzz/) with Debian's clang,
# libFuzzer, ASan and UBSan, for a bounded time. Exits non-zero when a check
# of the target fails or a sanitizer fires.
#   Usage: tools/fuzz.sh [SECONDS]       the settings file's number parser,
#                                        against a reference reading of its rules
#          tools/fuzz.sh png [SECONDS]   the PNG decoder and resizing what it
#                                        gives, over libspng built from the
#                                        sources tools/setup.sh fetched
#          tools/fuzz.sh handover [SECONDS]  the reader of the paths a second
#                                        start hands over, against their maker
#          tools/fuzz.sh walk [SECONDS]  the listing of everything below a
#                                        dropped folder, over random trees with
#                                        loops, against a recursive reference
#          tools/fuzz.sh patterns [SECONDS]  the matching of the name patterns
#                                        against a simple recursive reference
#   SECONDS defaults to 60.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MIRELON_BUILD_DIR:-$root/build}
out=${MIRELON_FUZZ_DIR:-$build/fuzz}
target=ini_integer
case ${1:-} in
  png) target=png_image; shift ;;
  handover) target=path_handover; shift ;;
  walk) target=listing_walk; shift ;;
  patterns) target=name_patterns; shift ;;
esac
seconds=${1:-60}
clang=$(command -v clang++-14 || command -v clang++)
sanitize=(-fsanitize=address,undefined -fno-sanitize-recover=all)
ours=(-std=c++20 -O1 -g -Wall -Wextra -Wshadow -Werror -fsanitize=fuzzer "${sanitize[@]}"
      -I"$root/src" -I"$root")

mkdir -p "$out"
cd "$out"
case $target in
  ini_integer)
    "$clang" "${ours[@]}" \
      "$root/fuzz/ini_integer_fuzz.cpp" "$root/src/setting/ini_integer.cpp" \
      -o "$out/ini_integer_fuzz"
    # New inputs go to the build tree's corpus; fuzz/seeds stays as committed.
    mkdir -p corpus
    exec ./ini_integer_fuzz -max_total_time="$seconds" -max_len=64 -timeout=5 \
      -dict="$root/fuzz/ini_integer.dict" -print_final_stats=1 corpus "$root/fuzz/seeds" ;;
  path_handover)
    "$clang" "${ours[@]}" \
      "$root/fuzz/path_handover_fuzz.cpp" "$root/src/ui/path_handover.cpp" \
      -o "$out/path_handover_fuzz"
    # Past the size limit the reader looks at no byte; a few KiB reach every
    # other path.
    mkdir -p handover_corpus
    exec ./path_handover_fuzz -max_total_time="$seconds" -max_len=4096 -timeout=5 \
      -print_final_stats=1 handover_corpus "$root/fuzz/handover_seeds" ;;
  listing_walk)
    "$clang" "${ours[@]}" -I"$root/tests" \
      "$root/fuzz/listing_walk_fuzz.cpp" "$root/src/listing/listing_builder.cpp" \
      "$root/src/listing/listing_writer.cpp" "$root/src/listing/entry_values.cpp" \
      "$root/src/listing/entry_filter.cpp" "$root/src/listing/name_patterns.cpp" \
      "$root/src/listing/name_sort.cpp" "$root/src/listing/path_parts.cpp" \
      "$root/src/base/line_list.cpp" -o "$out/listing_walk_fuzz"
    # Two bytes make one entry; past a few dozen entries nothing new happens.
    mkdir -p walk_corpus
    exec ./listing_walk_fuzz -max_total_time="$seconds" -max_len=96 -timeout=5 \
      -print_final_stats=1 walk_corpus ;;
  name_patterns)
    "$clang" "${ours[@]}" \
      "$root/fuzz/name_patterns_fuzz.cpp" "$root/src/listing/name_patterns.cpp" \
      -o "$out/name_patterns_fuzz"
    # A pattern and a name of a few dozen characters each reach every path.
    mkdir -p patterns_corpus
    exec ./name_patterns_fuzz -max_total_time="$seconds" -max_len=128 -timeout=5 \
      -print_final_stats=1 patterns_corpus ;;
  png_image)
    spng=${MIRELON_DEPS_DIR:-$build/deps}/libspng
    [ -f "$spng/spng/spng.c" ] || {
      echo "fuzz.sh: libspng sources not found in $spng: run tools/setup.sh" >&2; exit 1; }
    # libspng is instrumented too, so the fuzzer sees its branches; it is
    # built as the Windows builds build it (plain C paths), warnings off.
    "$clang" -x c -std=c99 -O1 -g -w -fsanitize=fuzzer-no-link "${sanitize[@]}" \
      -DSPNG_STATIC -DSPNG_DISABLE_OPT -c "$spng/spng/spng.c" -o "$out/spng.o"
    "$clang" "${ours[@]}" -DFUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION -isystem "$spng/spng" \
      "$root/fuzz/png_image_fuzz.cpp" "$root/src/picture/png_image.cpp" \
      "$root/src/picture/image_scale.cpp" "$root/src/base/messages.cpp" "$out/spng.o" -lz \
      -o "$out/png_image_fuzz"
    # New inputs go to png_corpus; fuzz/png_seeds and libspng's own test
    # pictures (PngSuite) are only read.
    mkdir -p png_corpus
    seeds=("$root/fuzz/png_seeds")
    [ -d "$spng/tests/images" ] && seeds+=("$spng/tests/images")
    dict=(); [ -f "$spng/tests/spng.dict" ] && dict=(-dict="$spng/tests/spng.dict")
    exec ./png_image_fuzz -max_total_time="$seconds" -max_len=8192 -timeout=10 \
      "${dict[@]}" -print_final_stats=1 png_corpus "${seeds[@]}" ;;
esac
