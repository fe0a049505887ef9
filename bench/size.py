#!/usr/bin/env python3
"""The size of Mirelon.exe and the DLLs it imports; started by bench/run.sh.

    size.py

Reads the shipped 32-bit build (build/win) and, when it is another, the
tree being benchmarked. The target is the 32-bit program's size; every DLL
it imports must come with Windows (a DLL of the compiler's runtime or of a
library would have to ship beside it). Exits 1 when a program is missing.
"""
import os
import re
import subprocess
import sys

from common import BUILD, WIN_TREE, verdict

TARGET_KB = 400  # 32-bit Mirelon.exe, KB of 1,024 bytes
OBJDUMP = {"win": "i686-w64-mingw32-objdump", "win64": "x86_64-w64-mingw32-objdump"}
WORD = {"win": "32-bit", "win64": "64-bit"}
# DLLs every Windows this program runs on has in its system folder.
SYSTEM_DLLS = {
    "advapi32.dll", "comctl32.dll", "comdlg32.dll", "gdi32.dll", "imm32.dll", "kernel32.dll",
    "msimg32.dll", "msvcrt.dll", "ntdll.dll", "ole32.dll", "oleaut32.dll", "psapi.dll",
    "shell32.dll", "shlwapi.dll", "user32.dll", "uxtheme.dll", "version.dll", "winmm.dll",
}


def imported_dlls(tree, exe):
    """Every DLL named in the import and delay-import tables."""
    dump = subprocess.run([OBJDUMP[tree], "-p", exe], capture_output=True, text=True, check=True)
    return sorted(set(re.findall(r"^\s*DLL Name: (\S+)", dump.stdout, re.M)), key=str.lower)


def main():
    trees = ["win"] + ([WIN_TREE] if WIN_TREE != "win" else [])
    sizes, foreign = {}, {}
    print("== size of Mirelon.exe and the DLLs it imports")
    print()
    for tree in trees:
        exe = os.path.join(BUILD, tree, "src", "app", "Mirelon.exe")
        if not os.path.exists(exe):
            print("  %s is missing" % exe)
            return 1
        sizes[tree] = os.path.getsize(exe)
        dlls = imported_dlls(tree, exe)
        foreign[tree] = [d for d in dlls if d.lower() not in SYSTEM_DLLS]
        role = "shipped" if tree == "win" else "benchmarked"
        if tree == WIN_TREE and tree == "win":
            role = "shipped, benchmarked"
        print("  %s (%s, %s): %.1f KB (%d bytes)" % (WORD[tree], tree, role, sizes[tree] / 1024,
                                                    sizes[tree]))
        print("    imports %d DLLs: %s" % (len(dlls), " ".join(dlls)))
        if foreign[tree]:
            print("    not system DLLs: %s" % " ".join(foreign[tree]))
    kb = sizes["win"] / 1024
    print()
    print("Targets:")
    print("  %s  Mirelon.exe (32-bit) %.1f KB <= %d KB" % (verdict(kb <= TARGET_KB), kb, TARGET_KB))
    for tree in trees:
        print("  %s  Mirelon.exe (%s) imports system DLLs only%s" % (
            verdict(not foreign[tree]), WORD[tree],
            "" if not foreign[tree] else ": not %s" % " ".join(foreign[tree])))
    return 0


if __name__ == "__main__":
    sys.exit(main())
