#!/usr/bin/env bash
# Runs a command with a disk that fills up in the middle of the listing file:
# a 64 KiB tmpfs mounted in a fresh folder under PARENT. The command learns
# the folder (as a Windows path, Wine's Z: drive) from MIRELON_SMALL_DISK,
# and what it is from MIRELON_SMALL_DISK_KIND:
#   tmpfs    the real small disk (needs root and the right to mount);
#   devfull  without those rights: a plain folder in which the first
#            listing file and the settings file are made in advance as links
#            to /dev/full, where every write fails with the same "disk full"
#            (error 112).
# The folder is always unmounted and removed afterwards.
#
#   with_small_disk.sh PARENT COMMAND ARGS...
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: with_small_disk.sh PARENT COMMAND ARGS..." >&2; exit 2; }
parent=$1; shift

mkdir -p "$parent"
disk=$(mktemp -d "$parent/small-disk.XXXXXX") || exit 1
cleanup() {
  if mountpoint -q "$disk"; then
    # Wine may close its last handle a moment after the test ends.
    umount "$disk" 2>/dev/null || { sleep 1; umount "$disk" 2>/dev/null; } ||
      umount -l "$disk"
  fi
  rm -rf "$disk"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ "$(id -u)" = 0 ] && mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
  kind=tmpfs
else
  kind=devfull
  ln -s /dev/full "$disk/ミレロンfiles1.txt"
  ln -s /dev/full "$disk/Mirelon.ini"
  echo "with_small_disk.sh: no tmpfs mount here; the files are links to /dev/full" >&2
fi
MIRELON_SMALL_DISK="Z:${disk//\//\\}" MIRELON_SMALL_DISK_KIND=$kind "$@"
