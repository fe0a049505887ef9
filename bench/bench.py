#!/usr/bin/env python3
"""The listing and sort benchmark under Wine; started by bench/run.sh.

    bench.py ENTRIES ROUNDS

Times the floor (a bare find loop), the ideal (a minimal complete listing) and
the real droplist.exe on one generated folder, alternating them: wall time
through measure.exe, CPU time and max RSS as children of ours, start-up alone
on an empty folder, peak memory sampled by measure.exe, and both phases of all
three inside one process (listing_phases.exe). Proves that real and ideal
wrote the same entry lines, and runs the sort benchmark. Prints medians,
ratios and PASS or MISS per target. Exits 1 when a check fails (not when a
target is missed).
"""
import os
import re
import subprocess
import sys

from common import ROOT, RUNNER, WIN, WORK, dos, medians, rounds_of, verdict

MEASURE = os.path.join(WIN, "bench", "measure.exe")
LISTING_NAME = "ミレロンfiles1.txt"

TARGET_TIME = 1.10    # real listing / floor
TARGET_MEMORY = 1.10  # real peak / ideal peak
TARGET_SORT = 0.20    # real sort / plain sort at 100,000 names
TARGET_WINDOW = 1.05  # drop to file closed through the window / droplist's road
TARGET_FLOOR_LONG = 1.05  # real listing / floor at 1,000,000 entries


def programs(folder, out):
    """The three contenders as (label, command line) on one folder."""
    return [
        ("floor", [dos(os.path.join(WIN, "bench", "floor.exe")), dos(folder)]),
        ("ideal", [dos(os.path.join(WIN, "bench", "ideal.exe")), dos(folder),
                   dos(os.path.join(out, "ideal.txt"))]),
        ("real", [dos(os.path.join(WIN, "src", "drivers", "droplist.exe")), "--folder", dos(out),
                  dos(folder)]),
    ]


def measure(command, memory=False):
    args = RUNNER + [MEASURE] + (["--memory"] if memory else []) + command
    done = subprocess.run(args, stdin=subprocess.DEVNULL, capture_output=True)
    text = done.stdout.decode("cp932", "replace")
    found = re.search(r"^measure: exit=(\d+) wall_ms=([\d.]+)(?: peak_ws_kb=(\d+) "
                      r"peak_pagefile_kb=(\d+))?", text, re.M)
    if done.returncode != 0 or not found or found.group(1) != "0":
        sys.exit("bench: %s failed:\n%s%s" % (" ".join(command), text,
                                                done.stderr.decode("utf-8", "replace")))
    result = {"wall": float(found.group(2)), "output": text}
    if memory:
        result["ws"], result["pagefile"] = int(found.group(3)), int(found.group(4))
    return result


def linux_run(command):
    """One run as a child of ours: the runner execs its way into the Windows
    program, so Linux's accounting of our child is the program's own. Gives
    CPU time (user + system, ms), less disturbed by other load than wall
    time, and the high-water RSS (KiB)."""
    child = subprocess.Popen(RUNNER + command, stdin=subprocess.DEVNULL,
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0:
        sys.exit("bench: %s failed with %d" % (" ".join(command), child.returncode))
    return {"cpu": (usage.ru_utime + usage.ru_stime) * 1000, "rss": usage.ru_maxrss}


def check_outputs(folder, out, entries, last):
    """Real and ideal did the same work: the real file is its header, the
    ideal's bytes exactly, and the blank line that ends a listed folder."""
    problems = []
    floor_count = re.search(r"entries=(\d+)", last["floor"])
    if not floor_count or int(floor_count.group(1)) != entries + 2:
        problems.append("floor did not count %d entries plus . and .." % entries)
    with open(os.path.join(out, "ideal.txt"), "rb") as f:
        ideal = f.read()
    with open(os.path.join(out, LISTING_NAME), "rb") as f:
        real = f.read()
    if ideal.count(b"\r\n") != entries:
        problems.append("ideal wrote %d lines, not %d" % (ideal.count(b"\r\n"), entries))
    expected = b"[" + dos(folder).encode("cp932") + b"]\r\n\r\n" + ideal + b"\r\n"
    if real != expected:
        at = next((i for i, (a, b) in enumerate(zip(real, expected)) if a != b),
                  min(len(real), len(expected)))
        problems.append("real listing differs from header + ideal bytes at byte %d "
                        "(%d vs %d bytes)" % (at, len(real), len(expected)))
    return problems, len(real), len(ideal)


def main():
    entries, rounds = int(sys.argv[1]), int(sys.argv[2])
    folder = os.path.join(WORK, "entries-%d" % entries)
    empty = os.path.join(WORK, "entries-0")
    out = os.path.join(WORK, "out")
    for path in (empty, out):
        os.makedirs(path, exist_ok=True)
    print("== folder of %d entries: %s" % (entries, folder), flush=True)
    subprocess.run([sys.executable, os.path.join(ROOT, "bench", "make_folder.py"), folder,
                    str(entries)], check=True)

    contenders = programs(folder, out)
    labels = [label for label, _ in contenders]
    for _, command in contenders:  # warm the page cache and Wine
        measure(command)
    print("== %d alternating rounds of floor, ideal, real: wall time" % rounds, flush=True)
    timed = rounds_of(contenders, rounds, measure)
    last = {label: runs[-1]["output"] for label, runs in timed.items()}
    problems, real_bytes, ideal_bytes = check_outputs(folder, out, entries, last)
    print("== %d more rounds run from Linux: CPU time and max RSS" % rounds, flush=True)
    direct = rounds_of(contenders, rounds, linux_run)

    print("== start-up alone: the same programs on an empty folder, and droplist's first steps",
          flush=True)
    probe = dos(os.path.join(WIN, "bench", "startup_probe.exe"))
    starters = programs(empty, out) + [("args", [probe, "args"]), ("window", [probe, "window"])]
    startup = medians(rounds_of(starters, 9, measure), "wall")
    startup_cpu = medians(rounds_of(starters, 5, linux_run), "cpu")

    print("== peak memory: 2 sampled runs each, largest kept", flush=True)

    def peaks(group):
        runs = rounds_of(group, 2, lambda command: measure(command, memory=True))
        return ({label: max(r["ws"] for r in rs) for label, rs in runs.items()},
                {label: max(r["pagefile"] for r in rs) for label, rs in runs.items()})
    peak_ws, peak_private = peaks(contenders)
    startup_ws, startup_private = peaks(starters)
    max_rss = {label: max(r["rss"] for r in runs) for label, runs in direct.items()}

    print("== in-process phases, %d rounds (no process start-up)" % rounds, flush=True)
    phases_run = subprocess.run(RUNNER + [dos(os.path.join(WIN, "bench", "listing_phases.exe")),
                                          str(rounds), dos(folder), dos(out)],
                                stdin=subprocess.DEVNULL, capture_output=True, text=True)
    phases = dict((k, float(v)) for k, v in re.findall(r"(\w+)=([\d.]+)", phases_run.stdout))
    if phases_run.returncode != 0 or len(phases) != 5:
        problems.append("listing_phases failed: %s" % phases_run.stderr.strip())

    print("== through the real window, %d rounds in one process" % rounds, flush=True)
    window_run = subprocess.run(RUNNER + [dos(os.path.join(WIN, "bench", "window_listing.exe")),
                                          str(rounds), dos(folder), dos(out)],
                                stdin=subprocess.DEVNULL, capture_output=True, text=True)
    window = re.search(r"window=([\d.]+) droplist=([\d.]+)", window_run.stdout)
    if window_run.returncode != 0 or not window:
        problems.append("window_listing failed: %s" % window_run.stderr.strip())
    else:
        with open(os.path.join(out, LISTING_NAME), "rb") as f:
            by_droplist = f.read()
        with open(os.path.join(out, "ミレロンfiles%d.txt" % rounds), "rb") as f:
            if f.read() != by_droplist:
                problems.append("the window's listing differs from droplist's")

    print("== sort of loose-file names (in-process, medians of 5)", flush=True)
    sort = subprocess.run(RUNNER + [dos(os.path.join(WIN, "bench", "sort_bench.exe")), "5",
                                    "10000", "100000"],
                          stdin=subprocess.DEVNULL, capture_output=True, text=True)
    print(sort.stdout, end="")
    if sort.returncode != 0:
        problems.append("sort check failed: %s %s" % (sort.stdout.strip(), sort.stderr.strip()))

    wall, cpu = medians(timed, "wall"), medians(direct, "cpu")
    print()
    print("Listing of %d entries (ms; medians of %d rounds)" % (entries, rounds))
    print("        wall    best     CPU   start-up: wall   CPU    wall runs")
    for label in labels:
        print("  %-5s %7.1f %7.1f %7.1f           %6.1f %6.1f   %s" % (
            label, wall[label], min(r["wall"] for r in timed[label]), cpu[label],
            startup[label], startup_cpu[label],
            " ".join("%.0f" % r["wall"] for r in timed[label])))
    print("  real's start-up steps (wall / CPU / working set KiB / private KiB):")
    for label, what in (("floor", "kernel32 only (floor, empty folder)"),
                        ("args", "+ user32, wide arguments"),
                        ("window", "+ the message window"),
                        ("real", "droplist, empty folder")):
        print("    %-38s %6.1f %6.1f %7d %7d" % (what, startup[label], startup_cpu[label],
                                              startup_ws[label], startup_private[label]))
    print("  output: real %d bytes = header + ideal's %d bytes + blank line" % (real_bytes,
                                                                                 ideal_bytes))
    ratio_floor, ratio_ideal = wall["real"] / wall["floor"], wall["real"] / wall["ideal"]

    def net(a, b):
        return (wall[a] - startup[a]) / (wall[b] - startup[b])
    print("  wall  real/floor %.3f  real/ideal %.3f  ideal/floor %.3f" % (
        ratio_floor, ratio_ideal, wall["ideal"] / wall["floor"]))
    print("  wall less start-up  real/floor %.3f  real/ideal %.3f  ideal/floor %.3f" % (
        net("real", "floor"), net("real", "ideal"), net("ideal", "floor")))
    print("  best  real/floor %.3f  real/ideal %.3f" % tuple(
        min(r["wall"] for r in timed["real"]) / min(r["wall"] for r in timed[b])
        for b in ("floor", "ideal")))
    print("  CPU   real/floor %.3f  real/ideal %.3f  ideal/floor %.3f" % (
        cpu["real"] / cpu["floor"], cpu["real"] / cpu["ideal"], cpu["ideal"] / cpu["floor"]))
    print("  CPU less start-up  real/floor %.3f  real/ideal %.3f" % tuple(
        (cpu["real"] - startup_cpu["real"]) / (cpu[b] - startup_cpu[b]) for b in ("floor", "ideal")))
    if len(phases) == 5:
        real_in = phases["real_list"] + phases["real_write"]
        ideal_in = phases["ideal_list"] + phases["ideal_write"]
        print("  in one process (medians): floor %.1f; ideal %.1f list + %.1f write; "
              "real %.1f list + %.1f write" % (phases["floor"], phases["ideal_list"],
                                                phases["ideal_write"], phases["real_list"],
                                                phases["real_write"]))
        print("  in one process  real/floor %.3f  real/ideal %.3f  ideal/floor %.3f" % (
            real_in / phases["floor"], real_in / ideal_in, ideal_in / phases["floor"]))
    if window:
        window_ms, road_ms = float(window.group(1)), float(window.group(2))
        print("  through the window (drop to file closed): %.1f; droplist's road in the same "
              "process %.1f; window/droplist %.3f" % (window_ms, road_ms, window_ms / road_ms))
        cpu = re.search(r"window_cpu=([\d.]+) droplist_cpu=([\d.]+)", window_run.stdout)
        if cpu and float(cpu.group(2)) > 0:
            print("  the same, CPU time of the process: window %s; droplist's road %s; "
                  "window/droplist %.3f" % (cpu.group(1), cpu.group(2),
                                           float(cpu.group(1)) / float(cpu.group(2))))
    print("Peak memory (KiB): working set, private bytes (both from GetProcessMemoryInfo), "
          "Linux max RSS")
    for label in labels:
        print("  %-5s %8d %8d %8d" % (label, peak_ws[label], peak_private[label], max_rss[label]))
    mem_ratio = peak_ws["real"] / peak_ws["ideal"]
    private_ratio = peak_private["real"] / peak_private["ideal"]
    print("  real/ideal: working set %.3f  private %.3f  max RSS %.3f" % (
        mem_ratio, private_ratio, max_rss["real"] / max_rss["ideal"]))
    print("  above each program's own start-up footprint: working set real %d, ideal %d KiB "
          "(%.3f)" % (peak_ws["real"] - startup_ws["real"], peak_ws["ideal"] - startup_ws["ideal"],
                      (peak_ws["real"] - startup_ws["real"]) /
                      (peak_ws["ideal"] - startup_ws["ideal"])))

    sort_ratio = None
    for line in sort.stdout.splitlines():
        found = re.search(r"names=100000 .*ratio=([\d.]+)", line)
        if found:
            sort_ratio = float(found.group(1))

    print()
    print("Targets:")
    print("  %s  listing real/floor %.3f <= %.2f at %d entries" % (
        verdict(ratio_floor <= TARGET_TIME), ratio_floor, TARGET_TIME, entries))
    print("  %s  peak working set real/ideal %.3f <= %.2f" % (
        verdict(mem_ratio <= TARGET_MEMORY), mem_ratio, TARGET_MEMORY))
    print("  %s  peak private bytes real/ideal %.3f <= %.2f" % (
        verdict(private_ratio <= TARGET_MEMORY), private_ratio, TARGET_MEMORY))
    if window:
        print("  %s  drop to file closed through the window / droplist %.3f <= %.2f" % (
            verdict(window_ms / road_ms <= TARGET_WINDOW), window_ms / road_ms, TARGET_WINDOW))
    if entries >= 1000000:
        print("  %s  listing real/floor %.3f <= %.2f at %d entries" % (
            verdict(ratio_floor <= TARGET_FLOOR_LONG), ratio_floor, TARGET_FLOOR_LONG, entries))
    if sort_ratio is not None:
        print("  %s  sort of 100000 names real/plain %.3f <= %.2f" % (
            verdict(sort_ratio <= TARGET_SORT), sort_ratio, TARGET_SORT))
    if problems:
        print("Checks FAILED:\n  " + "\n  ".join(problems))
        return 1
    print("Checks: real and ideal wrote the same entry lines; sort orders agree.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
