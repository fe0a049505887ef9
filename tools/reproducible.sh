#!/usr/bin/env bash
# Proves that a build of the release gives the same bytes wherever and
# whenever it runs: builds it twice with tools/release.sh (the shipped
# program only, no tests), the second time from a copy of the sources and of
# libspng at other paths and a little later, and compares Mirelon.exe,
# Mirelon.chm and every file of the release (the zip, SHA256SUMS,
# BUILDINFO.txt and the manifests) byte for byte.
#
#   tools/reproducible.sh WORKDIR     (emptied first; the test command uses build/repro)
#
# The copy holds what git tracks plus new files not ignored, as they are in
# the working tree, so uncommitted edits are checked too.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}
[ $# -eq 1 ] || { echo "usage: reproducible.sh WORKDIR" >&2; exit 2; }
work=$1
die() { echo "reproducible.sh: $*" >&2; exit 1; }

git -C "$root" rev-parse --git-dir >/dev/null 2>&1 || die "$root is no git checkout"
: "${SOURCE_DATE_EPOCH:=$(git -C "$root" log -1 --format=%ct)}"
export SOURCE_DATE_EPOCH
# The copy has no git: both builds record this checkout's commit.
MIRELON_COMMIT=$(git -C "$root" rev-parse HEAD)
[ -z "$(git -C "$root" status --porcelain --untracked-files=no)" ] ||
  MIRELON_COMMIT="$MIRELON_COMMIT with uncommitted changes"
export MIRELON_COMMIT
rm -rf "$work"
first=$work/first second=$work/the-second-builder
mkdir -p "$first" "$second/source" "$second/deps"

git -C "$root" ls-files -z -c -o --exclude-standard |
  while IFS= read -r -d '' f; do [ -e "$root/$f" ] && printf '%s\0' "$f"; done |
  tar -C "$root" --null -T - -cf - | tar -C "$second/source" -xf -
# The pinned libspng source alone: the second set-up unpacks it afresh.
bash "$root/tools/setup.sh" --release >/dev/null || die "the set-up (tools/setup.sh) failed"
cp "$out"/deps/libspng-*.tar.gz "$second/deps/"

bash "$root/tools/release.sh" --tree "$first/tree" --dist "$first/dist" >/dev/null ||
  die "the first build failed"
bash "$second/source/tools/release.sh" --tree "$second/tree" --deps "$second/deps" \
  --dist "$second/dist" >/dev/null || die "the second build failed"

differ=0
compare() {  # NAME PATH (under first/ and the-second-builder/)
  local a=$first/$2 b=$second/$2
  if cmp -s "$a" "$b"; then
    echo "same bytes: $1 ($(stat -c %s "$a") bytes)"
  else
    echo "DIFFERENT: $1 ($a and $b); the first differing bytes (offset, octal values):"
    cmp -l "$a" "$b" | head -n 8
    differ=1
  fi
}
compare Mirelon.exe tree/src/app/Mirelon.exe
compare Mirelon.chm tree/help/Mirelon.chm
# Every file of the release, and no file in one that the other lacks.
if ! diff <(cd "$first/dist" && find . | sort) <(cd "$second/dist" && find . | sort); then
  echo "DIFFERENT: the two releases hold different files"
  differ=1
fi
while IFS= read -r f; do compare "${f#./}" "dist/${f#./}"; done < <(cd "$first/dist" && find . -type f | sort)
[ $differ -eq 0 ] || die "two builds of the same sources differ"
cat "$first/dist/SHA256SUMS"
