"""Mirelon.exe while a listing runs beside its window, under Wine, as a user
meets it: the window keeps answering and shows the count, Esc cancels, what
comes meanwhile waits its turn, closing stops the listing (also one stuck
inside a call of the file system), and a second start is answered at once.

The long listings come from MirelonSlowed.exe, the program with its file
system slowed by MIRELON_TEST_US_PER_NAME microseconds a name (a test build;
the shipped program has no such seam), copied in as Mirelon.exe. Run by
ctest, one test per class; by hand with the environment that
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
sys.dont_write_bytecode = True  # no __pycache__ in the sources for the imports below
import gui  # noqa: E402
import test_main_window as main  # noqa: E402
import test_ways_in as ways  # noqa: E402
from test_main_window import CLASS, TITLE, windows_path, wintool  # noqa: E402

LONG_NAMES = 200  # with 50 ms a name: a listing of ten seconds
LONG_PACE = "50000"
BIG_NAMES = 300_000
COUNT_AREA = (8, 26, 120, 39)  # left, top, right, bottom at 96 DPI (ui/main_form/listing_progress.h)


def setUpModule():
    ways.setUpModule()
    for name in ("MIRELON_SLOWED_EXE", "MIRELON_DROPLIST_EXE", "MIRELON_SOAKDRIVE_EXE"):
        if not os.environ.get(name):
            raise RuntimeError(f"{name} is not set")


def text_pixels(window, path, scale=1.0):
    """How many pixels of the count's place in window's client area are in the
    system's text colour (read from the screen), and the picture's path."""
    pixels = main.Pixels(gui.screenshot(window, path, frame=False))
    left, top, right, bottom = (round(n * scale) for n in COUNT_AREA)
    return pixels.colours(left, top, right, bottom)


class BesideCase(ways.WaysInCase):
    """The slowed program in place of the shipped one, a folder in the tree
    whose listing lasts ten seconds at LONG_PACE, and the output folder."""

    def setUp(self):
        super().setUp()
        shutil.copy(os.environ["MIRELON_SLOWED_EXE"], os.path.join(self.app, "Mirelon.exe"))
        os.makedirs(self.item("長い"))
        for i in range(LONG_NAMES):
            open(os.path.join(self.item("長い"), f"名前{i:04}.txt"), "w").close()
        self.write_ini(Folder=windows_path(self.out), Editor="", CopyClip=0)
        os.environ["MIRELON_TEST_US_PER_NAME"] = LONG_PACE  # for every copy this case starts
        self.addCleanup(os.environ.pop, "MIRELON_TEST_US_PER_NAME", None)

    def window_of(self, program):
        return gui.wait_until(lambda: self.main_window(), 20, "the main window")


class Responsive(BesideCase):
    def big_folder(self):
        """A folder of BIG_NAMES empty files, made once and kept between runs."""
        folder = ENV_DIR("big", f"{BIG_NAMES}")
        done = os.path.join(os.path.dirname(folder), f"{BIG_NAMES}.done")
        if not os.path.exists(done):
            shutil.rmtree(folder, ignore_errors=True)
            os.makedirs(folder)
            for i in range(BIG_NAMES):
                open(os.path.join(folder, f"f{i:06}.txt"), "w").close()
            open(done, "w").close()
        return folder

    def test_a_drop_of_300000_names_keeps_the_window_answering_and_shows_the_count(self):
        big = self.big_folder()
        os.environ["MIRELON_TEST_US_PER_NAME"] = "20"  # six seconds more over the whole folder
        program, window = self.start_with()
        time.sleep(gui.SETTLE)
        before = text_pixels(window, os.path.join(self.dir, "before.png"))
        text = main.rgb(main.DEFAULT_COLOURS["WindowText"])
        first = self.output(1)
        watch = subprocess.Popen(
            main.ENV.command(os.environ["MIRELON_WINTOOL_EXE"], "watch", CLASS, TITLE,
                             windows_path(first), "120"),
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.drop(window, big)
        shot = os.path.join(self.dir, "count.png")
        gui.wait_until(lambda: os.path.exists(first) or
                       text_pixels(window, shot).get(text, 0) > before.get(text, 0) + 10,
                       60, "the count drawn")
        count_drawn = not os.path.exists(first)
        gui.wait_until(lambda: os.path.exists(first), 120, "the listing")
        report = watch.communicate(timeout=30)[0].decode().split()
        numbers = dict(item.split("=") for item in report)
        self.assertGreater(int(numbers["sent"]), 20, report)
        self.assertEqual(numbers["answered"], numbers["sent"], report)
        self.assertEqual(numbers["hung"], "0", report)
        self.assertTrue(count_drawn, "the count shows while the listing runs")
        after = text_pixels(window, os.path.join(self.dir, "after.png"))
        self.assertEqual(after, before, "the count gone at the end")

        # The same bytes as droplist.exe's listing of the folder.
        with tempfile.TemporaryDirectory(dir=self.dir) as elsewhere:
            subprocess.run(main.ENV.command(os.environ["MIRELON_DROPLIST_EXE"], "--folder",
                                            windows_path(elsewhere), windows_path(big)),
                           stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                           stderr=subprocess.DEVNULL, timeout=300, check=True)
            self.assertEqual(ways.read(first),
                             ways.read(os.path.join(elsewhere, ways.NAME.format(1))))
        self.close(window)
        self.assertEqual(program.wait(), 0)


def ENV_DIR(*parts):
    return main.ENV.directory(*parts)


class Cancel(BesideCase):
    def test_esc_cancels_the_running_listing_and_the_next_one_is_number_1(self):
        program, window = self.start_with(self.item("長い"))
        time.sleep(1.5)
        gui.activate(window)
        gui.key("Escape")
        time.sleep(gui.QUIET)
        self.assertEqual(os.listdir(self.out), [])
        second = self.second_start(self.item("ばら.txt"))
        self.assertEqual(second.wait(20), 255)
        self.assert_listing(1, self.listing_of("ばら.txt"))
        time.sleep(gui.QUIET)
        self.assertEqual(os.listdir(self.out), [ways.NAME.format(1)])
        self.close(window)
        self.assertEqual(program.wait(), 0)


class Queue(BesideCase):
    def test_a_drop_a_paste_and_a_second_start_meanwhile_follow_in_arrival_order(self):
        program, window = self.start_with(self.item("長い"))
        self.drop(window, self.item("表示"))
        self.assertEqual(ways.clipdrop("put", windows_path(self.item("ソフト")))[1], 0)
        gui.activate(window)
        gui.key("ctrl+v")
        second = self.second_start(self.item("ばら.txt"))
        self.assertEqual(second.wait(20), 255)
        self.assertEqual(os.listdir(self.out), [], "all while the first still runs")
        self.assert_listing(1, self.listing_of("長い"), timeout=60)
        self.assert_listing(2, self.listing_of("表示"))
        self.assert_listing(3, self.listing_of("ソフト"))
        self.assert_listing(4, self.listing_of("ばら.txt"))
        self.close(window)
        self.assertEqual(program.wait(), 0)


class Close(BesideCase):
    def test_closing_during_a_listing_ends_with_0_at_once_saving_the_settings_only(self):
        os.remove(self.ini)
        program, window = self.start_with(self.item("長い"))
        time.sleep(1.5)
        asked = time.monotonic()
        wintool("send", CLASS, TITLE, "0x10", "0", "0")  # WM_CLOSE
        self.assertEqual(program.wait(10), 0)
        self.assertLess(time.monotonic() - asked, 1.5)
        self.assertTrue(os.path.exists(self.ini))
        self.assertEqual(os.listdir(self.out), [])


class StuckClose(BesideCase):
    def test_closing_while_a_listing_is_stuck_in_one_call_ends_the_process_at_once(self):
        # Each folder's enumeration hangs ten seconds inside its one call
        # first, as on an offline share.
        os.environ["MIRELON_TEST_STALL_MS"] = "10000"
        self.addCleanup(os.environ.pop, "MIRELON_TEST_STALL_MS", None)
        os.remove(self.ini)
        program, window = self.start_with(self.item("長い"))
        time.sleep(1.5)
        out, code = wintool("close", CLASS, TITLE)
        self.assertEqual(code, 0, out)
        times = dict(item.split("=") for item in out.split())
        self.assertEqual(program.wait(10), 0)
        print(f"stuck listing: window closed in {times['closed']} ms, process gone in "
              f"{times['gone']} ms", file=sys.stderr)
        self.assertLess(int(times["closed"]), 500, "the window closed without waiting")
        self.assertGreaterEqual(int(times["gone"]), 0, "the process ended")
        self.assertLess(int(times["gone"]), 500, "the process ended without the listing")
        self.assertTrue(os.path.exists(self.ini), "the settings are saved")
        self.assertEqual(os.listdir(self.out), [])


class HandoverUnderLoad(BesideCase):
    def test_a_second_start_while_the_first_lists_ends_at_once_and_is_listed_next(self):
        program, window = self.start_with(self.item("長い"))
        time.sleep(1.5)
        started = time.monotonic()
        second = self.second_start(self.item("表示"))
        self.assertEqual(second.wait(20), 255)
        self.assertLess(time.monotonic() - started, 1.0)
        self.assertEqual(os.listdir(self.out), [])
        self.assert_listing(1, self.listing_of("長い"), timeout=60)
        self.assert_listing(2, self.listing_of("表示"))
        self.close(window)
        self.assertEqual(program.wait(), 0)


class Soak(BesideCase):
    """A thousand listings in one run of the program, pastes and handovers
    mixed and every tenth cancelled, driven by soakdrive.exe, which reads
    what the program's process holds as it goes. Of its USER objects Wine
    lets another process see only the windows: a leaked menu, icon or
    cursor shows in the in-process soak (main_listing_test), not here."""

    LISTINGS = 1000

    @staticmethod
    def usage(line):
        return {k: int(v) for k, v in (item.split("=") for item in line.split()[2:])}

    def test_a_thousand_listings_leave_the_process_as_the_tenth_did(self):
        # 表示 (one name) lists in about 10 ms, 長い (200 names) in two
        # seconds: Esc comes while it runs.
        os.environ["MIRELON_TEST_US_PER_NAME"] = "10000"
        program, window = self.start_with()
        gui.activate(window)
        log = os.path.join(self.dir, "soakdrive.txt")
        started = time.monotonic()
        with open(log, "wb") as out:
            code = subprocess.run(
                main.ENV.command(os.environ["MIRELON_SOAKDRIVE_EXE"], windows_path(self.out),
                                 str(self.LISTINGS), windows_path(self.item("表示")),
                                 windows_path(self.item("長い"))),
                stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.DEVNULL,
                timeout=600 * gui.SLOWDOWN).returncode
        with open(log, encoding="utf-8") as f:
            lines = f.read().splitlines()
        print(f"{self.LISTINGS} listings in {time.monotonic() - started:.1f} s", *lines,
              sep="\n", file=sys.stderr)
        # What the process held as far as the drive went, then how it ended.
        usages = {int(line.split()[1]): self.usage(line) for line in lines
                  if line.startswith("usage ")}
        before, tenth = usages[0], usages[10]
        for name, value in tenth.items():
            self.assertGreater(value, 0, f"{name} was measured")
        # Flat after the tenth, within a few per cent (and a couple of
        # objects for small counts); no thread but the window's left.
        for done, usage in sorted(usages.items()):
            if done <= 10:
                continue
            for name in ("handles", "gdi", "user"):
                with self.subTest(after=done, measure=name):
                    self.assertLessEqual(usage[name], tenth[name] * 1.03 + 2)
            with self.subTest(after=done, measure="private"):
                self.assertLessEqual(usage["private"], tenth["private"] * 1.05)
            with self.subTest(after=done, measure="threads"):
                self.assertEqual(usage["threads"], before["threads"])
        self.assertEqual(code, 0, lines[-3:])
        cancelled = self.LISTINGS // 10
        kept = self.LISTINGS - cancelled
        self.assertEqual(lines[-1], f"kept={kept} cancelled={cancelled}")

        # Each kept listing written once, in its own file; nothing of the
        # cancelled ones.
        names = [ways.NAME.format(n) for n in range(1, kept + 1)]
        self.assertEqual(sorted(os.listdir(self.out)), sorted(names))
        expected = self.listing_of("表示")
        for name in names:
            self.assertEqual(ways.read(os.path.join(self.out, name)), expected, name)
        wintool("send", CLASS, TITLE, "0x10", "0", "0")  # WM_CLOSE
        self.assertEqual(program.wait(10), 0)


class CountPictures(BesideCase):
    """The count as it looks, at 96 and 144 DPI, in the default and a dark
    scheme: readable by the labels' rule, and kept for people to look at."""

    def test_the_count_reads_in_the_default_and_a_dark_scheme_at_96_and_144_dpi(self):
        for scheme_name, scheme, background in (
                ("default", main.DEFAULT_COLOURS, main.PICTURE_WHITE),
                ("dark", main.DARK_COLOURS, main.rgb(main.DARK_COLOURS["ButtonFace"]))):
            for dpi in (96, 144):
                with self.subTest(scheme=scheme_name, dpi=dpi), main.ENV.dpi(dpi), \
                        main.Contrast.colours(self, scheme):
                    name = f"count_{scheme_name}_{dpi}"
                    program = self.program(windows_path(os.path.join(self.app, "Mirelon.exe")),
                                           name=name)
                    try:
                        # The picture may hold the text colour where the count
                        # goes: what counts is the count's own pixels.
                        window = gui.find_window(TITLE, timeout=20)
                        time.sleep(gui.SETTLE)
                        text = main.rgb(scheme["WindowText"])
                        before = text_pixels(window, os.path.join(self.dir, f"{name}_before.png"),
                                             dpi / 96).get(text, 0)
                        second = self.second_start(self.item("長い"), name=f"{name}_second")
                        self.assertEqual(second.wait(20), 255)
                        time.sleep(2)
                        gui.screenshot(window, main.ENV.artifact("screenshots", f"{name}.png"))
                        counts = text_pixels(window, os.path.join(self.dir, f"{name}.png"),
                                             dpi / 96)
                        self.assertGreater(counts.get(text, 0), before + 10,
                                           "the count drawn in the text colour")
                        self.assertGreaterEqual(main.contrast(text, background), 4.5)
                        wintool("send", CLASS, TITLE, "0x10", "0", "0")
                        self.assertEqual(program.wait(10), 0)
                    finally:
                        program.kill()
                    time.sleep(gui.QUIET)


if __name__ == "__main__":
    unittest.main()
