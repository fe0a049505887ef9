#!/usr/bin/env bash
# Fuzzes one of our libFuzzer targets (fuzz/) for a bounded time, built by
# the fuzz tree (the preset "fuzz": Debian's clang, libFuzzer, ASan and
# UBSan, over our code and the pinned libspng that tools/setup.sh fetched).
# Exits non-zero when a check of the target fails or a sanitizer fires.
#   Usage: tools/fuzz.sh [SECONDS]       the settings file's number parser,
#                                        against a reference reading of its rules
#          tools/fuzz.sh png [SECONDS]   the PNG decoder and resizing what it gives
#          tools/fuzz.sh handover [SECONDS]  the reader of the paths a second
#                                        start hands over, against their maker
#          tools/fuzz.sh walk [SECONDS]  the listing of everything below a
#                                        dropped folder, over random trees with
#                                        loops, against a recursive reference
#          tools/fuzz.sh block [SECONDS] the reading of a folder's enumeration
#                                        block, against a second reading of its
#                                        layout
#          tools/fuzz.sh patterns [SECONDS]  the matching of the name patterns
#                                        against a simple recursive reference
#          tools/fuzz.sh --build-only    builds the fuzz tree and runs nothing
#   SECONDS defaults to 60. MIRELON_FUZZ_TREE moves the fuzz tree (default
#   fuzz/ beside the other build trees); MIRELON_FUZZ_NO_BUILD=1 runs what
#   the tree already holds.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${MIRELON_BUILD_DIR:-$root/build}
tree=${MIRELON_FUZZ_TREE:-$build/fuzz}
deps=${MIRELON_DEPS_DIR:-$build/deps}

build_tree() {
  [ -f "$tree/build.ninja" ] ||
    cmake --preset fuzz -S "$root" -B "$tree" -DMIRELON_DEPS_DIR="$deps" >/dev/null
  cmake --build "$tree"
}

target=ini_integer
case ${1:-} in
  --build-only) build_tree; exit 0 ;;
  png) target=png_image; shift ;;
  handover) target=path_handover; shift ;;
  walk) target=listing_walk; shift ;;
  block) target=directory_block; shift ;;
  patterns) target=name_patterns; shift ;;
esac
seconds=${1:-60}
[ "${MIRELON_FUZZ_NO_BUILD:-0}" = 1 ] || build_tree

# New inputs go to the tree's corpus of the target; the committed seeds are
# only read.
corpus=$tree/corpus/$target
mkdir -p "$corpus"
cd "$tree"
run=("$tree/fuzz/${target}_fuzz" -max_total_time="$seconds" -print_final_stats=1)
case $target in
  ini_integer)
    exec "${run[@]}" -max_len=64 -timeout=5 -dict="$root/fuzz/ini_integer.dict" \
      "$corpus" "$root/fuzz/seeds" ;;
  path_handover)
    # Past the size limit the reader looks at no byte; a few KiB reach every
    # other path.
    exec "${run[@]}" -max_len=4096 -timeout=5 "$corpus" "$root/fuzz/handover_seeds" ;;
  listing_walk)
    # Two bytes make one entry; past a few dozen entries nothing new happens.
    exec "${run[@]}" -max_len=96 -timeout=5 "$corpus" ;;
  name_patterns)
    # A pattern and a name of a few dozen characters each reach every path.
    exec "${run[@]}" -max_len=128 -timeout=5 "$corpus" ;;
  directory_block)
    # A few records are enough to reach every check; the program's own block
    # is 64 KiB.
    exec "${run[@]}" -max_len=1024 -timeout=5 "$corpus" ;;
  png_image)
    # libspng's own test pictures (PngSuite) and dictionary, where its
    # sources hold them.
    seeds=("$root/fuzz/png_seeds")
    [ -d "$deps/libspng/tests/images" ] && seeds+=("$deps/libspng/tests/images")
    dict=(); [ -f "$deps/libspng/tests/spng.dict" ] && dict=(-dict="$deps/libspng/tests/spng.dict")
    exec "${run[@]}" -max_len=8192 -timeout=10 "${dict[@]}" "$corpus" "${seeds[@]}" ;;
esac
