"""The settings dialog under Wine, driven by real keys and clicks.

Each case starts src/drivers/setting_form.exe, works the dialog through X as a
user would, and asserts on what the driver prints once the dialog has closed
(the modal result, the record afterwards, the window and component
rectangles). What runs in-process elsewhere (error in the OK handler, which
closing stores what, the 200-use leak check) is not repeated here.

Run by ctest, one test per class; by hand (display and Wine server up):
    MIRELON_WINE_ENV=... MIRELON_WINE_DIR=... MIRELON_GUI_ARTIFACTS=... \\
    MIRELON_SETTINGDLG_EXE='Z:/.../setting_form.exe' python3 test_setting_dialog.py -v Keys
"""

import os
import re
import shutil
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import gui  # noqa: E402
from gui import windows_path  # noqa: E402

DIALOG = "設定"
OWNER = "setting_form owner"
CHOOSER = "テキストエディタの選択"
# Wine's own caption for SHBrowseForFolder in Japanese; the dialog does not set it.
BROWSER = "フォルダーの参照"
LAYOUT_HEADER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                             "src", "ui", "setting_form/layout.h")
DESIGN_TEXT_HEIGHT = 13

ENV = None


def setUpModule():
    global ENV
    ENV = gui.Environment()
    if not os.environ.get("MIRELON_SETTINGDLG_EXE"):
        raise RuntimeError("MIRELON_SETTINGDLG_EXE (the driver's Z: path) is not set")
    # A run killed half-way must not leave the next at 144 DPI or unthemed.
    ENV.set_dpi(gui.DESIGN_DPI)
    ENV.set_visual_styles(True)


# --- what the driver prints ----------------------------------------------

# The table's settings, in the order the driver prints them.
TABLE_KEYS = ("Format", "Size", "Modified", "Created", "Attributes", "FullPath", "Totals",
              "Kinds", "SkipHidden", "Include", "Exclude")

class Printed:
    """The driver's report: result, the record, geometry, error lines."""

    DPI_LINE = re.compile(r"dpi=(\d+) textheight=(\d+) window=(-?\d+),(-?\d+),(\d+),(\d+) "
                          r"client=(\d+),(\d+)")
    RECT_LINE = re.compile(r"(\w+)=(-?\d+),(-?\d+),(\d+),(\d+)")

    def __init__(self, text):
        self.text = text
        self.errors = []
        self.rects = {}
        self.result = self.folder = self.editor = self.copy_clip = self.dpi = None
        self.encoding = self.order = self.subfolders = None
        self.table = {}  # the table's settings, by key, as printed
        for line in text.split("\n"):
            # Folder and Editor are taken whole: their blanks are part of the test.
            if line.startswith("error: "):
                self.errors.append(line[len("error: "):])
            elif line.startswith("result="):
                self.result = int(line[len("result="):])
            elif line.startswith("Folder="):
                self.folder = line[len("Folder="):]
            elif line.startswith("Editor="):
                self.editor = line[len("Editor="):]
            elif line.startswith("CopyClip="):
                self.copy_clip = line[len("CopyClip="):]
            elif line.startswith("Encoding="):
                self.encoding = line[len("Encoding="):]
            elif line.startswith("Order="):
                self.order = line[len("Order="):]
            elif line.startswith("Subfolders="):
                self.subfolders = line[len("Subfolders="):]
            elif (key := line.partition("=")[0]) in TABLE_KEYS:
                self.table[key] = line[len(key) + 1:]
            elif m := self.DPI_LINE.fullmatch(line):
                n = [int(g) for g in m.groups()]
                self.dpi, self.text_height = n[0], n[1]
                self.window = gui.Rect(*n[2:6])
                self.client = (n[6], n[7])
            elif m := self.RECT_LINE.fullmatch(line):
                self.rects[m.group(1)] = gui.Rect(*(int(g) for g in m.groups()[1:]))
            elif line:
                raise AssertionError(f"unexpected line from the driver: {line!r}")
        if self.result is None or self.dpi is None:
            raise AssertionError(f"the driver's report is incomplete: {text!r}")


# --- one run of the driver -----------------------------------------------

class Run:
    """The driver started for one case, with its dialog found and active.

    Steps are xdotool key names, plus:
        "type:TEXT"   types TEXT
        "open"        asserts the dialog is still open a moment later
        "dismiss:T"   the modal window titled T has opened: Esc closes it
    """

    def __init__(self, name, *args):
        self.program = gui.Program(ENV, os.environ["MIRELON_SETTINGDLG_EXE"], *args,
                                   rundir=ENV.directory("runs", name))
        try:
            self.dialog = gui.find_window(DIALOG, self.program.pid, timeout=30)
            gui.activate(self.dialog)
        except gui.GuiTimeout as e:
            state = "running" if self.program.running() else "ended"
            self.program.kill()
            raise gui.GuiTimeout(f"{e} (the driver {state}; it printed {self.program.output()!r}, "
                                 f"stderr {self.program.errors()[-2000:]!r})") from None
        except BaseException:
            self.program.kill()
            raise

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.program.kill()
        return False

    def do(self, *steps):
        for step in steps:
            if step.startswith("type:"):
                gui.type_text(step[len("type:"):])
            elif step == "open":
                self.program.assert_stays_open()
                self.assert_no_window(BROWSER)
                self.assert_no_window(CHOOSER)
            elif step.startswith("dismiss:"):
                self.in_modal(step[len("dismiss:"):], "Escape")
            else:
                gui.key(step)

    def in_modal(self, title, *steps, shot=None):
        """Works the modal window titled title (its steps are do() steps),
        which must close on the last; the dialog is active again after."""
        window = gui.find_window(title, self.program.pid)
        gui.activate(window)
        if shot:
            gui.screenshot(window, shot)
        self.do(*steps)
        gui.wait_window_gone(title, self.program.pid)
        gui.activate(self.dialog)

    def assert_no_window(self, title):
        if gui.find_windows(title, self.program.pid):
            raise AssertionError(f"a window titled {title!r} is open")

    def finish(self, timeout=15):
        code = self.program.wait(timeout)
        printed = Printed(self.program.output())
        if code != 0:
            raise AssertionError(f"the driver exited with {code}: {printed.text!r}")
        return printed


def walk(key, stops):
    """Steps that go from stop to stop with key (Tab or Shift+Tab) and do at
    each what its entry says: stops are (name, *steps there) tuples, the
    name saying where the key lands."""
    steps = []
    for _stop, *at in stops:
        steps += [key] + at
    return steps


class DialogCase(unittest.TestCase):
    def run_steps(self, steps, *args, name=None):
        with Run(name or self.id(), *args) as run:
            run.do(*steps)
            return run.finish()

    def control_rects(self):
        """Where each control stands, from a run that only looks and cancels."""
        with Run(f"{self.id()}.where", *START) as run:
            run.do("alt+c")
            return run.finish().rects


def click_centre(run, rect):
    gui.click(run.dialog, rect.left + rect.width // 2, rect.top + rect.height // 2)


# --- keys ----------------------------------------------------------------

# Tab stops from the first (PageControl1, which has the focus on opening).
TO_CCLIP = ["Tab"]
TO_EFOLDER = ["Tab"] * 2
TO_EEDITOR = ["Tab"] * 4
TO_BTNOK = ["shift+Tab"] * 2
TO_BTNCANCEL = ["shift+Tab"]
FOLDER, EDITOR = "C:\\start", "start.exe"
START = ("--folder", FOLDER, "--editor", EDITOR)


class Keys(DialogCase):
    def test_esc_at_every_tab_stop_leaves_the_dialog_open_and_answering(self):
        printed = self.run_steps(["Escape", "Tab"] * 8 + ["open", "alt+c"], *START)
        self.assertEqual(printed.result, 2)

    def test_the_keys_of_the_buttons(self):
        # (what, steps, result, Folder, Editor, CopyClip)
        cases = [
            ("Alt+O in an edit", TO_EFOLDER + ["type:typed", "alt+o"],
             1, "typed", EDITOR, "0"),
            ("Alt+C in an edit", TO_EEDITOR + ["type:typed", "alt+c"],
             2, FOLDER, EDITOR, "0"),
            ("o and c are text in an edit", TO_EFOLDER + ["type:oc", "open", "alt+o"],
             1, "oc", EDITOR, "0"),
            ("o on the check box is OK", TO_CCLIP + ["space", "o"],
             1, FOLDER, EDITOR, "1"),
            ("c on the check box is Cancel", TO_CCLIP + ["space", "c"],
             2, FOLDER, EDITOR, "0"),
            ("o on the Cancel button is OK", TO_BTNCANCEL + ["o"],
             1, FOLDER, EDITOR, "0"),
            ("c and o on the tab strip, where it opens, do nothing",
             ["c", "open", "o", "open", "alt+o"], 1, FOLDER, EDITOR, "0"),
            ("Enter on the focused Cancel", TO_EFOLDER + ["type:x"] + ["Tab"] * 5 + ["Return"],
             2, FOLDER, EDITOR, "0"),
            ("Enter on the focused OK", TO_EFOLDER + ["type:x"] + ["Tab"] * 4 + ["Return"],
             1, "x", EDITOR, "0"),
            ("Enter in an edit does nothing", TO_EFOLDER + ["type:x", "Return", "open", "alt+o"],
             1, "x", EDITOR, "0"),
            ("Shift+Enter on OK does nothing", TO_BTNOK + ["shift+Return", "open", "alt+c"],
             2, FOLDER, EDITOR, "0"),
        ]
        for i, (what, steps, *expected) in enumerate(cases):
            with self.subTest(what):
                printed = self.run_steps(steps, *START, name=f"{self.id()}.{i}")
                self.assertEqual([printed.result, printed.folder, printed.editor,
                                  printed.copy_clip], expected)


class TabOrder(DialogCase):
    """Tab and Shift+Tab visit PageControl1, Cclip, Efolder, BBTNfolder,
    Eeditor, BBTNeditor, BTNok, BTNcancel and round again. Each stop is
    proved by what a key does there: space ticks Cclip, typing replaces an
    edit's whole text, Enter on a picture button opens its window, Enter on
    BTNok closes with OK. The modal windows also give the focus back to
    their button."""

    AT = {
        "Cclip": ["space"],
        "Efolder": ["type:F"],
        "BBTNfolder": ["Return", "dismiss:" + BROWSER],
        "Eeditor": ["type:E"],
        "BBTNeditor": ["Return", "dismiss:" + CHOOSER],
    }
    ORDER = ["PageControl1", "Cclip", "Efolder", "BBTNfolder", "Eeditor", "BBTNeditor",
             "BTNok", "BTNcancel"]

    def walk(self, key, stops):
        return walk(key, [(stop, *self.AT.get(stop, [])) for stop in stops])

    def test_forward_and_backward(self):
        # Round once and on to BTNok, where Enter ends it with OK.
        forward = self.walk("Tab", self.ORDER[1:] + ["PageControl1"]) + ["shift+Tab"] * 2
        backward = self.walk("shift+Tab", self.ORDER[::-1] + ["BTNcancel", "BTNok"])
        for what, steps in (("Tab", forward), ("Shift+Tab", backward)):
            with self.subTest(what):
                printed = self.run_steps(steps + ["Return"], *START,
                                         name=f"{self.id()}.{what}")
                self.assertEqual((printed.result, printed.folder, printed.editor,
                                  printed.copy_clip), (1, "F", "E", "1"))


# --- the output page ----------------------------------------------------

OFF = ("--encoding", "0", "--order", "0", "--subfolders", "0")
ON = ("--encoding", "1", "--order", "1", "--subfolders", "1")
TO_OUTPUT = ["ctrl+Tab"]  # the focus stays on PageControl1


class OutputPage(DialogCase):
    """The page "出力" between the other two: its radio buttons and check
    box by keys and by mouse. What the record holds afterwards is
    (result, Encoding, Order, Subfolders); Folder and Editor must not move."""

    def outcome(self, printed):
        self.assertEqual((printed.folder, printed.editor, printed.copy_clip), (FOLDER, EDITOR, "0"))
        return (printed.result, printed.encoding, printed.order, printed.subfolders)

    def run_cases(self, cases):
        for i, (what, start, steps, expected) in enumerate(cases):
            with self.subTest(what):
                printed = self.run_steps(steps, *START, *start, name=f"{self.id()}.{i}")
                self.assertEqual(self.outcome(printed), expected)

    def test_arrows_access_keys_and_the_buttons_keys(self):
        self.run_cases([
            ("arrows choose, space ticks, Alt+O stores",
             OFF, TO_OUTPUT + ["Tab", "Down", "Tab", "Right", "Tab", "space", "alt+o"],
             (1, "1", "1", "1")),
            ("Up and Left go round the pair", OFF, TO_OUTPUT + ["Tab", "Up", "Tab", "Left", "alt+o"],
             (1, "1", "1", "0")),
            ("Alt with the letters choose", OFF, TO_OUTPUT + ["alt+u", "alt+e", "alt+d", "alt+o"],
             (1, "1", "1", "1")),
            ("and back", ON, TO_OUTPUT + ["alt+j", "alt+f", "alt+d", "alt+o"],
             (1, "0", "0", "0")),
            ("Alt+C stores none", OFF, TO_OUTPUT + ["alt+u", "alt+e", "alt+d", "alt+c"],
             (2, "0", "0", "0")),
            ("the letters of a hidden page do nothing",
             OFF, ["alt+u", "alt+e", "alt+d", "open", "alt+o"], (1, "0", "0", "0")),
            ("plain letters on a radio button do nothing",
             OFF, TO_OUTPUT + ["Tab", "o", "c", "u", "open", "Tab", "e", "Return", "open", "alt+o"],
             (1, "0", "0", "0")),
            ("o on the check box is OK", OFF, TO_OUTPUT + ["Tab", "Tab", "Tab", "space", "o"],
             (1, "0", "0", "1")),
            ("c on the check box is Cancel", OFF, TO_OUTPUT + ["alt+u", "Tab", "Tab", "space", "c"],
             (2, "0", "0", "0")),
        ])

    def test_tab_stops_once_per_group_at_its_choice(self):
        # Forward from all off: each group's stop is its first (chosen)
        # button; a stop at the other would take Right elsewhere.
        forward = TO_OUTPUT + walk("Tab", [("RBshiftjis",), ("RBfilesystem", "Right"),
                                           ("Csubfolders", "space"), ("BTNok", "Return")])
        # Backward from all on: the stops are the second buttons, and Left
        # from there chooses the first.
        backward = TO_OUTPUT + walk("shift+Tab", [
            ("BTNcancel",), ("BTNok",), ("Csubfolders", "space"), ("RBexplorer", "Left"),
            ("RButf8", "Left"), ("PageControl1",), ("BTNcancel",), ("BTNok", "Return")])
        self.run_cases([("Tab", OFF, forward, (1, "0", "1", "1")),
                        ("Shift+Tab", ON, backward, (1, "0", "0", "0"))])

    def test_by_mouse(self):
        where = self.control_rects()

        for button, expected in (("BTNok", (1, "1", "1", "1")), ("BTNcancel", (2, "0", "0", "0"))):
            with self.subTest(button), Run(f"{self.id()}.{button}", *START, *OFF) as run:
                for name in ("TabSheet3_tab", "RButf8", "RBexplorer", "Csubfolders", button):
                    click_centre(run, where[name])
                self.assertEqual(self.outcome(run.finish()), expected)


# --- the pages 項目 and 絞り込み --------------------------------------------

TABLE_OFF = ("--format", "0", "--size", "0", "--modified", "0", "--created", "0",
             "--attributes", "0", "--fullpath", "0", "--totals", "0", "--kinds", "0",
             "--hidden", "0", "--include", "", "--exclude", "")
TABLE_ON = ("--format", "2", "--size", "1", "--modified", "1", "--created", "1",
            "--attributes", "1", "--fullpath", "1", "--totals", "1", "--kinds", "2",
            "--hidden", "1", "--include", "*.jpg;*.png", "--exclude", "*.tmp;.git\\")
# What the record holds afterwards, in TABLE_KEYS' order.
UNCHANGED_OFF = ("0", "0", "0", "0", "0", "0", "0", "0", "0", "", "")
ALL_ON = ("2", "1", "1", "1", "1", "1", "1", "2", "1", "*.jpg;*.png", "*.tmp;.git\\")
TO_ITEMS = ["ctrl+Tab"] * 2    # 項目; the focus stays on PageControl1
TO_FILTERS = ["ctrl+Tab"] * 3  # 絞り込み
ALL_ITEM_KEYS = ["alt+z", "alt+m", "alt+r", "alt+a", "alt+p", "alt+l"]


class TablePages(DialogCase):
    """The pages "項目" and "絞り込み" between "出力" and "バージョン情報":
    their radio buttons, check boxes and pattern edits by keys and by mouse.
    The outcome is the result and the table's settings as printed; the
    settings of the other pages must not move."""

    def outcome(self, printed):
        self.assertEqual((printed.folder, printed.editor, printed.copy_clip, printed.encoding,
                          printed.order, printed.subfolders), (FOLDER, EDITOR, "0", "0", "0", "0"))
        return (printed.result,) + tuple(printed.table[key] for key in TABLE_KEYS)

    def run_cases(self, cases):
        for i, (what, start, steps, expected) in enumerate(cases):
            with self.subTest(what):
                printed = self.run_steps(steps, *START, *OFF, *start, name=f"{self.id()}.{i}")
                self.assertEqual(self.outcome(printed), expected)

    def test_access_keys_and_the_buttons_keys(self):
        typed_patterns = ["alt+h", "Tab", "type:*.jpg;*.png", "Tab", "type:*.tmp;.git\\"]
        self.run_cases([
            ("Alt with the letters, the edits typed into, Alt+O stores all",
             TABLE_OFF, TO_ITEMS + ["alt+v"] + ALL_ITEM_KEYS + ["ctrl+Tab", "alt+k"]
             + typed_patterns + ["alt+o"], (1,) + ALL_ON),
            ("and back; an edit taken by Tab has its text chosen whole",
             TABLE_ON, TO_ITEMS + ["alt+x"] + ALL_ITEM_KEYS
             + ["ctrl+Tab", "alt+b", "alt+h", "Tab", "BackSpace", "Tab", "BackSpace", "alt+o"],
             (1,) + UNCHANGED_OFF),
            ("TSV and files only", TABLE_OFF, TO_ITEMS + ["alt+t", "ctrl+Tab", "alt+i", "alt+o"],
             (1, "1", "0", "0", "0", "0", "0", "0", "1", "0", "", "")),
            ("Alt+C stores none", TABLE_OFF, TO_ITEMS + ["alt+v"] + ALL_ITEM_KEYS
             + ["ctrl+Tab", "alt+k"] + typed_patterns + ["alt+c"], (2,) + UNCHANGED_OFF),
            ("the letters of a hidden page do nothing", TABLE_OFF,
             ["ctrl+Tab", "alt+v", "alt+z", "alt+k", "alt+h", "open", "alt+o"],
             (1,) + UNCHANGED_OFF),
            ("o and c are text in a pattern edit", TABLE_OFF,
             TO_FILTERS + ["alt+h", "Tab", "type:oc", "Tab", "type:co", "open", "alt+o"],
             (1, "0", "0", "0", "0", "0", "0", "0", "0", "1", "oc", "co")),
            ("o on a check box of 項目 is OK", TABLE_OFF, TO_ITEMS + ["alt+z", "o"],
             (1, "0", "1", "0", "0", "0", "0", "0", "0", "0", "", "")),
            ("c on the hidden check box is Cancel", TABLE_OFF, TO_FILTERS + ["alt+h", "c"],
             (2,) + UNCHANGED_OFF),
            ("plain letters on a radio button do nothing", TABLE_OFF,
             TO_ITEMS + ["Tab", "o", "c", "v", "open", "alt+o"], (1,) + UNCHANGED_OFF),
        ])

    def test_tab_and_the_arrows(self):
        # 項目: the format group is one stop at its choice, the arrows go round
        # it (Left from テキスト is CSV), then each check box in turn.
        items = TO_ITEMS + walk("Tab", [
            ("RBtext", "Left"), ("Csize", "space"), ("Cmodified",), ("Ccreated", "space"),
            ("Cattributes",), ("Cfullpath", "space"), ("Ctotals",), ("BTNok", "Return")])
        # 絞り込み: the kinds, the check box, the two edits, then OK.
        filters = TO_FILTERS + walk("Tab", [
            ("RBboth", "Right"), ("Chidden", "space"), ("Einclude", "type:a"),
            ("Eexclude", "type:b"), ("BTNok", "Return")])
        # Backward from all on: OK's way back reaches the edits first.
        backward = TO_FILTERS + walk("shift+Tab", [
            ("BTNcancel",), ("BTNok",), ("Eexclude", "type:x"), ("Einclude", "type:y"),
            ("Chidden", "space"), ("RBfolders", "Up")]) + ["alt+o"]
        self.run_cases([
            ("項目 by Tab", TABLE_OFF, items,
             (1, "2", "1", "0", "1", "0", "1", "0", "0", "0", "", "")),
            ("絞り込み by Tab", TABLE_OFF, filters,
             (1, "0", "0", "0", "0", "0", "0", "0", "1", "1", "a", "b")),
            ("絞り込み by Shift+Tab", TABLE_ON, backward,
             (1, "2", "1", "1", "1", "1", "1", "1", "1", "0", "y", "x")),
        ])

    def test_by_mouse(self):
        where = self.control_rects()

        clicks = [("TabSheet4_tab",), ("RBcsv",), ("Csize",), ("Cmodified",), ("Ccreated",),
                  ("Cattributes",), ("Cfullpath",), ("Ctotals",), ("TabSheet5_tab",),
                  ("RBfolders",), ("Chidden",), ("Einclude", "*.jpg;*.png"),
                  ("Eexclude", "*.tmp;.git\\")]
        for button, expected in (("BTNok", (1,) + ALL_ON), ("BTNcancel", (2,) + UNCHANGED_OFF)):
            with self.subTest(button), Run(f"{self.id()}.{button}", *START, *OFF,
                                           *TABLE_OFF) as run:
                for name, *text in clicks:
                    click_centre(run, where[name])
                    if text:
                        gui.type_text(text[0])
                click_centre(run, where[button])
                self.assertEqual(self.outcome(run.finish()), expected)


# --- texts ---------------------------------------------------------------

class Texts(DialogCase):
    def test_texts_are_stored_as_typed_unchecked(self):
        # The folder does not exist and both texts carry blanks at their ends;
        # OK is clicked with the mouse (its place from the layout at 96 DPI).
        folder = "Z:\\no such\\folder  "
        editor = " my editor.exe  "
        ok = LAYOUT["BTNok"]["rect"]
        with Run(self.id(), *START) as run:
            run.do(*TO_EFOLDER, "type:" + folder, "Tab", "Tab", "type:" + editor)
            click_centre(run, ok)
            printed = run.finish()
        self.assertEqual((printed.result, printed.folder, printed.editor), (1, folder, editor))

    def test_a_cleared_editor_is_stored_empty(self):
        printed = self.run_steps(TO_EEDITOR + ["BackSpace", "alt+o"], *START)
        self.assertEqual((printed.result, printed.folder, printed.editor), (1, FOLDER, ""))


# --- placement -----------------------------------------------------------

def toward_zero_half(n):
    """n / 2 as C++ divides ints: rounded toward zero."""
    return n // 2 if n >= 0 else -((-n) // 2)


class Placement(DialogCase):
    """The dialog goes centred on its owner by outer sizes, but never left of
    or above the desktop's top-left corner (0,0 on this one screen).

    X knows a Wine window by its client area; the outer rectangle adds
    Wine's frame, whose border is read off the printed window and client
    sizes (the same border all round, the caption on top). The owner and
    the dialog have the same kind of frame (fixed, with a caption), which
    the owner's measured outer size confirms."""

    def test_centred_on_the_owner_and_never_off_the_top_left(self):
        for owner in ((0, 0, 186, 94), (400, 300, 500, 400)):
            with self.subTest(owner=owner):
                arg = ",".join(map(str, owner))
                with Run(f"{self.id()}.{arg}", *START, "--owner", arg) as run:
                    owner_client = gui.geometry(gui.find_window(OWNER, run.program.pid))
                    dialog_client = gui.geometry(run.dialog)
                    run.do("alt+c")
                    printed = run.finish()

                w = printed.window
                self.assertEqual((dialog_client.width, dialog_client.height), printed.client)
                border = (w.width - dialog_client.width) // 2
                caption = w.height - dialog_client.height - 2 * border

                def outer(client):
                    return gui.Rect(client.left - border, client.top - border - caption,
                                    client.width + 2 * border,
                                    client.height + 2 * border + caption)

                owner_outer = outer(owner_client)
                self.assertEqual((owner_outer.width, owner_outer.height), owner[2:])
                self.assertEqual(outer(dialog_client), w, "printed rectangle is not the one shown")
                o = owner_outer
                expected = (max(0, o.left + toward_zero_half(o.width - w.width)),
                            max(0, o.top + toward_zero_half(o.height - w.height)))
                self.assertEqual((w.left, w.top), expected)
                self.assertGreaterEqual(min(w.left, w.top), 0)


# --- folder browser and file chooser -------------------------------------

class FolderBrowser(DialogCase):
    """BBTNfolder's browser opens on Efolder's folder when it exists. Under
    Wine an empty selection cannot be seen from outside, and the tree selects
    its top (the desktop) once it has the focus; so OK pressed at once tells
    what was pre-selected: the folder itself, or what an empty Efolder gives.

    Wine finds the folder to pre-select by comparing each step of its path
    with the tree's items including their times: a folder on the way that
    changes while the browser opens makes it give up there. So the folders
    live on the prefix's own C: drive, away from the busy build tree, and
    nothing is written on their way while the browser is open."""

    @classmethod
    def setUpClass(cls):
        drive_c = os.path.join(ENV.wine_dir, "prefix", "drive_c")
        root = os.path.join(drive_c, "mirelon-gui-tests", "browse")
        shutil.rmtree(root, ignore_errors=True)
        os.makedirs(os.path.join(root, "start", "target"))
        cls.start = "C:\\mirelon-gui-tests\\browse\\start"
        cls.target = cls.start + "\\target"
        cls.missing = "C:\\mirelon-gui-tests\\browse\\missing"

    def browse(self, name, start, *steps):
        """Efolder holds start; the browser is opened and worked with steps;
        the settings dialog is confirmed. The Folder it then prints."""
        shot = ENV.artifact("screenshots", f"browser_{name}.png")
        with Run(f"{self.id()}.{name}", "--folder", start) as run:
            run.do("Tab", "Tab", "Tab", "Return")
            run.in_modal(BROWSER, *steps, shot=shot)
            run.do("alt+o")
            printed = run.finish()
        self.assertEqual((printed.result, printed.errors), (1, []))
        return printed.folder

    def test_opens_on_an_existing_folder_and_ok_gives_the_choice(self):
        self.assertEqual(self.browse("existing_ok", self.start, "Return"), self.start)
        self.assertEqual(self.browse("child_ok", self.start, "Right", "Down", "Return"),
                         self.target)

    def test_cancel_keeps_the_text(self):
        self.assertEqual(self.browse("child_cancel", self.start, "Right", "Down", "Escape"),
                         self.start)
        self.assertEqual(self.browse("missing_cancel", self.missing, "Escape"), self.missing)

    def test_a_missing_folder_preselects_nothing(self):
        nothing = self.browse("empty_ok", "", "Return")
        self.assertTrue(nothing)
        self.assertFalse(self.missing.startswith(nothing.rstrip("\\") + "\\"),
                         f"{nothing} is a folder on the way to the missing one")
        self.assertEqual(self.browse("missing_ok", self.missing, "Return"), nothing)


class FileChooser(DialogCase):
    def test_a_name_that_does_not_exist_comes_back_as_a_full_path(self):
        # The chooser opens where the program last chose a file; typing a
        # folder first takes it to a known one.
        folder = ENV.directory("work", "chooser")
        name = "no_such_editor.exe"
        self.assertFalse(os.path.exists(os.path.join(folder, name)))
        with Run(self.id(), *START) as run:
            run.do("shift+Tab", "shift+Tab", "shift+Tab", "Return")
            run.in_modal(CHOOSER, "type:" + windows_path(folder), "Return", "type:" + name,
                         "Return", shot=ENV.artifact("screenshots", "chooser.png"))
            run.do("alt+o")
            printed = run.finish()
        self.assertEqual((printed.result, printed.editor),
                         (1, windows_path(folder) + "\\" + name))


# --- errors in handlers --------------------------------------------------

class HandlerError(DialogCase):
    def test_is_shown_and_the_dialog_goes_on(self):
        for handler, button, window in (("folder", 3, BROWSER), ("editor", 5, CHOOSER)):
            with self.subTest(handler), Run(f"{self.id()}.{handler}", *START,
                                            "--fail", handler) as run:
                run.do(*["Tab"] * button, "Return")
                run.program.wait_for_output(r"^error: ")
                run.do("open")
                run.assert_no_window(window)
                run.do("alt+c")
                printed = run.finish()
                self.assertEqual((printed.result, printed.errors),
                                 (2, [f"テストのエラー {handler}"]))


# --- tooltips ------------------------------------------------------------

def wintool(*args):
    """Runs wintool.exe; its output (UTF-8), one line a window."""
    return gui.run_wintool(ENV, *args)[0].splitlines()


class Tooltips(DialogCase):
    """The picture buttons tell a mouse user what they do: their names show
    as tips while the pointer rests on them, and go when it leaves."""

    TIPS = ("保存先フォルダを選ぶ", "テキストエディタを選ぶ")

    def test_each_picture_button_shows_its_name_on_hover(self):
        if not os.environ.get("MIRELON_WINTOOL_EXE"):
            raise RuntimeError("MIRELON_WINTOOL_EXE is not set")
        with Run(self.id(), *START) as run:
            gui.park_pointer()
            self.assertEqual(wintool("tips", "-", "-"), [])
            # Each button's rectangle in the dialog's client area, found by its name.
            buttons = {}
            for line in wintool("children", "TSettingForm", DIALOG):
                rect, _, text = line.partition(" ")
                buttons[text] = gui.Rect(*(int(n) for n in rect.split(",")))
            for i, tip in enumerate(self.TIPS):
                with self.subTest(tip):
                    button = buttons[tip]
                    gui.xdotool("mousemove", "--window", run.dialog,
                                button.left + button.width // 2, button.top + button.height // 2)
                    gui.wait_until(lambda: wintool("tips", "-", "-") == [tip], 10,
                                   f"the tip {tip!r}")
                    subprocess.run(["import", "-window", "root",
                                    ENV.artifact("screenshots", f"setting_tip{i + 1}.png")],
                                   check=True, timeout=30, stdin=subprocess.DEVNULL)
            gui.park_pointer()
            gui.wait_until(lambda: wintool("tips", "-", "-") == [], 10, "the tip to go")
            run.do("alt+c")
            self.assertEqual(run.finish().result, 2)


# --- DPI -----------------------------------------------------------------

def read_layout(path):
    """The rows of the dialog's layout table, by name: kind, parent, rect.

    Read from the header itself, so this test checks the windows against the
    table the program is built from; whether the table holds the designed
    values is a question for the native tests.
    """
    with open(path, encoding="utf-8") as f:
        text = f.read()
    row = re.compile(r'\{L"(\w+)", Kind::(\w+), (\w+), \{([-\d, ]*)\}')
    rows = {}
    for name, kind, parent, rect in row.findall(text):
        numbers = [int(n) for n in rect.split(",")] if rect.strip() else [0, 0, 0, 0]
        rows[name] = {"kind": kind, "parent": None if parent == "kNoParent" else parent,
                      "rect": gui.Rect(*numbers)}
    rows_enum = re.search(r"enum Row : int \{([^}]*)\}", text).group(1)
    names = [n.strip() for n in rows_enum.split(",") if n.strip() and n.strip() != "kRows"]
    if sorted(names) != sorted(rows):
        raise AssertionError(f"could not read every row of {path}: {sorted(rows)}")
    return rows


LAYOUT = read_layout(LAYOUT_HEADER)


def mul_div(a, b, c):
    """a * b / c rounded to nearest, halves away from zero (the system's MulDiv)."""
    p = a * b
    return (p + c // 2) // c if p >= 0 else -((-p + c // 2) // c)


def scaled(rect, text_height):
    """The layout rule: every edge scaled by text height / 13."""
    s = lambda v: mul_div(v, text_height, DESIGN_TEXT_HEIGHT)  # noqa: E731
    left, top = s(rect.left), s(rect.top)
    return gui.Rect(left, top, s(rect.right) - left, s(rect.bottom) - top)


class Dpi(DialogCase):
    # The 96-DPI font height -11 scaled: -14 at 120 DPI, -17 at 144.
    TEXT_HEIGHT = {96: 13, 120: 17, 144: 21}

    def test_layout_follows_the_text_height(self):
        for dpi, text_height in self.TEXT_HEIGHT.items():
            with self.subTest(dpi=dpi):
                with ENV.dpi(dpi), Run(f"{self.id()}.{dpi}", *START) as run:
                    gui.park_pointer()
                    for page in (1, 2, 3, 4, 5):
                        if page > 1:
                            run.do("ctrl+Tab")
                        gui.screenshot(run.dialog, ENV.artifact(
                            "screenshots", f"setting_page{page}_{dpi}.png"))
                    run.do("alt+c")
                    printed = run.finish()
                self.assertEqual((printed.dpi, printed.text_height), (dpi, text_height))
                self.check_layout(printed, text_height)

    def check_layout(self, printed, text_height):
        self.assertEqual(printed.client, (mul_div(318, text_height, 13),
                                          mul_div(252, text_height, 13)))
        page_control = printed.rects["PageControl1"]

        def origin(name):
            """Where row name's children are placed from, in dialog coordinates."""
            if name is None:
                return (0, 0)
            if LAYOUT[name]["kind"] == "Page":
                return (printed.rects[name].left, printed.rects[name].top)
            parent = origin(LAYOUT[name]["parent"])
            own = scaled(LAYOUT[name]["rect"], text_height)
            return (parent[0] + own.left, parent[1] + own.top)

        for name, row in LAYOUT.items():
            if row["kind"] == "Image":
                continue
            with self.subTest(component=name):
                got = printed.rects[name]
                if row["kind"] == "Page":
                    self.assertTrue(page_control.contains(got), f"{got} outside {page_control}")
                    continue
                x, y = origin(row["parent"])
                want = scaled(row["rect"], text_height)
                want = gui.Rect(x + want.left, y + want.top, want.width, want.height)
                if row["kind"] == "Label":
                    # Labels size themselves to their text: placed by the rule,
                    # and the text must fit on its page.
                    self.assertEqual((got.left, got.top), (want.left, want.top))
                    self.assertTrue(printed.rects[row["parent"]].contains(got),
                                    f"{got} runs off its page")
                else:
                    self.assertEqual(got, want)


if __name__ == "__main__":
    unittest.main()
