"""The release zip as a user receives it.

Contents: the shipped zip (the 32-bit build's, on every host) holds one
folder Mirelon/ (whatever the version) with exactly the listed files, ASCII
names, text files in CP932 with CR LF, the version of the top CMakeLists.txt
wherever a version shows, and a Readme in the customary form whose history
is the one of docs/release/CHANGES.txt.

Unpacked: the zip of this build tree is unpacked into a fresh folder whose
path holds Japanese characters and a space, and Mirelon.exe runs from there
under Wine as on a first start: a real drop gives the right listing in the
default folder and opens it in the default editor, the help opens from that
folder, and closing makes Mirelon.ini beside the exe. Unpacked over an older
unpacked copy, it replaces the files and keeps that copy's Mirelon.ini, whose
settings the new program then shows. Where the tests run
the 64-bit build, this is that build's zip, made the same way; the test says
so in one line.

Run by ctest, one test per class, with the environment that
tests/gui/CMakeLists.txt gives it.
"""

import os
import re
import shutil
import subprocess
import sys
import time
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui  # noqa: E402
from gui import help_viewers, windows_path  # noqa: E402
from mirelon import DIALOG, DROP, HELP, ROOT, TITLE, WM_CLOSE, ini_value  # noqa: E402

sys.dont_write_bytecode = True  # nothing of ours left in the source tree
sys.path.insert(0, os.path.join(ROOT, "tools"))
import release_address  # noqa: E402

MANIFEST = os.path.join(ROOT, "src", "app", "Mirelon.manifest.in")
CHANGES = os.path.join(ROOT, "docs", "release", "CHANGES.txt")
FOLDER = "Mirelon"
# The Readme's sections, in their order.
SECTIONS = ["【概要】", "【ファイル構成】", "【インストール】", "【アップデート】", "【アンインストール】",
            "【使い方】", "【注意】", "【免責】", "【ライセンス】", "【履歴】"]
FILES = ["Mirelon.exe", "Mirelon.chm", "Readme.txt", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt"]
TEXTS = ["Readme.txt", "LICENSE.txt", "THIRD-PARTY-NOTICES.txt"]
PE_MACHINE = {32: 0x014C, 64: 0x8664}  # i386, x86-64

ENV = None
VERSION = None


def setUpModule():
    global ENV, VERSION
    ENV = gui.Environment()
    for name in ("MIRELON_ZIP", "MIRELON_SHIPPED_ZIP", "MIRELON_WORD_SIZE", "MIRELON_VERSION",
                 "MIRELON_COPYRIGHT", "MIRELON_WINTOOL_EXE", "MIRELON_CHMLS"):
        if not os.environ.get(name):
            raise RuntimeError(f"{name} is not set")
    VERSION = os.environ["MIRELON_VERSION"]
    ENV.set_dpi(gui.DESIGN_DPI)


def wintool(*args):
    """Runs wintool.exe; its output (UTF-8) and exit code."""
    return gui.run_wintool(ENV, *args)


def pe_machine(exe):
    data = exe[:4096]
    pe = int.from_bytes(data[0x3C:0x40], "little")
    if data[:2] != b"MZ" or data[pe:pe + 4] != b"PE\0\0":
        raise AssertionError("Mirelon.exe is no PE file")
    return int.from_bytes(data[pe + 4:pe + 6], "little")


class Contents(unittest.TestCase):
    """The shipped zip, read as bytes."""

    @classmethod
    def setUpClass(cls):
        path = os.environ["MIRELON_SHIPPED_ZIP"]
        if not os.path.exists(path):
            raise AssertionError(f"no shipped zip at {path}: build the 32-bit tree "
                                 "(tools/build.sh win) first")
        cls.path = path
        with zipfile.ZipFile(path) as zf:
            cls.infos = zf.infolist()
            cls.data = {info.filename: zf.read(info) for info in cls.infos}
        cls.folder = FOLDER + "/"

    def member(self, name):
        return self.data[self.folder + name]

    def test_one_folder_holds_exactly_the_listed_files_with_ascii_names(self):
        self.assertEqual(os.path.basename(self.path), f"Mirelon-{VERSION}.zip")
        names = [info.filename for info in self.infos]
        self.assertEqual(sorted(names), sorted([self.folder] + [self.folder + f for f in FILES]))
        for name in names:
            self.assertTrue(name.isascii(), name)
        self.assertEqual(pe_machine(self.member("Mirelon.exe")), PE_MACHINE[32],
                         "the shipped program is the 32-bit one")

    def test_text_files_are_cp932_with_cr_lf(self):
        for name in TEXTS:
            with self.subTest(name=name):
                data = self.member(name)
                text = data.decode("cp932")  # raises on anything else
                self.assertTrue(data.endswith(b"\r\n"))
                self.assertNotRegex(data, rb"[^\r]\n|\r[^\n]", "a line end other than CR LF")
                self.assertNotIn("@MIRELON_", text)

    def test_the_readme_has_the_customary_form_and_the_one_history(self):
        readme = self.member("Readme.txt").decode("cp932").replace("\r\n", "\n")
        header = dict(re.findall(r"^(【[^】]+】)(.+)$", readme.split("\n\n")[0], re.MULTILINE))
        self.assertEqual(list(header), ["【ソフト名】", "【バージョン】", "【動作環境】", "【種別】",
                                        "【配布元】"])
        self.assertEqual(header["【ソフト名】"], "ミレロン")
        self.assertEqual(header["【バージョン】"], VERSION)
        self.assertIn("MIT ライセンス", header["【種別】"])
        self.assertEqual(header["【配布元】"], release_address.homepage())
        headings = re.findall(r"^【[^】]+】$", readme, re.MULTILINE)
        self.assertEqual(headings, SECTIONS)
        sections = dict(zip(SECTIONS, re.split(r"^【[^】]+】$", readme, flags=re.MULTILINE)[1:]))
        for name in FILES:  # one line each, the name first
            self.assertRegex(sections["【ファイル構成】"], rf"(?m)^ +{re.escape(name)} +\S")
        self.assertIn("Mirelon.ini", sections["【アップデート】"])
        self.assertIn("レジストリ", sections["【アンインストール】"])
        self.assertIn("1 から", sections["【注意】"])
        self.assertIn("「?」", sections["【注意】"])
        with open(CHANGES, encoding="utf-8") as f:
            self.assertEqual(sections["【履歴】"].strip("\n"), f.read().strip("\n"))
        self.assertTrue(sections["【履歴】"].strip("\n").startswith(f"Ver.{VERSION} ("))

    def test_the_readme_names_what_the_manifest_supports_and_unblocks_as_the_help_does(self):
        readme = self.member("Readme.txt").decode("cp932").replace("\r\n", "\n")
        # Exactly the Windows versions the manifest declares, by the comment
        # beside each id ("10 and 11" is one id).
        with open(MANIFEST, encoding="utf-8") as f:
            comments = re.findall(r'<supportedOS Id="\{[^}]+\}"/><!-- (.+?) -->', f.read())
        declared = [name for comment in comments for name in comment.split(" and ")]
        self.assertIn("Vista", declared, "the manifest's supportedOS comments changed")
        line = re.search(r"^【動作環境】(.+)$", readme, re.MULTILINE).group(1)
        named = line.removeprefix("Windows ").split("（")[0].split("、")
        self.assertEqual(named, declared)
        for text in ("Mirelon.ini", "「許可する」", "「ブロックの解除」", "LICENSE.txt",
                     "THIRD-PARTY-NOTICES.txt", f"{FOLDER} フォルダ"):
            self.assertIn(text, readme)

    def test_the_version_is_the_same_everywhere(self):
        exe = self.member("Mirelon.exe")
        record_path = os.path.join(ENV.directory("release", "contents"), "Mirelon.exe")
        with open(record_path, "wb") as f:
            f.write(exe)
        out, code = wintool("version", windows_path(record_path))
        self.assertEqual(code, 0, out)
        record = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
        file_version = record["FileVersion"]
        self.assertEqual(record["fixed"], file_version)
        self.assertRegex(file_version, r"^" + re.escape(VERSION) + r"(\.0)*$")
        self.assertEqual(record["ProductVersion"], VERSION)
        self.assertEqual(record["LegalCopyright"], os.environ["MIRELON_COPYRIGHT"])
        self.assertIn(f'<assemblyIdentity type="win32" name="Mirelon" version="{file_version}"'
                      .encode(), exe, "the manifest's version")
        # The licence carries the record's copyright line; CP932 has no ©.
        license_text = self.member("LICENSE.txt").decode("cp932")
        self.assertIn(record["LegalCopyright"].replace("©", "(c)") + "\r\n", license_text)

        chm = os.path.join(ENV.directory("release", "contents"), "Mirelon.chm")
        with open(chm, "wb") as f:
            f.write(self.member("Mirelon.chm"))
        page = chm + ".settings.htm"
        if os.path.exists(page):
            os.remove(page)
        subprocess.run([os.environ["MIRELON_CHMLS"], "extract", chm, "/settings.htm", page],
                       capture_output=True, timeout=30)
        with open(page, "rb") as f:
            self.assertIn(f"ミレロン Version {VERSION}", f.read().decode("cp932"))


class Unpacked(unittest.TestCase):
    """This tree's zip, unpacked and run as a user would."""

    @classmethod
    def setUpClass(cls):
        size = int(os.environ["MIRELON_WORD_SIZE"])
        if size != 32:
            print(f"zip test: the steps under Wine run on a zip made from the {size}-bit build "
                  f"({os.path.basename(os.environ['MIRELON_ZIP'])}, made as the shipped one is); "
                  "the shipped 32-bit zip's contents are checked by ReleaseZip.Contents",
                  file=sys.stderr, flush=True)

    def setUp(self):
        self.programs = []
        gui.wait_window_gone(HELP, timeout=10)

    def tearDown(self):
        for program in self.programs:
            program.kill()

    def unpack(self, older=None):
        """A fresh folder with Japanese characters and a space in its path; the
        zip unpacked into it, over the files older names ({name: bytes} of an
        older unpacked copy) when given. The program's folder."""
        base = ENV.directory("release", "ダウンロード 済み")
        shutil.rmtree(base)
        app = os.path.join(base, FOLDER)
        for name, data in (older or {}).items():
            os.makedirs(app, exist_ok=True)
            with open(os.path.join(app, name), "wb") as f:
                f.write(data)
        with zipfile.ZipFile(os.environ["MIRELON_ZIP"]) as zf:
            zf.extractall(base)
            shipped = {name: zf.read(f"{FOLDER}/{name}") for name in FILES}
        found = sorted(os.path.relpath(os.path.join(d, f), base)
                       for d, _, files in os.walk(base) for f in files)
        self.assertEqual(found, sorted(os.path.join(FOLDER, f) for f in set(FILES) | set(older or {})))
        for name in FILES:
            with open(os.path.join(app, name), "rb") as f:
                self.assertEqual(f.read(), shipped[name], f"{name} was not replaced")
        return app

    def settings_texts(self, window):
        """The texts of the settings dialog, opened from window with Alt+S as a
        user opens it, and closed again."""
        gui.activate(window)
        gui.key("alt+s")
        dialog = gui.find_window(DIALOG)
        texts, _ = wintool("texts", "-", DIALOG)
        gui.activate(dialog)
        gui.key("alt+c")
        gui.wait_window_gone(DIALOG)
        return texts.splitlines()

    def test_from_a_japanese_folder_it_lists_opens_its_help_and_saves_beside_itself(self):
        app = self.unpack()
        exe = os.path.join(app, "Mirelon.exe")
        with open(exe, "rb") as f:
            self.assertEqual(pe_machine(f.read()), PE_MACHINE[int(os.environ["MIRELON_WORD_SIZE"])])
        ini = os.path.join(app, "Mirelon.ini")
        tree = ENV.directory("release", "ドロップ", "資料 フォルダ")
        with open(os.path.join(tree, "表紙.txt"), "wb"):
            pass
        started = time.time()
        program = gui.Program(ENV, windows_path(exe), rundir=ENV.directory("release", "run"),
                              cwd=app)
        self.programs.append(program)
        window = gui.find_window(TITLE, timeout=20)

        # The version page, as the user sees it.
        texts = self.settings_texts(window)
        self.assertIn(f"ミレロン Version {VERSION}", texts)
        self.assertIn(os.environ["MIRELON_COPYRIGHT"], texts)

        # A drop on the first start: the temporary folder and Notepad.
        done = subprocess.run(["/usr/bin/python3", DROP, "--onto", str(window), tree],
                              capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr.decode("utf-8", "replace"))
        notepad = "ミレロンfiles1.txt - メモ帳"
        gui.find_window(notepad, timeout=20)
        self.assertEqual(wintool("send", "-", notepad, WM_CLOSE, 0, 0)[1], 0)
        gui.wait_window_gone(notepad)

        # The help from the unpacked folder.
        before = help_viewers()
        gui.activate(window)
        gui.key("alt+h")
        gui.find_window(HELP, timeout=20)
        opened = " ".join(c for pid, c in help_viewers().items() if pid not in before)
        self.assertIn(windows_path(os.path.join(app, "Mirelon.chm")).lower(), opened.lower())

        self.assertFalse(os.path.exists(ini))
        gui.activate(window)
        gui.key("alt+F4")
        self.assertEqual(program.wait(), 0)
        gui.wait_window_gone(HELP)
        self.assertTrue(os.path.isfile(ini), "no Mirelon.ini beside the exe")

        folder = ini_value(ini, "Setting", "Folder")
        self.assertRegex(folder, r"^[A-Za-z]:\\")
        listing = os.path.join(os.environ["MIRELON_WINE_DIR"], "prefix", "dosdevices",
                               folder[:2].lower(), *folder[3:].split("\\"), "ミレロンfiles1.txt")
        self.assertGreaterEqual(os.path.getmtime(listing), started - 2, "an old listing file")
        with open(listing, "rb") as f:
            self.assertEqual(f.read(),
                             f"[{windows_path(tree)}]\r\n\r\n表紙.txt\r\n\r\n".encode("cp932"))

    def test_unpacked_over_an_older_copy_it_keeps_that_copys_settings(self):
        folder = ENV.directory("release", "保存先 フォルダ")
        settings = ("[Form]\r\nLeft=24\r\nTop=32\r\n[Setting]\r\n"
                    f"Folder={windows_path(folder)}\r\nEditor=\r\nCopyClip=1\r\n").encode("cp932")
        older = {name: b"an older " + name.encode() for name in FILES}
        older["Mirelon.ini"] = settings
        app = self.unpack(older)
        ini = os.path.join(app, "Mirelon.ini")
        with open(ini, "rb") as f:
            self.assertEqual(f.read(), settings, "unpacking touched Mirelon.ini")

        program = gui.Program(ENV, windows_path(os.path.join(app, "Mirelon.exe")),
                              rundir=ENV.directory("release", "run over"), cwd=app)
        self.programs.append(program)
        window = gui.find_window(TITLE, timeout=20)
        self.assertIn(f"ミレロン Version {VERSION}", self.settings_texts(window), "the new program")
        gui.activate(window)
        gui.key("alt+F4")
        self.assertEqual(program.wait(), 0)
        # The close writes every setting the program holds: had it not read
        # the older copy's, these would be the first start's defaults.
        self.assertEqual(ini_value(ini, "Setting", "Folder"), windows_path(folder))
        self.assertEqual(ini_value(ini, "Setting", "Editor"), "")
        self.assertEqual(ini_value(ini, "Setting", "CopyClip"), "1")


if __name__ == "__main__":
    unittest.main()
