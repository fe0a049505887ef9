"""Mirelon.exe's ways in besides a drag, under Wine, as a user meets them:
paths on the command line (Send To, a drop on the program's icon), a second
start that hands its paths to the copy that runs (also one that is late,
busy, ending or unreachable: firstcopy.exe plays it), and Ctrl+V of files
copied as Explorer copies them (clipdrop.exe puts them on the clipboard).

Built on test_main_window.py's cases: a fresh copy of the program per case.
Run by ctest, one test per class; by hand with the environment that
tests/gui/CMakeLists.txt gives it.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.dont_write_bytecode = True  # no __pycache__ in the sources for the import below
import gui  # noqa: E402
import test_main_window as main  # noqa: E402
from gui import windows_path  # noqa: E402
from mirelon import CLASS, DIALOG, HELP, SEPARATOR, TITLE, WM_CLOSE, cp932, listing  # noqa: E402
from test_main_window import wintool  # noqa: E402

NAME = "ミレロンfiles{}.txt"
WM_SYSCOMMAND, SC_MINIMIZE = 0x112, 0xF020
BOX = "#32770"


def setUpModule():
    main.setUpModule()
    for name in ("MIRELON_CLIPDROP_EXE", "MIRELON_FIRSTCOPY_EXE"):
        if not os.environ.get(name):
            raise RuntimeError(f"{name} is not set")


def clipdrop(*args):
    """Runs clipdrop.exe; its output lines and exit code. Its output goes to a
    file, not a pipe: the clipboard's window may start Wine's desktop
    process, which would inherit a pipe and hold it open."""
    with tempfile.TemporaryFile() as out:
        done = subprocess.run(main.ENV.command(os.environ["MIRELON_CLIPDROP_EXE"], *args),
                              stdin=subprocess.DEVNULL, stdout=out,
                              stderr=subprocess.DEVNULL, timeout=30)
        out.seek(0)
        text = out.read().decode("utf-8", "replace").replace("\r\n", "\n")
    return text.splitlines(), done.returncode


def read(path):
    with open(path, "rb") as f:
        return f.read()


class WaysInCase(main.MirelonCase):
    """A tree to list (two folders whose names end in the byte 0x5C in code
    page 932, and a loose file), an output folder, and starts with paths."""

    def setUp(self):
        super().setUp()
        self.tree = os.path.join(self.dir, "tree")
        for folder, name in (("表示", "画面.txt"), ("ソフト", "設定.ini")):
            os.makedirs(os.path.join(self.tree, folder))
            open(os.path.join(self.tree, folder, name), "w").close()
        open(os.path.join(self.tree, "ばら.txt"), "w").close()
        self.out = os.path.join(self.dir, "out")
        os.makedirs(self.out)

    def set_clipboard_text(self, text):
        """text on the clipboard from an X program, as another program's copy.
        xclip stays in the foreground, its streams away from the test's
        (which ctest reads until every holder has closed them), and is ended
        with the case."""
        xclip = subprocess.Popen(["xclip", "-quiet", "-selection", "clipboard", "-i"],
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                 stderr=subprocess.DEVNULL)
        xclip.stdin.write(text.encode("utf-8"))
        xclip.stdin.close()
        self.addCleanup(lambda: (xclip.kill(), xclip.wait(10)))
        gui.wait_until(lambda: main.clipboard() == text, 10, "the text on the clipboard")

    def item(self, name):
        return os.path.join(self.tree, name)

    def listing_of(self, *names):
        """The listing of these items of the tree as one drop: each folder's
        block ends in a blank line; the loose files come last, sorted."""
        lines = []
        for name in names:
            if os.path.isdir(self.item(name)):
                if lines:
                    lines += [SEPARATOR, ""]
                lines += [f"[{windows_path(self.item(name))}]", ""]
                lines += sorted(os.listdir(self.item(name))) + [""]
        loose = sorted(name for name in names if not os.path.isdir(self.item(name)))
        if loose:
            if lines:
                lines += [SEPARATOR, ""]
            lines += [f"[{windows_path(self.tree)}]", ""] + loose
        return cp932(listing(*lines))

    def output(self, number):
        return os.path.join(self.out, NAME.format(number))

    def assert_listing(self, number, expected, timeout=20):
        path = self.output(number)
        gui.wait_until(lambda: os.path.isfile(path), timeout, f"listing {number}")
        try:  # written in one go, but perhaps not yet when first seen
            gui.wait_until(lambda: read(path) == expected, 5, f"listing {number} complete")
        except gui.GuiTimeout:
            pass
        self.assertEqual(read(path), expected)

    def start_with(self, *paths, name="run"):
        """The first copy, started with paths; its main window (not an error box
        of the same title)."""
        program = self.program(windows_path(os.path.join(self.app, "Mirelon.exe")),
                               *map(windows_path, paths), name=name)
        window = gui.wait_until(lambda: self.main_window(), 20, "the main window")
        return program, window

    def main_window(self):
        # Its client area is 180 x 65 at 96 DPI; the error box is larger.
        for window in gui.find_windows(TITLE):
            r = gui.geometry(window)
            if (r.width, r.height) == (180, 65):
                return window
        return None

    def second_start(self, *paths, name="second", cwd=None):
        return self.program(windows_path(os.path.join(self.app, "Mirelon.exe")),
                            *map(windows_path, paths), name=name, cwd=cwd)


class CommandLine(WaysInCase):
    def test_a_start_with_paths_lists_them_as_a_drag_of_the_same_items_does(self):
        records = os.path.join(self.dir, "records")
        os.makedirs(records)
        editor = os.path.join(self.app, "エディタ.exe")
        shutil.copy(os.environ["MIRELON_ARGRECORD_EXE"], editor)
        os.environ["MIRELON_ARGRECORD_DIR"] = windows_path(records)
        self.write_ini(Folder=windows_path(self.out), Editor=windows_path(editor), CopyClip=1)
        self.set_clipboard_text("元の内容")
        items = ("表示", "ソフト", "ばら.txt")
        expected = self.listing_of(*items)

        program, window = self.start_with(*map(self.item, items))
        self.assert_listing(1, expected)
        record = os.path.join(records, "エディタ.exe.cmdline")

        def editor_on(number):
            return lambda: (os.path.exists(record) and
                            read(record).decode("utf-16-le").endswith(f'"{windows_path(self.output(number))}"'))

        gui.wait_until(editor_on(1), 10, "the editor on listing 1")
        self.assertEqual(main.clipboard(), expected.decode("cp932").replace("\r\n", "\n"))

        # A real drag of the same items, in the same order: the same bytes.
        self.drop(window, *map(self.item, items))
        self.assert_listing(2, expected)
        gui.wait_until(editor_on(2), 10, "the editor on listing 2")
        self.close(window)
        self.assertEqual(program.wait(), 0)


class SecondStartHandover(WaysInCase):
    def setUp(self):
        super().setUp()
        self.write_ini(Folder=windows_path(self.out), Editor="", CopyClip=0)

    def test_hands_its_folder_to_the_first_ends_with_255_and_brings_the_first_forward(self):
        program, window = self.start_with(self.item("ばら.txt"))
        self.assert_listing(1, self.listing_of("ばら.txt"))
        gui.activate(window)
        gui.key("alt+h")  # something else takes the focus
        gui.activate(gui.find_window(HELP, timeout=20))
        self.assertEqual(wintool("foreground", "-", "-")[0].strip(), HELP)

        second = self.second_start(self.item("表示"))
        self.assertEqual(second.wait(20), 255)
        self.assert_listing(2, self.listing_of("表示"))
        gui.wait_until(lambda: wintool("foreground", "-", "-")[0].strip() == TITLE, 5,
                       "the first window in the foreground")
        self.assertEqual(gui.find_windows(TITLE), [window])
        self.close(window)
        self.assertEqual(program.wait(), 0)
        gui.wait_window_gone(HELP)

    def test_while_the_first_shows_an_error_box_the_second_ends_and_its_listing_follows(self):
        # Listing 1 cannot be created: the first copy's own paths end in the box.
        blocker = self.output(1)
        os.mkdir(blocker)
        program, window = self.start_with(self.item("ばら.txt"))
        box = gui.wait_until(lambda: [w for w in gui.find_windows(TITLE) if w != window], 20,
                             "the error box")[0]
        texts, _ = wintool("texts", "#32770", TITLE)
        self.assertIn(f'ファイル "{windows_path(blocker)}" を作成できません', texts)

        second = self.second_start(self.item("表示"))
        self.assertEqual(second.wait(20), 255)
        # Listed behind the box, the paths would meet the blocker too and
        # raise a second box.
        time.sleep(gui.QUIET)
        self.assertEqual(sorted(gui.find_windows(TITLE)), sorted([window, box]),
                         "the window and the one box, nothing listed behind it")

        os.rmdir(blocker)
        gui.activate(box)
        gui.key("Return")
        self.assert_listing(1, self.listing_of("表示"))
        self.assertEqual(gui.find_windows(TITLE), [window])
        self.close(window)
        self.assertEqual(program.wait(), 0)

    def test_restores_the_first_when_minimised_and_brings_its_dialog_to_the_front(self):
        program, window = self.start_with()
        self.assertEqual(wintool("send", CLASS, TITLE, WM_SYSCOMMAND, SC_MINIMIZE, 0)[1], 0)
        gui.wait_until(lambda: "iconic=1" in wintool("state", CLASS, TITLE)[0], 10, "minimised")
        self.assertEqual(self.second_start(self.item("ばら.txt"), name="second1").wait(20), 255)
        gui.wait_until(lambda: "iconic=0" in wintool("state", CLASS, TITLE)[0], 10, "restored")
        self.assert_listing(1, self.listing_of("ばら.txt"))

        gui.activate(window)
        gui.key("alt+s")
        gui.find_window(DIALOG)
        # Another program, not one of Wine's, takes the focus.
        other = subprocess.Popen(["xmessage", "-title", "other", "other"],
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (other.kill(), other.wait(10)))
        gui.activate(gui.find_window("other"))
        gui.wait_until(lambda: wintool("foreground", "-", "-")[0].strip() != DIALOG, 10,
                       "the dialog in the background")
        self.assertEqual(self.second_start(name="second2").wait(20), 255)
        gui.wait_until(lambda: wintool("foreground", "-", "-")[0].strip() == DIALOG, 5,
                       "the dialog in the foreground")
        other.kill()
        gui.activate(gui.find_window(DIALOG))
        gui.key("alt+c")
        gui.wait_window_gone(DIALOG)
        self.close(window)
        self.assertEqual(program.wait(), 0)

    def test_while_the_settings_dialog_is_open_the_paths_wait_for_it_to_close(self):
        # The dialog's OK moves the output to another folder: a listing made
        # while it was open would land in the first one.
        moved = os.path.join(self.dir, "moved")
        os.makedirs(moved)
        program, window = self.start_with()
        gui.activate(window)
        gui.key("alt+s")
        dialog = gui.find_window(DIALOG)
        second = self.second_start(self.item("ソフト"), self.item("ばら.txt"))
        self.assertEqual(second.wait(20), 255)

        gui.activate(dialog)
        gui.key("Tab", "Tab")  # from the tab strip to the output folder, its text selected
        gui.type_text(windows_path(moved))
        gui.key("alt+o")
        gui.wait_window_gone(DIALOG)
        self.out = moved
        self.assert_listing(1, self.listing_of("ソフト", "ばら.txt"))
        self.close(window)
        self.assertEqual(program.wait(), 0)
        self.assertEqual(os.listdir(os.path.join(self.dir, "out")), [])


def handed(record):
    """The lists handed to firstcopy.exe, in order, each a list of paths."""
    lists = []
    with open(record, encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line == "list":
                lists.append([])
            else:
                lists[-1].append(line)
    return lists


class HandoverReach(WaysInCase):
    """A second start meets a first copy that is not simply waiting: its
    window not made yet, busy, gone, or refusing. None of them loses the
    paths without a word."""

    def setUp(self):
        super().setUp()
        self.write_ini(Folder=windows_path(self.out), Editor="", CopyClip=0)
        self.items = [self.item("表示"), self.item("ばら.txt")]

    def first_copy(self, late, busy=0, answer="take", life=60000, name="firstcopy"):
        """firstcopy.exe with the program's mutex held; it and the file that
        records what it is handed."""
        record = os.path.join(self.dir, name + ".txt")
        first = self.program(os.environ["MIRELON_FIRSTCOPY_EXE"], windows_path(record), str(late),
                             str(busy), answer, str(life), name=name)
        gui.wait_until(lambda: os.path.exists(record), 20, "the mutex held")
        if late == 0:
            gui.wait_until(lambda: wintool("state", CLASS, TITLE)[1] == 0, 20, "its window")
        return first, record

    def end(self, first):
        self.assertEqual(wintool("send", CLASS, TITLE, WM_CLOSE, 0, 0)[1], 0)
        self.assertEqual(first.wait(20), 0)

    def test_a_first_copy_late_with_its_window_or_busy_gets_the_paths(self):
        for what, late, busy in (("its window made 1.5 s late", 1500, 0),
                                 ("its window busy for 4 s", 0, 4000)):
            with self.subTest(what):
                first, record = self.first_copy(late, busy, name=f"first{late}")
                with first:  # ended whatever happens: it holds the mutex
                    second = self.second_start(*self.items, name=f"second{late}")
                    self.assertEqual(second.wait(30), 255)
                    self.assertEqual(handed(record), [list(map(windows_path, self.items))])
                    self.end(first)

    def test_a_second_start_that_outlives_a_first_copy_without_a_window_lists_itself(self):
        # As when the first copy has destroyed its window and not yet ended.
        first, _ = self.first_copy(-1, life=1500)
        second = self.second_start(*self.items)
        self.assertEqual(first.wait(20), 0)
        window = gui.wait_until(lambda: self.main_window(), 20, "the second's own window")
        self.assert_listing(1, self.listing_of("表示", "ばら.txt"))
        self.close(window)
        self.assertEqual(second.wait(), 0)

    def test_a_list_too_long_for_one_message_is_listed_as_one_drop(self):
        # Relative names, made full against the current folder: about 190
        # characters each, over 180 KB in all: three messages.
        folder = os.path.join(self.dir, "長い名前のフォルダ" + "x" * 60)
        os.makedirs(folder)
        names = [f"ファイル{i:03}.txt" for i in range(500)]
        for name in names:
            open(os.path.join(folder, name), "w").close()
        self.assertGreater(len(windows_path(folder)) * len(names) * 2, 2 * 65536)
        program, window = self.start_with()
        second = self.program(windows_path(os.path.join(self.app, "Mirelon.exe")), *names,
                              name="second", cwd=folder)
        self.assertEqual(second.wait(30), 255)
        self.assert_listing(1, cp932(listing(f"[{windows_path(folder)}]", "", *sorted(names))))
        time.sleep(gui.QUIET)
        self.assertEqual(os.listdir(self.out), [NAME.format(1)])
        self.close(window)
        self.assertEqual(program.wait(), 0)

    def test_paths_the_running_copy_cannot_take_are_named_in_a_box(self):
        for what, late, answer, after in (("it refuses them", 0, "refuse", 0),
                                          ("no window comes in 5 s", -1, "take", 5)):
            with self.subTest(what):
                first, record = self.first_copy(late, answer=answer, name=f"first{late}")
                with first:
                    started = time.monotonic()
                    second = self.second_start(*self.items, name=f"second{late}")
                    gui.wait_until(lambda: wintool("texts", BOX, TITLE)[1] == 0, 20, "the box")
                    self.assertGreaterEqual(time.monotonic() - started, after)
                    texts = wintool("texts", BOX, TITLE)[0]
                    self.assertIn("ミレロンに渡せませんでした。", texts)
                    for item in self.items:
                        self.assertIn(windows_path(item), texts)
                    self.assertTrue(second.running(), "the second start waits for the box")
                    self.assertEqual(wintool("send", BOX, TITLE, WM_CLOSE, 0, 0)[1], 0)
                    self.assertEqual(second.wait(20), 255)
                    self.assertEqual(handed(record), [])


class Paste(WaysInCase):
    def setUp(self):
        super().setUp()
        self.write_ini(Folder=windows_path(self.out), Editor="", CopyClip=0)

    def test_ctrl_v_and_shift_insert_list_the_copied_folders_and_leave_them_on_the_clipboard(self):
        program, window = self.start_with()
        # Copied while the program runs: under Wine, what a program leaves on
        # the clipboard goes once no Wine window is left.
        folders = [windows_path(self.item(name)) for name in ("表示", "ソフト")]
        self.assertEqual(clipdrop("put", *folders)[1], 0)
        expected = self.listing_of("表示", "ソフト")
        for number, keys in ((1, "ctrl+v"), (2, "shift+Insert")):
            with self.subTest(keys=keys):
                gui.activate(window)
                gui.key(keys)
                self.assert_listing(number, expected)
        gui.activate(window)
        gui.key("v")
        time.sleep(gui.QUIET)
        self.assertFalse(os.path.exists(self.output(3)))
        self.assertEqual(clipdrop("show"), (folders, 0))
        self.close(window)
        self.assertEqual(program.wait(), 0)

    def test_ctrl_v_with_text_on_the_clipboard_writes_nothing_and_shows_nothing(self):
        self.set_clipboard_text("表示")
        program, window = self.start_with()
        gui.activate(window)
        gui.key("ctrl+v")
        time.sleep(gui.QUIET)
        self.assertEqual(os.listdir(self.out), [])
        self.assertEqual(gui.find_windows(TITLE), [window])
        self.assertEqual(main.clipboard(), "表示")
        self.close(window)
        self.assertEqual(program.wait(), 0)


if __name__ == "__main__":
    unittest.main()
