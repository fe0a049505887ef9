#!/usr/bin/env bash
# Makes the release: does its own set-up (tools/setup.sh --release: packages
# and the pinned libspng, no Wine), builds the shipped 32-bit program in a
# clean tree of its own (no tests) and writes into dist/:
#   Mirelon-<version>.zip   one folder Mirelon/ (tools/make_zip.py)
#   SHA256SUMS              the zip's checksum, as sha256sum -c reads it
#   BUILDINFO.txt           what built it: the commit, the Debian release and
#                           the exact versions of every tool and library that
#                           goes into the bytes, so that anyone can rebuild it
#   mirelon.json, winget/   the Scoop and winget manifests (make_manifests.py)
#
#   tools/release.sh [--tree DIR] [--deps DIR] [--dist DIR]
#     --tree  the build tree, emptied first (default: build/release)
#     --deps  the folder for libspng (default: build/deps)
#     --dist  where the release goes, emptied first (default: dist/)
#
# The zip's time stamp is SOURCE_DATE_EPOCH when set, else the time of the
# last commit; a build of the same commit gives the same bytes anywhere
# (tools/reproducible.sh checks that), so a zip can be checked against its
# source by building the same commit and comparing the checksums.
set -euo pipefail

# Where a release is published: the address of the folder its files are
# downloaded from, {version} standing for the version. The manifests and the
# Readme's 【配布元】 (the part before /releases/) are written for it.
download='https://github.com/mirelon/mirelon/releases/download/v{version}/'

root=$(cd "$(dirname "$0")/.." && pwd)
out=${MIRELON_BUILD_DIR:-$root/build}  # build trees (default: build/ in the checkout)
tree=$out/release deps=$out/deps dist=$root/dist
die() { echo "release.sh: $*" >&2; exit 1; }
while [ $# -gt 0 ]; do
  case $1 in
    --tree) tree=$2 ;;
    --deps) deps=$2 ;;
    --dist) dist=$2 ;;
    *) die "usage: release.sh [--tree DIR] [--deps DIR] [--dist DIR]" ;;
  esac
  shift 2 || die "$1 needs a folder"
done
bash "$root/tools/setup.sh" --release --deps "$deps" || die "the set-up (tools/setup.sh) failed"

# The commit this is built from (tools/reproducible.sh hands it to a copy
# without git), and whether the tree differs from it.
if [ -z "${MIRELON_COMMIT:-}" ]; then
  MIRELON_COMMIT=$(git -C "$root" rev-parse HEAD 2>/dev/null || echo unknown)
  if [ -n "$(git -C "$root" status --porcelain --untracked-files=no 2>/dev/null)" ]; then
    MIRELON_COMMIT="$MIRELON_COMMIT with uncommitted changes"
  fi
fi
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
    die "$root is no git checkout: set SOURCE_DATE_EPOCH to the time stamp the zip should carry"
  if [ -n "$(git -C "$root" status --porcelain --untracked-files=no)" ]; then
    echo "release.sh: warning: uncommitted changes; this zip is not the one of commit" \
         "$(git -C "$root" rev-parse --short HEAD)" >&2
  fi
fi
export SOURCE_DATE_EPOCH

rm -rf "$tree"
mkdir -p "$tree"
log=$tree/build.log
if ! { cmake -S "$root" -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Release \
         -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" -DMIRELON_DEPS_DIR="$deps" \
         -DMIRELON_BUILD_TESTS=OFF &&
       cmake --build "$tree" --target mirelon_zip; } >"$log" 2>&1; then
  tail -n 40 "$log" >&2
  die "the build failed (all of it in $log)"
fi
zips=("$tree"/dist/Mirelon-*.zip)
[ ${#zips[@]} -eq 1 ] && [ -f "${zips[0]}" ] || die "the build made no single zip: ${zips[*]}"
name=${zips[0]##*/}

version=$(sed -n 's/^#define MIRELON_VERSION "\(.*\)"$/\1/p' "$tree/generated/mirelon_version.h")
[ "$name" = "Mirelon-$version.zip" ] || die "the zip $name is not of version '$version'"

rm -rf "$dist"
mkdir -p "$dist"
cp "${zips[0]}" "$dist/"
(cd "$dist" && sha256sum "$name" >SHA256SUMS && sha256sum --quiet -c SHA256SUMS) ||
  die "SHA256SUMS does not check"

# The build record. Every line is read from this host as it built.
package() {  # NAME: its exact installed version, or stop
  dpkg-query -W -f='${Version}' "$1" 2>/dev/null | grep . || die "package $1 is not installed"
}
. <(grep -E '^spng_(version|sha256)=' "$root/tools/setup.sh")
compiler=$(command -v i686-w64-mingw32-g++-posix) || die "no i686-w64-mingw32-g++-posix"
python=$(command -v python3)
{
  echo "Mirelon $version, $name"
  echo "commit: $MIRELON_COMMIT"
  echo "SOURCE_DATE_EPOCH: $SOURCE_DATE_EPOCH"
  echo "host: $(. /etc/os-release && echo "$PRETTY_NAME"), Debian $(cat /etc/debian_version)"
  echo "cross compiler: g++-mingw-w64-i686-posix $(package g++-mingw-w64-i686-posix)" \
       "($("$compiler" -dumpfullversion))"
  echo "binutils: binutils-mingw-w64-i686 $(package binutils-mingw-w64-i686)"
  echo "MinGW-w64 runtime: mingw-w64-i686-dev $(package mingw-w64-i686-dev)"
  echo "zlib for MinGW: libz-mingw-w64-dev $(package libz-mingw-w64-dev)"
  echo "help compiler: chmcmd of fp-utils $(package fp-utils)"
  echo "cmake: $(package cmake), ninja: ninja-build $(package ninja-build)"
  echo "zip writer: Python $("$python" -c 'import platform; print(platform.python_version())')" \
       "with zlib $("$python" -c 'import zlib; print(zlib.ZLIB_RUNTIME_VERSION)')"
  echo "libspng: $spng_version, source libspng_$spng_version.orig.tar.gz" \
       "SHA-256 $spng_sha256"
  echo
  echo "To rebuild: on this Debian release with these package versions (apt-get install"
  echo "NAME=VERSION), check out the commit, run tools/release.sh with the same"
  echo "SOURCE_DATE_EPOCH, then: cd dist && sha256sum -c SHA256SUMS"
} >"$dist/BUILDINFO.txt"

python3 "$root/tools/make_manifests.py" --zip "$dist/$name" --version "$version" \
  --changes "$root/docs/release/CHANGES.txt" --license "$root/LICENSE.txt" ||
  die "the manifests could not be written"

echo "release: $dist/$name, $(stat -c %s "$dist/$name") bytes; manifests, BUILDINFO.txt"
cat "$dist/SHA256SUMS"
