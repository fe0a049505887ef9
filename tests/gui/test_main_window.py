"""Mirelon.exe itself under Wine, driven as a user drives it: real drops from
an X drag source, real keys, the settings file on close and at the end of the
session, a second start, the help, and the layout at 96 and 144 DPI.

Every case runs its own copy of the program (Mirelon.exe and Mirelon.chm) in
a fresh folder of the artifacts, so each has a Mirelon.ini of its own.

Run by ctest, one test per class; by hand (display and Wine server up) with
the environment that tests/gui/CMakeLists.txt gives it.
"""

import os
import shutil
import subprocess
import sys
import time
import unittest
from contextlib import contextmanager

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui  # noqa: E402
from gui import (Pixels, clipboard, contrast, help_viewers, read_bytes, rgb,  # noqa: E402,F401
                 set_clipboard, windows_path)
from mirelon import (CLASS, DIALOG, DROP, HELP, ROOT, SEPARATOR, TITLE,  # noqa: E402,F401
                     WM_CLOSE, WM_ENDSESSION, WM_QUERYENDSESSION, cp932, ini_value, listing)

# A DLL that is not a KnownDLL: Windows looks for it beside the program
# first, and Wine does too when told to prefer a native one.
PLANTED = "msimg32.dll"
WINDOWS_DLL_ORDER = {"MIRELON_WINEDLLOVERRIDES": "msimg32=n,b"}

ENV = None


def setUpModule():
    global ENV
    ENV = gui.Environment()
    for name in ("MIRELON_EXE", "MIRELON_WINTOOL_EXE", "MIRELON_ARGRECORD_EXE",
                 "MIRELON_PLANTED_DIR", "MIRELON_PLANTED_IMPORTER_EXE"):
        if not os.environ.get(name):
            raise RuntimeError(f"{name} is not set")
    # A run killed half-way must not leave the next at 144 DPI or unthemed.
    ENV.set_dpi(gui.DESIGN_DPI)
    ENV.set_visual_styles(True)


def wintool(*args):
    """Runs wintool.exe; its output (UTF-8) and exit code."""
    return gui.run_wintool(ENV, *args)


def main_window_rect():
    out, code = wintool("rect", CLASS, TITLE)
    if code != 0:
        raise AssertionError("no TMainForm window titled ミレロン")
    fields = dict(part.split("=") for part in out.split())
    window = gui.Rect(*(int(n) for n in fields["window"].split(",")))
    client = tuple(int(n) for n in fields["client"].split(","))
    return window, client


class MirelonCase(unittest.TestCase):
    """A fresh copy of the program per case, and its way in and out."""

    def setUp(self):
        self.dir = ENV.directory("main", self.id().split(".", 1)[1])
        shutil.rmtree(self.dir)
        self.app = ENV.directory("main", self.id().split(".", 1)[1], "app")
        exe = os.environ["MIRELON_EXE"]
        shutil.copy(exe, self.app)
        shutil.copy(os.path.join(os.path.dirname(exe), "Mirelon.chm"), self.app)
        self.ini = os.path.join(self.app, "Mirelon.ini")
        self.programs = []
        # A help viewer from an earlier case may still be on its way out.
        gui.wait_window_gone(HELP, timeout=10)

    def tearDown(self):
        for program in self.programs:
            program.kill()

    def write_ini(self, **values):
        """Mirelon.ini in code page 932, as a user might have written it."""
        form = {k: v for k, v in values.items() if k in ("Left", "Top")}
        setting = {k: v for k, v in values.items() if k not in form}
        lines = ["[Form]"] + [f"{k}={v}" for k, v in form.items()]
        lines += ["[Setting]"] + [f"{k}={v}" for k, v in setting.items()]
        with open(self.ini, "wb") as f:
            f.write(("\r\n".join(lines) + "\r\n").encode("cp932"))

    def photo_drop(self, **settings):
        """A folder of one picture to drop and an output folder for its
        listing, which the settings file names (no editor)."""
        photos = os.path.join(self.dir, "写真")
        os.makedirs(photos)
        open(os.path.join(photos, "旅行.jpg"), "w").close()
        out = os.path.join(self.dir, "out")
        os.makedirs(out)
        self.write_ini(Folder=windows_path(out), Editor="", **settings)
        return photos, out

    def program(self, exe, *args, name, environ=None, cwd=None):
        """Starts a Windows program that tearDown ends, with what it started."""
        program = gui.Program(ENV, exe, *args, rundir=os.path.join(self.dir, name), cwd=cwd,
                              environ=environ, folder=self.dir)
        self.programs.append(program)
        return program

    def start(self, cwd=None, name="run", environ=None):
        program = self.program(windows_path(os.path.join(self.app, "Mirelon.exe")), name=name,
                               environ=environ, cwd=cwd)

        def shown():
            if not program.running():
                raise AssertionError(f"Mirelon.exe ended with {program.wait()} before its window "
                                     f"showed; it printed: {program.errors()[-2000:]!r}")
            return (gui.find_windows(TITLE) or [None])[0]
        window = gui.wait_until(shown, 20, f"a window titled {TITLE!r}")
        return program, window

    def close(self, window):
        gui.activate(window)
        gui.key("alt+F4")

    def drop(self, window, *paths):
        done = subprocess.run(["/usr/bin/python3", DROP, "--onto", str(window), *paths],
                              capture_output=True, timeout=60)
        self.assertEqual(done.returncode, 0, done.stderr.decode("utf-8", "replace"))


class Drop(MirelonCase):
    def test_real_drops_give_exact_files_clipboard_and_editor(self):
        tree = ENV.directory("main", "Drop", "tree")
        # ソ and 表 end in the byte 0x5C in code page 932: a "\\" to anything
        # that reads the path byte by byte.
        for folder, name in (("表示", "画面.txt"), ("ソフト", "設定.ini")):
            os.makedirs(os.path.join(tree, folder), exist_ok=True)
            open(os.path.join(tree, folder, name), "w").close()
        loose = os.path.join(tree, "ばら.txt")
        open(loose, "w").close()
        out = ENV.directory("main", "Drop", "out")
        records = ENV.directory("main", "Drop", "records")
        editor = os.path.join(self.app, "エディタ.exe")
        shutil.copy(os.environ["MIRELON_ARGRECORD_EXE"], editor)
        os.environ["MIRELON_ARGRECORD_DIR"] = windows_path(records)
        self.write_ini(Folder=windows_path(out), Editor=windows_path(editor), CopyClip=1)
        set_clipboard("元の内容")

        program, window = self.start()
        time.sleep(gui.SETTLE)
        self.drop(window, os.path.join(tree, "表示"), os.path.join(tree, "ソフト"), loose)
        self.drop(window, loose)  # a second drop right after the first

        first = os.path.join(out, "ミレロンfiles1.txt")
        second = os.path.join(out, "ミレロンfiles2.txt")
        text = listing(f"[{windows_path(os.path.join(tree, '表示'))}]", "", "画面.txt", "",
                       SEPARATOR, "", f"[{windows_path(os.path.join(tree, 'ソフト'))}]", "",
                       "設定.ini", "", SEPARATOR, "", f"[{windows_path(tree)}]", "", "ばら.txt")
        only_loose = listing(f"[{windows_path(tree)}]", "", "ばら.txt")
        # Each result is waited for: the program may still be writing the
        # file, copying and starting the editor when the file appears.
        gui.wait_for_value(lambda: read_bytes(first), cp932(text), 20, "the first listing file")
        gui.wait_for_value(lambda: read_bytes(second), cp932(only_loose), 20,
                           "the second listing file")
        # The clipboard holds the last listing (X shows its CR LF as LF).
        gui.wait_for_value(clipboard, only_loose, 10, "the clipboard")
        # The editor was started on each file, quoted; the record is the last one's.
        record = os.path.join(records, "エディタ.exe.cmdline")
        gui.wait_for_value(lambda: (read_bytes(record) or b"").decode("utf-16-le"),
                           f'"{windows_path(editor)}" "{windows_path(second)}"', 10,
                           "the editor's record")
        self.close(window)
        self.assertEqual(program.wait(), 0)


class Keys(MirelonCase):
    def test_alt_s_shift_alt_s_and_ctrl_alt_s_open_the_settings_plain_s_does_not(self):
        # Ctrl+Alt+S arrives with Alt reported in its key message, as Alt+S.
        program, window = self.start()
        for keys, opens in (("alt+s", True), ("shift+alt+s", True), ("ctrl+alt+s", True),
                            ("s", False)):
            with self.subTest(keys=keys):
                gui.activate(window)
                gui.key(keys)
                if opens:
                    dialog = gui.find_window(DIALOG)
                    gui.activate(dialog)
                    gui.key("alt+c")
                    gui.wait_window_gone(DIALOG)
                else:
                    time.sleep(gui.QUIET)
                    self.assertEqual(gui.find_windows(DIALOG), [])
        self.close(window)
        self.assertEqual(program.wait(), 0)

    def test_alt_h_opens_the_programs_own_help_once_and_close_closes_it(self):
        # A different Mirelon.chm in the current folder must not be the one opened.
        planted = ENV.directory("main", "Keys", "planted")
        with open(os.path.join(planted, "Mirelon.chm"), "wb") as f:
            f.write(b"ITSF not the program's help")
        program, window = self.start(cwd=planted)
        before = help_viewers()
        gui.activate(window)
        gui.key("alt+h")
        help_window = gui.find_window(HELP, timeout=20)
        opened = " ".join(command for pid, command in help_viewers().items() if pid not in before)
        self.assertIn(self.app.replace("/", "\\").lower(), opened.lower())
        self.assertNotIn(planted.replace("/", "\\").lower(), opened.lower())

        gui.activate(window)
        gui.key("alt+h")  # the help is open: nothing happens
        time.sleep(gui.QUIET * 2)
        self.assertEqual(gui.find_windows(HELP), [help_window])

        self.close(window)
        self.assertEqual(program.wait(), 0)
        gui.wait_window_gone(HELP)


class TabKeys(MirelonCase):
    """Tab and Shift+Tab move the focus between the labels, the focused one
    framed (photographed at 96 and 144 DPI); Enter and Space press it, and the
    focus is back on it when the dialog closes."""

    SETTING, HELP_LABEL = "設定(&S)", "ヘルプ(&H)"

    def focus(self):
        return wintool("focus", CLASS, TITLE)[0].strip()

    def test_tab_shows_the_focus_on_the_labels(self):
        for dpi in (96, 144):
            with self.subTest(dpi=dpi), ENV.dpi(dpi):
                program, window = self.start(name=f"dpi{dpi}")
                gui.park_pointer()
                gui.activate(window)
                self.assertEqual(self.focus(), TITLE, "the window itself until Tab")
                gui.key("Tab")
                self.assertEqual(self.focus(), self.SETTING)
                gui.screenshot(window, ENV.artifact("screenshots", f"main_focus_{dpi}.png"))
                gui.key("Tab")
                self.assertEqual(self.focus(), self.HELP_LABEL)
                gui.key("shift+Tab")
                self.assertEqual(self.focus(), self.SETTING)
                self.close(window)
                self.assertEqual(program.wait(), 0)

    def test_enter_and_space_press_the_focused_label(self):
        program, window = self.start()
        gui.activate(window)
        for keys in (["Tab", "Return"], ["space"]):
            with self.subTest(keys=keys):
                gui.key(*keys)
                dialog = gui.find_window(DIALOG)
                gui.activate(dialog)
                gui.key("alt+c")
                gui.wait_window_gone(DIALOG)
                gui.activate(window)
                self.assertEqual(self.focus(), self.SETTING)
        gui.key("Tab", "Return")
        gui.find_window(HELP, timeout=20)
        self.close(window)
        self.assertEqual(program.wait(), 0)
        gui.wait_window_gone(HELP)


class SettingsFile(MirelonCase):
    def test_close_saves_and_the_next_start_opens_at_the_saved_place(self):
        out = ENV.directory("main", "SettingsFile", "out")
        self.write_ini(Left=200, Top=150, Folder=windows_path(out), Editor="", CopyClip=0)
        program, window = self.start()
        rect, _ = main_window_rect()
        self.assertEqual((rect.left, rect.top), (200, 150))
        self.close(window)
        self.assertEqual(program.wait(), 0)
        self.assertEqual(ini_value(self.ini, "Form", "Left"), "200")
        self.assertEqual(ini_value(self.ini, "Setting", "Folder"), windows_path(out))
        self.assertEqual(ini_value(self.ini, "Setting", "Editor"), "")

    def test_the_end_of_the_session_saves_too(self):
        program, window = self.start()
        self.assertFalse(os.path.exists(self.ini))
        self.assertEqual(wintool("send", CLASS, TITLE, WM_QUERYENDSESSION, 0, 0)[0].strip(),
                         "result=1")
        wintool("send", CLASS, TITLE, WM_ENDSESSION, 1, 0)
        self.assertEqual(ini_value(self.ini, "Form", "Left"), "0")
        self.assertEqual(ini_value(self.ini, "Setting", "Editor"), "notepad.exe")

    def test_a_settings_file_that_refuses_writes_keeps_the_window_open(self):
        program, window = self.start()
        os.mkdir(self.ini)
        self.close(window)
        box = gui.wait_until(lambda: [w for w in gui.find_windows(TITLE) if w != window], 10,
                             "the error box")[0]
        texts, _ = wintool("texts", "#32770", TITLE)
        self.assertIn(windows_path(self.ini) + " に書き込めません.", texts)
        gui.activate(box)
        gui.key("Return")
        program.assert_stays_open()
        self.assertEqual(gui.find_windows(TITLE), [window])

        os.rmdir(self.ini)
        self.close(window)
        self.assertEqual(program.wait(), 0)
        self.assertEqual(ini_value(self.ini, "Form", "Top"), "0")


class SecondStart(MirelonCase):
    def test_a_second_start_ends_with_255_and_brings_the_first_forward(self):
        program, window = self.start()
        gui.activate(window)
        gui.key("alt+h")  # something else takes the focus
        help_window = gui.find_window(HELP, timeout=20)
        gui.activate(help_window)
        self.assertEqual(wintool("foreground", "-", "-")[0].strip(), HELP)

        second = self.program(windows_path(os.path.join(self.app, "Mirelon.exe")), name="second")
        self.assertEqual(second.wait(20), 255)
        # The foreground as Windows has it; the window manager may keep the
        # X focus where it was (it prevents focus stealing).
        gui.wait_until(lambda: wintool("foreground", "-", "-")[0].strip() == TITLE, 5,
                       "the first window in the foreground")
        self.assertTrue(program.running())
        self.assertEqual(gui.find_windows(TITLE), [window])
        self.close(window)
        self.assertEqual(program.wait(), 0)
        gui.wait_window_gone(HELP)


class StartShow(MirelonCase):
    def test_started_maximised_or_minimised_as_a_shortcut_asks(self):
        exe = windows_path(os.path.join(self.app, "Mirelon.exe"))
        for show, state in ((3, "iconic=0 zoomed=1 visible=1"),    # SW_SHOWMAXIMIZED
                            (7, "iconic=1 zoomed=0 visible=1"),    # SW_SHOWMINNOACTIVE
                            (1, "iconic=0 zoomed=0 visible=1")):   # SW_SHOWNORMAL
            with self.subTest(show=show):
                # The copy that wintool starts is ended after each case,
                # whatever happened: left running, it would hold the mutex
                # for every later case.
                starter = self.program(os.environ["MIRELON_WINTOOL_EXE"], "start", str(show), exe,
                                       name=f"show{show}")
                try:
                    self.assertEqual(starter.wait(30), 0)
                    gui.wait_until(lambda: wintool("state", CLASS, TITLE)[1] == 0, 20,
                                   "the main window")
                    gui.wait_until(lambda: "visible=1" in wintool("state", CLASS, TITLE)[0], 10,
                                   "the main window shown")
                    self.assertEqual(wintool("state", CLASS, TITLE)[0].strip(), state)
                    self.assertEqual(wintool("send", CLASS, TITLE, WM_CLOSE, 0, 0)[1], 0)
                    gui.wait_until(lambda: wintool("state", CLASS, TITLE)[1] == 1, 20,
                                   "the program to end")
                finally:
                    starter.kill()


class PlantedDlls(MirelonCase):
    """An msimg32.dll beside the program, as a downloads folder may hold one,
    with Windows' search order: its code never runs.

    Not uxtheme.dll: under Wine a planted one is loaded whatever the program
    does, by Wine's own user32 as the process starts and by its comctl32's
    delay-loads, which search the program's folder first. For the same
    reason visual styles are off here: Wine's uxtheme delay-loads msimg32
    from the program's folder to draw a themed tab control, where Windows
    honours the program's SetDefaultDllDirectories. The import tables are
    checked by tests/image."""

    def plant(self, folder):
        shutil.copy(os.path.join(os.environ["MIRELON_PLANTED_DIR"], PLANTED), folder)

    def loaded_by(self, folder):
        """The programs that loaded the DLL planted in folder, one a line."""
        # The marker is named as the loader spelled the DLL (MSIMG32.DLL, say).
        return [line for entry in os.listdir(folder) if entry.lower() == PLANTED + ".loaded"
                for line in read_bytes(os.path.join(folder, entry)).decode(
                    "utf-8", "replace").splitlines()]

    @contextmanager
    def none_loaded(self, step):
        """Checks after step, also when it failed (a planted function called
        ends the program), that the planted DLL was not loaded."""
        try:
            yield
        finally:
            loaded_by = self.loaded_by(self.app)
            if loaded_by:
                self.fail(f"the {PLANTED} beside Mirelon.exe was loaded during {step}, "
                          f"by {loaded_by}")

    def test_a_program_that_imports_it_loads_the_planted_one(self):
        # Without this, a failure to plant or to set the order would pass
        # the test below.
        control = os.path.join(self.dir, "control")
        os.makedirs(control)
        shutil.copy(os.environ["MIRELON_PLANTED_IMPORTER_EXE"], control)
        self.plant(control)
        importer = self.program(windows_path(os.path.join(control, "planted_importer.exe")),
                                name="importer", environ=WINDOWS_DLL_ORDER)
        self.assertEqual(importer.wait(20), 0)
        self.assertEqual(self.loaded_by(control),
                         [windows_path(os.path.join(control, "planted_importer.exe"))])

    def test_start_drop_settings_help_and_close_load_none(self):
        photos, out = self.photo_drop(CopyClip=1)
        self.plant(self.app)

        with ENV.visual_styles_off():
            with self.none_loaded("the start"):
                program, window = self.start(environ=WINDOWS_DLL_ORDER)
                time.sleep(gui.SETTLE)  # painted
            with self.none_loaded("a drop"):
                self.drop(window, photos)
                gui.wait_until(lambda: os.path.exists(os.path.join(out, "ミレロンfiles1.txt")),
                               20, "the listing file")
            with self.none_loaded("the settings dialog"):
                gui.activate(window)
                gui.key("alt+s")
                dialog = gui.find_window(DIALOG)
                gui.activate(dialog)
                gui.key("alt+c")
                gui.wait_window_gone(DIALOG)
            with self.none_loaded("the help"):
                gui.activate(window)
                gui.key("alt+h")
                gui.find_window(HELP, timeout=20)
            with self.none_loaded("the close"):
                self.close(window)
                self.assertEqual(program.wait(), 0)
                gui.wait_window_gone(HELP)


class LateDlls(MirelonCase):
    """shell32, with the shlwapi and shcore it brings, is bound on first use
    (src/win32/system_functions.h): the start to the window's first paint
    needs none of it, and loading it there cost the start about 8 ms."""

    def mapped(self, program, name):
        """Whether the program's Linux process has a file of that name mapped,
        as it has every DLL it loaded."""
        with open(f"/proc/{program.pid}/maps", encoding="utf-8", errors="replace") as f:
            return any(os.path.basename(line.split()[-1]).lower() == name
                       for line in f if len(line.split()) >= 6)

    def test_the_start_loads_no_shell32_the_first_drop_does(self):
        photos, out = self.photo_drop(CopyClip=0)
        program, window = self.start()
        time.sleep(gui.SETTLE)  # painted
        self.assertFalse(self.mapped(program, "shell32.dll"), "shell32.dll loaded by the start")
        # The same look sees it once a drop has needed it.
        self.drop(window, photos)
        gui.wait_until(lambda: os.path.exists(os.path.join(out, "ミレロンfiles1.txt")), 20,
                       "the listing file")
        self.assertTrue(self.mapped(program, "shell32.dll"), "shell32.dll not seen after a drop")
        self.close(window)
        self.assertEqual(program.wait(), 0)


class Clicks(MirelonCase):
    # The labels' centres in the 96-DPI client area: Lsetting at 132,4 and
    # Lhelp at 132,20, each 13 high.
    SETTING = (150, 10)
    HELP_LABEL = (150, 26)

    def press_and_release(self, window, at, release_at):
        gui.xdotool("mousemove", "--window", window, *at)
        time.sleep(gui.SETTLE)
        gui.xdotool("mousedown", 1)
        time.sleep(gui.SETTLE)
        gui.xdotool("mousemove", "--window", window, *release_at)
        time.sleep(gui.SETTLE)
        gui.xdotool("mouseup", 1)
        time.sleep(gui.SETTLE)

    def test_a_click_opens_a_press_slid_off_the_label_does_nothing(self):
        program, window = self.start()
        gui.activate(window)
        self.press_and_release(window, self.SETTING, (40, 50))
        time.sleep(gui.QUIET)
        self.assertEqual(gui.find_windows(DIALOG), [])

        gui.click(window, *self.SETTING)
        dialog = gui.find_window(DIALOG)
        gui.activate(dialog)
        gui.key("alt+c")
        gui.wait_window_gone(DIALOG)

        gui.activate(window)
        gui.click(window, *self.HELP_LABEL)
        gui.find_window(HELP, timeout=20)
        self.close(window)
        self.assertEqual(program.wait(), 0)
        gui.wait_window_gone(HELP)


class Dpi(MirelonCase):
    def test_client_area_follows_the_layout_rule(self):
        # The 96-DPI font height -11 becomes -14 at 120 DPI and -17 at 144,
        # whose text heights are 17 and 21: 180 x 65 scaled by those over 13,
        # each edge rounded.
        for dpi, client in ((96, (180, 65)), (120, (235, 85)), (144, (291, 105))):
            with self.subTest(dpi=dpi), ENV.dpi(dpi):
                program, window = self.start(name=f"dpi{dpi}")
                time.sleep(gui.SETTLE)
                self.assertEqual(main_window_rect()[1], client)
                gui.screenshot(window, ENV.artifact("screenshots", f"main_{dpi}.png"))
                self.close(window)
                self.assertEqual(program.wait(), 0)


# The system's colours as a program reads them at its start. A dark
# high-contrast scheme: white text on black (Wine ignores the high-contrast
# switch itself, so only the colours can be tried from outside).
COLOURS_KEY = r"HKCU\Control Panel\Colors"
DEFAULT_COLOURS = {"Window": "255 255 255", "WindowText": "0 0 0", "ButtonFace": "245 245 245",
                   "ButtonText": "0 0 0", "GrayText": "166 166 166"}
DARK_COLOURS = {"Window": "0 0 0", "WindowText": "255 255 255", "ButtonFace": "0 0 0",
                "ButtonText": "255 255 255", "GrayText": "63 242 63"}
# Colours a Wine program set with SetSysColors (the window tests do) are kept
# here until the server ends, and are read in place of the registry's.
SET_COLOURS_KEY = r"HKCU\Software\Wine\Temporary System Parameters\Control Panel\Colors"
PICTURE = os.path.join(ROOT, "src", "ui", "pictures", "background.png")
PICTURE_WHITE = (255, 255, 255)  # all of the picture right of its tray, under the labels


def labels():
    """The main window's labels: {text: (left, top, right, bottom)} in its client area."""
    out, code = wintool("children", CLASS, TITLE)
    if code != 0:
        raise AssertionError("no TMainForm window titled ミレロン")
    found = {}
    for line in out.splitlines():
        rect, _, text = line.partition(" ")
        left, top, width, height = (int(n) for n in rect.split(","))
        found[text] = (left, top, left + width, top + height)
    return found


class Contrast(MirelonCase):
    """The labels stand out in any colour scheme: in a dark one the picture
    goes, in the default one it stays, under black text."""

    @contextmanager
    def colours(self, scheme):
        """Programs started inside read scheme; the defaults again afterwards."""
        try:
            ENV.run_quietly("reg", "delete", SET_COLOURS_KEY, "/f")
        except RuntimeError:
            pass  # none set by a program: the registry's are read
        try:
            for name, value in scheme.items():
                ENV.run_quietly("reg", "add", COLOURS_KEY, "/v", name, "/d", value, "/f")
            yield
        finally:
            for name, value in DEFAULT_COLOURS.items():
                ENV.run_quietly("reg", "add", COLOURS_KEY, "/v", name, "/d", value, "/f")

    def look(self, name):
        """Starts the program and photographs it (kept as name, framed);
        its client area's pixels and its labels."""
        program, window = self.start(name=name)
        time.sleep(gui.SETTLE)
        gui.screenshot(window, ENV.artifact("screenshots", f"{name}.png"))
        pixels = Pixels(gui.screenshot(window, os.path.join(self.dir, f"{name}_client.png"),
                                       frame=False))
        found = labels()
        self.assertEqual(sorted(found), ["ヘルプ(&H)", "設定(&S)"])
        self.close(window)
        self.assertEqual(program.wait(), 0)
        return pixels, found

    def assert_reads(self, pixels, rect, text, background):
        """In rect: mostly background, some text, the two far enough apart."""
        counts = pixels.colours(*rect)
        self.assertEqual(max(counts, key=counts.get), background, counts)
        self.assertIn(text, counts, "no pixel of the text colour")
        self.assertGreaterEqual(contrast(text, background), 4.5)

    def test_dark_scheme_shows_the_labels_on_the_plain_face(self):
        text, face = rgb(DARK_COLOURS["WindowText"]), rgb(DARK_COLOURS["ButtonFace"])
        for dpi in (96, 144):
            with self.subTest(dpi=dpi), ENV.dpi(dpi), self.colours(DARK_COLOURS):
                pixels, found = self.look(f"main_dark_{dpi}")
                for rect in found.values():
                    self.assert_reads(pixels, rect, text, face)
                stray = {pixels.at(x, y) for x, y in pixels.outside(found.values())} - {face}
                self.assertEqual(stray, set(), "nothing of the picture")

    def test_default_scheme_keeps_the_picture_under_black_labels(self):
        with self.colours(DEFAULT_COLOURS):
            pixels, found = self.look("main_default_96")
        for rect in found.values():
            self.assert_reads(pixels, rect, rgb(DEFAULT_COLOURS["WindowText"]), PICTURE_WHITE)
        picture = Pixels(PICTURE)
        differ = [(x, y) for x, y in pixels.outside(found.values())
                  if pixels.at(x, y) != picture.at(x, y)]
        self.assertEqual(differ[:10], [], "the picture, pixel for pixel")

if __name__ == "__main__":
    unittest.main()
