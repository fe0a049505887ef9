#!/usr/bin/env bash
# Runs a command on a tree with Unix symbolic links to folders, which Windows
# code cannot make under Wine: Wine shows each as a folder that is a reparse
# point, with the identity (volume and file id) of the folder it leads to.
# The command learns the tree's top folder, as a Windows path on Wine's Z:
# drive, from MIRELON_LINK_TREE:
#   top/a/b/c/file.txt
#   top/a/loop     -> ..        (top: a loop back up the way)
#   top/a/b/c/up   -> ../../..  (top again, from deeper down)
#   top/out        -> ../away   (a folder off the way down)
#   away/inside.txt
# The tree is removed afterwards.
#
#   with_link_tree.sh PARENT COMMAND ARGS...
set -uo pipefail
[ $# -ge 2 ] || { echo "usage: with_link_tree.sh PARENT COMMAND ARGS..." >&2; exit 2; }
parent=$1; shift

mkdir -p "$parent"
tree=$(mktemp -d "$parent/link-tree.XXXXXX") || exit 1
trap 'rm -rf "$tree"' EXIT
trap 'exit 130' INT TERM
mkdir -p "$tree/top/a/b/c" "$tree/away"
: > "$tree/top/a/b/c/file.txt"
: > "$tree/away/inside.txt"
ln -s .. "$tree/top/a/loop"
ln -s ../../.. "$tree/top/a/b/c/up"
ln -s ../away "$tree/top/out"
MIRELON_LINK_TREE="Z:${tree//\//\\}\\top" "$@"
