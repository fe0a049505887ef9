#!/usr/bin/env python3
"""Start-up to first paint under Wine; started by bench/run.sh on a private
display, with the bench prefix's server started on that display.

    startup.py ROUNDS

Times Mirelon.exe and trivial_window.exe alternating, each through
first_paint.exe (process creation to the first complete paint of the main
window, then WM_CLOSE), after one untimed run of each. Mirelon runs from a
copy in a folder of its own (build/bench/startup), so the Mirelon.ini it
reads and writes there is the benchmark's: before every run it is written
afresh with an existing output folder and no editor. Prints medians, the
ratio and PASS or MISS. Exits 1 when a run fails (not when the target is
missed).
"""
import os
import re
import shutil
import statistics
import subprocess
import sys

from common import RUNNER, WIN, WORK, dos, medians, rounds_of, verdict

TARGET = 1.10  # Mirelon / trivial, start-up to first paint (medians)

FIRST_PAINT = os.path.join(WIN, "bench", "first_paint.exe")
HOME = os.path.join(WORK, "startup")
OUT = os.path.join(HOME, "out")
MIRELON = os.path.join(HOME, "Mirelon.exe")
INI = os.path.join(HOME, "Mirelon.ini")
# As the program writes it (UTF-16 with a BOM, CR LF), placed well inside the
# screen; an empty Editor means no editor is started or looked for.
INI_TEXT = ("[Form]\r\nLeft=100\r\nTop=100\r\n[Setting]\r\nFolder=%s\r\nEditor=\r\n"
            "CopyClip=0\r\n" % dos(OUT))
KEYS = ("window_ms", "shown_ms", "paint_ms", "close_ms", "polls")


def contenders():
    trivial = os.path.join(WIN, "bench", "trivial_window.exe")
    return [
        ("trivial", ["MirelonBenchTrivial", "trivial", dos(trivial)]),
        ("Mirelon", ["TMainForm", "ミレロン", dos(MIRELON)]),
    ]


def first_paint(command):
    """One timed start through first_paint.exe. Its streams go to files:
    Wine's desktop process may inherit them and outlive the run, and a pipe
    would keep us waiting for it."""
    with open(INI, "wb") as f:
        f.write(b"\xff\xfe" + INI_TEXT.encode("utf-16-le"))
    out_path, err_path = os.path.join(HOME, "first_paint.out"), os.path.join(HOME, "first_paint.err")
    with open(out_path, "wb") as out, open(err_path, "wb") as err:
        status = subprocess.run(RUNNER + [dos(FIRST_PAINT)] + command, stdin=subprocess.DEVNULL,
                                stdout=out, stderr=err).returncode
    with open(out_path, "rb") as f:
        text = f.read().decode("cp932", "replace")
    with open(err_path, "rb") as f:
        text += f.read().decode("utf-8", "replace")
    found = re.search(r"^first_paint: exit=(-?\d+) (.*)$", text, re.M)
    if status != 0 or not found or found.group(1) != "0":
        sys.exit("bench: first_paint %s failed (status %d):\n%s" % (command[-1], status, text))
    values = dict(re.findall(r"(\w+)=(\S+)", found.group(2)))
    result = {key: float(values[key]) for key in KEYS}
    result["children"], result["size"] = values["children"], values["size"]
    return result


def main():
    rounds = int(sys.argv[1])
    os.makedirs(OUT, exist_ok=True)
    # A copy beside nothing else: no help file, and the settings file is ours.
    shutil.copyfile(os.path.join(WIN, "src", "app", "Mirelon.exe"), MIRELON)
    group = contenders()
    labels = [label for label, _ in group]
    print("== start-up to first paint: %d alternating rounds of trivial, Mirelon "
          "(after one untimed run each)" % rounds, flush=True)
    for _, command in group:
        first_paint(command)
    runs = rounds_of(group, rounds, first_paint)
    median = {key: medians(runs, key) for key in KEYS}

    print()
    print("Start-up to first paint (ms from process creation; medians of %d rounds)" % rounds)
    print("          window   shown   paint    best   close  poll   paint runs")
    for label in labels:
        print("  %-7s %6.1f  %6.1f  %6.1f  %6.1f  %6.1f  %4.1f   %s" % (
            label, median["window_ms"][label], median["shown_ms"][label],
            median["paint_ms"][label], min(r["paint_ms"] for r in runs[label]),
            median["close_ms"][label],
            median["paint_ms"][label] / median["polls"][label],
            " ".join("%.0f" % r["paint_ms"] for r in runs[label])))
    for label in labels:
        last = runs[label][-1]
        print("  %-7s window %s px, %s visible child windows" % (label, last["size"],
                                                                 last["children"]))
    ratio = median["paint_ms"]["Mirelon"] / median["paint_ms"]["trivial"]
    # Each round's two runs follow each other: the median of their ratios is
    # a second reading of the same figure, less moved by load that drifts.
    paired = statistics.median(m["paint_ms"] / t["paint_ms"]
                               for m, t in zip(runs["Mirelon"], runs["trivial"]))
    print("  Mirelon/trivial: paint %.3f  by round %.3f  best %.3f  window %.3f  "
          "shown-to-paint %.1f vs %.1f ms" % (
        ratio, paired,
        min(r["paint_ms"] for r in runs["Mirelon"]) / min(r["paint_ms"] for r in runs["trivial"]),
        median["window_ms"]["Mirelon"] / median["window_ms"]["trivial"],
        median["paint_ms"]["Mirelon"] - median["shown_ms"]["Mirelon"],
        median["paint_ms"]["trivial"] - median["shown_ms"]["trivial"]))
    print()
    print("Targets:")
    print("  %s  start-up to first paint Mirelon/trivial %.3f <= %.2f" % (
        verdict(ratio <= TARGET), ratio, TARGET))
    return 0


if __name__ == "__main__":
    sys.exit(main())
