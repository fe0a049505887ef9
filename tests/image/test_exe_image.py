"""Mirelon.exe as Windows' loader reads it: the DLLs that the loader must find
before the program's first line runs, and the header flags that decide how
the system treats the program.

Every DLL in the import table is found by the loader's own search, which
looks in the program's folder first for any DLL that is not one of the
system's KnownDLLs: such an import runs the code of a DLL of that name that
lies beside the program (in a downloads folder, say). Delay-loaded DLLs are
found the same way when first used. comctl32 is the one exception we allow,
where the process's manifest binds it to the system's side-by-side store.
The program's process manifest does not (common controls 6 come from a
manifest of their own, for the windows that have system controls).

Reads the files themselves (standard library only, no Wine), so the test
command runs it for both builds on every host:

    python3 tests/image/test_exe_image.py build/win/src/app/Mirelon.exe build/win64/src/app/Mirelon.exe
"""

import os
import struct
import sys
import unittest
import xml.etree.ElementTree as ET

# Windows 10's KnownDLLs, less those that Vista and 7 (both named in the
# manifest) lack or did not protect: combase, coml2, shcore, gdiplus,
# sechost, difxapi. The 64-bit system's WoW64 DLLs are not for programs.
KNOWN_DLLS = frozenset(name + ".dll" for name in (
    "advapi32", "clbcatq", "comdlg32", "gdi32", "imagehlp", "imm32", "kernel32", "msctf",
    "msvcrt", "normaliz", "nsi", "ole32", "oleaut32", "psapi", "rpcrt4", "setupapi",
    "shell32", "shlwapi", "user32", "wldap32", "ws2_32"))
SIDE_BY_SIDE = {"comctl32.dll"}
# What the start to the window's first paint needs for itself: every other
# DLL the program uses is bound on first use (src/win32/system_functions.h).
# Imported, shell32 with the shlwapi and shcore it brings cost about 8 ms of
# a 110 ms start under Wine.
START_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "msvcrt.dll"}

IMAGE_FILE_MACHINE_I386, IMAGE_FILE_MACHINE_AMD64 = 0x14C, 0x8664
IMAGE_SUBSYSTEM_WINDOWS_GUI = 2
HIGH_ENTROPY_VA = 0x0020
DYNAMIC_BASE = 0x0040
NX_COMPAT = 0x0100
TERMINAL_SERVER_AWARE = 0x8000
DIR_IMPORT, DIR_RESOURCE, DIR_BASERELOC, DIR_DELAY_IMPORT = 1, 2, 5, 13
RT_MANIFEST, PROCESS_MANIFEST_ID = 24, 1
# The manifest of the windows with system controls (src/win32/controls_context.h).
CONTROLS_MANIFEST_ID = 17
ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"


class PeImage:
    """The parts of a PE file that the loader reads before the program runs."""

    def __init__(self, path):
        with open(path, "rb") as f:
            self.data = data = f.read()
        if data[:2] != b"MZ":
            raise ValueError(f"{path} is not an MZ file")
        pe = self._u32(0x3C)
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError(f"{path} has no PE header")
        self.machine, sections, _, _, _, optional_size, _ = struct.unpack_from("<HHIIIHH",
                                                                             data, pe + 4)
        opt = pe + 24
        magic = self._u16(opt)
        if magic not in (0x10B, 0x20B):
            raise ValueError(f"{path}: unknown optional header magic {magic:#x}")
        self.pe32_plus = magic == 0x20B
        self.image_base = (struct.unpack_from("<Q", data, opt + 24)[0] if self.pe32_plus
                           else self._u32(opt + 28))
        self.subsystem_version = (self._u16(opt + 48), self._u16(opt + 50))
        self.subsystem = self._u16(opt + 68)
        self.dll_characteristics = self._u16(opt + 70)
        count_at, dirs_at = (opt + 108, opt + 112) if self.pe32_plus else (opt + 92, opt + 96)
        self.directories = [struct.unpack_from("<II", data, dirs_at + 8 * i)
                            for i in range(self._u32(count_at))]
        table = opt + optional_size
        self.sections = []  # (virtual address, virtual size, raw size, raw offset)
        for i in range(sections):
            vsize, vaddr, raw_size, raw_at = struct.unpack_from("<IIII", data, table + 40 * i + 8)
            self.sections.append((vaddr, vsize, raw_size, raw_at))

    def _u16(self, at):
        return struct.unpack_from("<H", self.data, at)[0]

    def _u32(self, at):
        return struct.unpack_from("<I", self.data, at)[0]

    def offset(self, rva):
        for vaddr, vsize, raw_size, raw_at in self.sections:
            if vaddr <= rva < vaddr + max(vsize, raw_size):
                return raw_at + rva - vaddr
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def _string(self, rva):
        at = self.offset(rva)
        return self.data[at:self.data.index(b"\0", at)].decode("ascii")

    def directory(self, index):
        """(RVA, size) of a data directory; (0, 0) if the image has none."""
        return self.directories[index] if index < len(self.directories) else (0, 0)

    def imports(self):
        """Names of the DLLs in the import table, as the image spells them."""
        rva, _ = self.directory(DIR_IMPORT)
        names = []
        at = self.offset(rva) if rva else None
        while at is not None:
            descriptor = struct.unpack_from("<IIIII", self.data, at)
            if not any(descriptor):
                break
            names.append(self._string(descriptor[3]))
            at += 20
        return names

    def delay_imports(self):
        rva, _ = self.directory(DIR_DELAY_IMPORT)
        names = []
        at = self.offset(rva) if rva else None
        while at is not None:
            attributes, name = struct.unpack_from("<II", self.data, at)
            if not name:
                break
            # Old-style descriptors hold addresses, not RVAs.
            names.append(self._string(name if attributes & 1 else name - self.image_base))
            at += 32
        return names

    def manifest(self, manifest_id=PROCESS_MANIFEST_ID):
        """A manifest (resource type 24, by default id 1, the process's) as
        bytes; None without one."""
        rva, _ = self.directory(DIR_RESOURCE)
        if not rva:
            return None
        root = self.offset(rva)

        def entry(directory, wanted):
            """The entry of a resource directory with id wanted (the first
            one if wanted is None): its offset from the root and whether it
            is a subdirectory."""
            named, ids = struct.unpack_from("<HH", self.data, directory + 12)
            for i in range(named + ids):
                key, value = struct.unpack_from("<II", self.data, directory + 16 + 8 * i)
                if wanted is None or (not key & 0x80000000 and key == wanted):
                    return value & 0x7FFFFFFF, bool(value & 0x80000000)
            return None

        at = root
        for wanted in (RT_MANIFEST, manifest_id, None):
            found = entry(at, wanted)
            if found is None:
                return None
            at = root + found[0]
        data_rva, size = struct.unpack_from("<II", self.data, at)
        start = self.offset(data_rva)
        return self.data[start:start + size]


def binds_common_controls_6(manifest):
    """Whether a manifest depends on the side-by-side Common Controls 6."""
    root = ET.fromstring(manifest)
    for identity in root.iter(ASM_V1 + "assemblyIdentity"):
        if (identity.get("name") == "Microsoft.Windows.Common-Controls" and
                identity.get("version", "").startswith("6.") and
                identity.get("publicKeyToken", "").lower() == "6595b64144ccf1df"):
            return True
    return False


EXES = []  # from the command line


class ExeImage(unittest.TestCase):
    def setUp(self):
        if not EXES:
            self.fail("no exe given on the command line")
        self.images = [(path, PeImage(path)) for path in EXES]

    def test_imports_only_dlls_that_the_system_protects(self):
        for path, image in self.images:
            imports = image.imports()
            with self.subTest(exe=path, check="the import table was read"):
                # A parser that found no table would let everything pass.
                self.assertTrue({"kernel32.dll", "user32.dll"} <= {n.lower() for n in imports},
                                f"no kernel32 and user32 among {imports}")
            for kind, names in (("imports", imports), ("delay-loads", image.delay_imports())):
                with self.subTest(exe=path, check=kind):
                    outside = [n for n in names if n.lower() not in KNOWN_DLLS | SIDE_BY_SIDE]
                    if outside:
                        self.fail(f"{path} {kind} {', '.join(outside)}: not KnownDLLs, so "
                                  f"Windows looks for them beside the program first")

    def test_imports_only_what_the_first_paint_needs(self):
        for path, image in self.images:
            with self.subTest(exe=path):
                later = sorted(n for n in image.imports() if n.lower() not in START_DLLS)
                self.assertEqual(later, [], f"{path} imports {', '.join(later)}: loaded before "
                                 f"the first paint, though it needs none of them")

    def test_comctl32_comes_from_the_side_by_side_store(self):
        for path, image in self.images:
            names = {n.lower() for n in image.imports() + image.delay_imports()}
            if not names & SIDE_BY_SIDE:
                continue
            with self.subTest(exe=path):
                manifest = image.manifest()
                self.assertIsNotNone(manifest, f"{path} imports comctl32 but has no manifest")
                self.assertTrue(binds_common_controls_6(manifest),
                                f"{path} imports comctl32 but its manifest does not bind "
                                f"Microsoft.Windows.Common-Controls 6")

    def test_common_controls_6_only_in_the_controls_manifest(self):
        # Bound by the process's manifest, they cost every start under Wine
        # although the main window has no system control; the settings
        # dialog and the message boxes take them from the other.
        for path, image in self.images:
            with self.subTest(exe=path):
                process, controls = image.manifest(), image.manifest(CONTROLS_MANIFEST_ID)
                self.assertIsNotNone(process, f"{path} has no process manifest")
                self.assertFalse(binds_common_controls_6(process),
                                 f"{path}'s process manifest binds Common Controls 6")
                self.assertIsNotNone(controls, f"{path} has no manifest {CONTROLS_MANIFEST_ID}")
                self.assertTrue(binds_common_controls_6(controls),
                                f"{path}'s manifest {CONTROLS_MANIFEST_ID} does not bind "
                                f"Microsoft.Windows.Common-Controls 6")

    def test_header_flags(self):
        for path, image in self.images:
            flags = image.dll_characteristics
            checks = [
                ("GUI subsystem", image.subsystem == IMAGE_SUBSYSTEM_WINDOWS_GUI),
                ("subsystem version 6.0", image.subsystem_version == (6, 0)),
                ("TERMINAL_SERVER_AWARE", bool(flags & TERMINAL_SERVER_AWARE)),
                ("NX_COMPAT", bool(flags & NX_COMPAT)),
                ("DYNAMIC_BASE", bool(flags & DYNAMIC_BASE)),
                # Without relocations the loader cannot move the image,
                # whatever the flag says.
                ("base relocations", image.directory(DIR_BASERELOC)[1] > 0),
            ]
            if image.machine == IMAGE_FILE_MACHINE_AMD64:
                checks += [("PE32+", image.pe32_plus),
                           ("HIGH_ENTROPY_VA", bool(flags & HIGH_ENTROPY_VA))]
            else:
                checks += [("i386", image.machine == IMAGE_FILE_MACHINE_I386)]
            header = (f"subsystem {image.subsystem} version {image.subsystem_version[0]}."
                      f"{image.subsystem_version[1]}, DllCharacteristics {flags:#06x}")
            for name, holds in checks:
                with self.subTest(exe=path, check=name):
                    if not holds:
                        self.fail(f"{path}: no {name} ({header})")


if __name__ == "__main__":
    EXES[:] = [a for a in sys.argv[1:] if not a.startswith("-")]
    unittest.main(argv=[sys.argv[0]] + [a for a in sys.argv[1:] if a.startswith("-")])
