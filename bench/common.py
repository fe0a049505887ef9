"""What the benchmark's parts share: where the build trees and the
benchmark's own files are, how a Windows program of the build is run, and
how rounds alternate and verdicts print."""
import os
import statistics

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BUILD = os.environ.get("MIRELON_BUILD_DIR") or os.path.join(ROOT, "build")
# The tree being benchmarked: win, or win64 on a host that runs no 32-bit code.
WIN_TREE = os.environ.get("MIRELON_WIN_TREE", "win")
WIN = os.path.join(BUILD, WIN_TREE)
WORK = os.path.join(BUILD, "bench")
# A Wine prefix of the benchmark's own: the tests' server is left alone, and
# their programs do not share a server with the timed ones.
RUNNER = [os.path.join(ROOT, "tools", "wine-env.sh"), "run", os.path.join(WORK, "wine")]


def dos(path):
    return "Z:" + path.replace("/", "\\")


def rounds_of(contenders, rounds, run):
    """run(command) for every contender, rounds times, rotating who goes
    first so no one always runs right after the same program."""
    results = {label: [] for label, _ in contenders}
    for r in range(rounds):
        for i in range(len(contenders)):
            label, command = contenders[(r + i) % len(contenders)]
            results[label].append(run(command))
    return results


def medians(results, key):
    return {label: statistics.median(r[key] for r in runs) for label, runs in results.items()}


def verdict(ok):
    return "PASS" if ok else "MISS"
