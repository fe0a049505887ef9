#!/usr/bin/env python3
"""The output options against their baselines, in one process each
(output_bench.exe), rounds alternating:

- UTF-8: the real listing of a folder of ENTRIES names, read with the wide
  functions and written as UTF-8, against a bare FindFirstFileW loop;
- Explorer's order: the real block of 100,000 names (folders first) against
  a plain std::sort of the same names calling StrCmpLogicalW;
- the walk: the real listing of a tree of about 100,000 entries in 1,110
  folders against a bare recursive FindFirstFileW walk;
- the table: the real listing of the folder of ENTRIES names as a UTF-8 TSV
  with every column and an Exclude of five patterns, against the bare loop.

    output.py ENTRIES ROUNDS
"""
import os
import re
import subprocess
import sys

from common import RUNNER, WIN, WORK, ROOT, dos, verdict

TARGETS = {"utf8": 1.10, "explorer": 2.0, "walk": 1.15, "table": 1.15}


def main():
    entries, rounds = int(sys.argv[1]), int(sys.argv[2])
    folder = os.path.join(WORK, "entries-%d" % entries)
    names = os.path.join(WORK, "entries-100000")
    tree = os.path.join(WORK, "tree-100k")
    out = os.path.join(WORK, "out")
    os.makedirs(out, exist_ok=True)
    for made in ((folder, entries), (names, 100000)):
        subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_folder.py"), made[0],
                        str(made[1])], check=True)
    subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_tree.py"), tree, "99"],
                   check=True)

    exe = dos(os.path.join(WIN, "bench", "output_bench.exe"))
    runs = [("utf8", [exe, "utf8", dos(folder), dos(os.path.join(out, "utf8.txt")), str(rounds)]),
            ("explorer", [exe, "explorer", dos(names), str(rounds)]),
            ("walk", [exe, "walk", dos(tree), str(rounds)]),
            ("table", [exe, "table", dos(folder), dos(os.path.join(out, "table.tsv")),
                       str(rounds)])]
    status = 0
    results = {}
    for mode, command in runs:
        print("== %s, %d rounds" % (mode, rounds), flush=True)
        run = subprocess.run(RUNNER + command, capture_output=True, text=True)
        print(run.stdout.strip())
        if run.returncode != 0:
            print(run.stderr.strip())
            status = 1
            continue
        found = re.search(r"ratio=([\d.]+) entries=(\d+)", run.stdout)
        results[mode] = (float(found.group(1)), int(found.group(2)))
    print("Targets:")
    for mode, (ratio, count) in results.items():
        print("  %s  %s real/base %.3f <= %.2f at %d entries" % (
            verdict(ratio <= TARGETS[mode]), mode, ratio, TARGETS[mode], count))
    return status


if __name__ == "__main__":
    sys.exit(main())
