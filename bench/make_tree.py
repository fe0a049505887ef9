#!/usr/bin/env python3
"""Makes a tree of folders three levels deep, 10 x 10 x 10, with FILES empty
files in each of the 1,000 deepest folders (names as make_folder.py makes
them), for the benchmark of the walk below a dropped folder.

    make_tree.py DIR FILES

A tree that already holds that many entries is kept as it is.
"""
import os
import random
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_folder import names  # noqa: E402


def count(root):
    return sum(len(dirs) + len(files) for _, dirs, files in os.walk(root))


def main():
    root, files = sys.argv[1], int(sys.argv[2])
    want = 10 + 100 + 1000 + 1000 * files
    if os.path.isdir(root) and count(root) == want:
        return
    shutil.rmtree(root, ignore_errors=True)
    rng = random.Random(21)
    for a in range(10):
        for b in range(10):
            for c in range(10):
                leaf = os.path.join(root, "フォルダ%d" % a, "sub %d" % b, "写真%d" % c)
                os.makedirs(leaf)
                for name in names(files, rng):
                    open(os.path.join(leaf, name), "wb").close()


if __name__ == "__main__":
    main()
