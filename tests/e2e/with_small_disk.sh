#!/usr/bin/env bash
# Runs a command with a 64 KiB disk: mounts a tmpfs of that size in a fresh
# folder under PARENT, tells the command its Windows path (Wine's Z: drive)
# in MIRELON_SMALL_DISK, and always unmounts and removes it afterwards.
#
#   with_small_disk.sh PARENT COMMAND ARGS...
#
# Mounting needs root (and the right to mount); without it the run is
# skipped with exit code 77, which ctest counts as skipped.
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: with_small_disk.sh PARENT COMMAND ARGS..." >&2; exit 2; }
parent=$1; shift
skip=77

if [ "$(id -u)" != 0 ]; then
  echo "with_small_disk.sh: not root, cannot mount a tmpfs: skipped" >&2
  exit $skip
fi
mkdir -p "$parent"
disk=$(mktemp -d "$parent/small-disk.XXXXXX") || exit 1
cleanup() {
  if mountpoint -q "$disk"; then
    # Wine may close its last handle a moment after the test ends.
    umount "$disk" 2>/dev/null || { sleep 1; umount "$disk" 2>/dev/null; } ||
      umount -l "$disk"
  fi
  rmdir "$disk"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if ! mount -t tmpfs -o size=64k tmpfs "$disk"; then
  echo "with_small_disk.sh: cannot mount a tmpfs here: skipped" >&2
  exit $skip
fi
MIRELON_SMALL_DISK="Z:${disk//\//\\}" "$@"
