"""Real input for our Windows programs under Wine on an X display.

The GUI tests start a program through tools/wine-env.sh, find its windows by
title with xdotool, type and click as a user would, take screenshots, and
read what the program printed once it has ended. Everything waits on a
condition with a deadline; the only fixed pauses are short settle delays
after focus changes and before asserting that something did NOT happen.

Standard library only: runs with Debian 12's /usr/bin/python3 and any later
python3. What the tests need from the build comes in the environment:

    MIRELON_WINE_ENV       path of tools/wine-env.sh
    MIRELON_WINE_DIR       the build tree's Wine folder (prefix and locale)
    MIRELON_GUI_ARTIFACTS  folder in the build tree for screenshots and runs
    DISPLAY                the X display, with a window manager on it
"""

import glob
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time
from contextlib import contextmanager
from dataclasses import dataclass

# Keys and focus changes reach Wine asynchronously: SETTLE is the pause after
# them, QUIET how long "the program did not end" is watched for.
SETTLE = 0.25
QUIET = 1.0
# The machines the tests run on are shared, and a busy one is many times
# slower than an idle one: every deadline given to wait_until (and so to
# everything that waits here) is multiplied by SLOWDOWN. A deadline only
# bounds how long a failure takes to be reported; passing tests never wait
# for it. MIRELON_GUI_SLOWDOWN sets it.
SLOWDOWN = float(os.environ.get("MIRELON_GUI_SLOWDOWN", "3"))
DESIGN_DPI = 96
# Wine's desktop process: the first window of the prefix starts it, in that
# program's session, but it serves every program on the display, and it ends
# by itself once the last window has gone.
DESKTOP_PROCESS = "c:\\windows\\system32\\explorer.exe /desktop"


class GuiTimeout(AssertionError):
    """A condition the test waited for did not come in time (a test failure)."""


@dataclass(frozen=True)
class Rect:
    left: int
    top: int
    width: int
    height: int

    @property
    def right(self):
        return self.left + self.width

    @property
    def bottom(self):
        return self.top + self.height

    def contains(self, other):
        return (self.left <= other.left and self.top <= other.top and
                other.right <= self.right and other.bottom <= self.bottom)


def wait_until(condition, timeout, what, seen=None):
    """Polls condition until it returns something true; returns that. The
    deadline is timeout seconds times SLOWDOWN. On a timeout the failure
    says what seen() describes of the state last seen, when seen is given."""
    timeout *= SLOWDOWN
    deadline = time.monotonic() + timeout
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() >= deadline:
            detail = ""
            if seen is not None:
                try:
                    detail = f"; last seen: {seen()}"
                except Exception as e:  # the report must not hide the timeout
                    detail = f"; what was seen cannot be told ({e!r})"
            raise GuiTimeout(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(0.05)


def wait_for_value(read, expected, timeout, what):
    """Polls read() until it returns expected; fails showing the last value
    read if it does not in time (timeout times SLOWDOWN). For results a
    program is still writing."""
    timeout *= SLOWDOWN
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if value == expected:
            return
        if time.monotonic() >= deadline:
            raise AssertionError(f"{what} did not become {expected!r} within {timeout:g} s; "
                                 f"last read: {value!r}")
        time.sleep(0.05)


def windows_path(path):
    """A Linux path as Wine's programs see it (drive Z:)."""
    return "Z:" + os.path.abspath(path).replace("/", "\\")


class Environment:
    """The build's Wine and display, as the test environment names them."""

    def __init__(self, environ=None):
        environ = os.environ if environ is None else environ
        missing = [name for name in ("MIRELON_WINE_ENV", "MIRELON_WINE_DIR",
                                     "MIRELON_GUI_ARTIFACTS", "DISPLAY")
                   if not environ.get(name)]
        if missing:
            raise RuntimeError(
                "GUI tests need " + ", ".join(missing) + " (ctest sets the first three; "
                "tools/test.sh starts a display, or: . tools/xdisplay.sh; start_display)")
        self.wine_env = environ["MIRELON_WINE_ENV"]
        self.wine_dir = environ["MIRELON_WINE_DIR"]
        self.artifacts = environ["MIRELON_GUI_ARTIFACTS"]
        for tool in ("xdotool", "xwininfo", "xprop", "import"):
            if not shutil.which(tool):
                raise RuntimeError(f"GUI tests need {tool} (run tools/setup.sh)")

    def command(self, exe, *args):
        return [self.wine_env, "run", self.wine_dir, exe, *args]

    @property
    def prefix(self):
        """The Wine prefix of the build tree (tools/wine-env.sh keeps it there)."""
        return os.path.join(self.wine_dir, "prefix")

    def run_quietly(self, exe, *args, timeout=60):
        """Runs a console program of the prefix to its end; raises if it fails.
        Its output goes to a file, not a pipe (see Program)."""
        with tempfile.TemporaryFile() as log:
            done = subprocess.run(self.command(exe, *args), stdin=subprocess.DEVNULL,
                                  stdout=log, stderr=subprocess.STDOUT, timeout=timeout)
            if done.returncode != 0:
                log.seek(0)
                raise RuntimeError(f"{exe} {' '.join(args)} failed with {done.returncode}: "
                                   f"{log.read().decode('utf-8', errors='replace')[-2000:]}")

    def set_dpi(self, dpi):
        """The screen's DPI for programs started from now on."""
        self.run_quietly("reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                         "/t", "REG_DWORD", "/d", str(dpi), "/f")

    @contextmanager
    def dpi(self, dpi):
        """Programs started inside run at dpi; 96 again afterwards, whatever happened."""
        self.set_dpi(dpi)
        try:
            yield
        finally:
            self.set_dpi(DESIGN_DPI)

    def set_visual_styles(self, on):
        """Visual styles (Wine's theme) on or off for programs started from now on."""
        self.run_quietly("reg", "add", r"HKCU\Software\Microsoft\Windows\CurrentVersion\ThemeManager",
                         "/v", "ThemeActive", "/t", "REG_SZ", "/d", "1" if on else "0", "/f")

    @contextmanager
    def visual_styles_off(self):
        """Programs started inside draw without visual styles; on again
        afterwards, whatever happened."""
        self.set_visual_styles(False)
        try:
            yield
        finally:
            self.set_visual_styles(True)

    def artifact(self, *parts):
        """A file's path in the artifacts folder; its folder exists."""
        path = os.path.join(self.artifacts, *parts)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        return path

    def directory(self, *parts):
        """A folder in the artifacts folder, made if need be."""
        path = os.path.join(self.artifacts, *parts)
        os.makedirs(path, exist_ok=True)
        return path


class Program:
    """A Windows program started under Wine, its output going to files.

    Never a pipe: Wine's desktop process inherits the program's streams and
    would hold a pipe open after the program ended. Use as a context manager:
    whatever is still running of it when the block is left is killed (kill).

    environ: variables added to the program's environment. folder: the
    test's own folder; processes of this prefix whose command line names a
    path inside it count as started by this program (see kill).
    """

    def __init__(self, env, exe, *args, rundir, cwd=None, environ=None, folder=None):
        os.makedirs(rundir, exist_ok=True)
        self.stdout_path = os.path.join(rundir, "stdout.txt")
        self.stderr_path = os.path.join(rundir, "stderr.txt")
        self._prefix = env.prefix
        self._folder = folder
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            # A session of its own: on failure the whole group goes, and
            # nothing else.
            self._process = subprocess.Popen(env.command(exe, *args), stdin=subprocess.DEVNULL,
                                             stdout=out, stderr=err, cwd=cwd,
                                             env={**os.environ, **(environ or {})},
                                             start_new_session=True)
        self.returncode = None

    @property
    def pid(self):
        return self._process.pid

    def running(self):
        return self._process.poll() is None

    def wait(self, timeout=15):
        """Waits for the program to end (timeout times SLOWDOWN); its exit code."""
        timeout *= SLOWDOWN
        try:
            self.returncode = self._process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise GuiTimeout(f"the program did not end within {timeout:g} s; "
                             f"it printed: {self.output()!r}") from None
        return self.returncode

    def assert_stays_open(self, seconds=QUIET):
        """Fails if the program ends within seconds."""
        try:
            self._process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            return
        raise AssertionError(f"the program ended (exit code {self._process.returncode}); "
                             f"it printed: {self.output()!r}")

    def output(self):
        """What the program printed so far (UTF-8), with Windows line ends as \\n."""
        with open(self.stdout_path, "rb") as f:
            return f.read().decode("utf-8", errors="replace").replace("\r\n", "\n")

    def errors(self):
        with open(self.stderr_path, "rb") as f:
            return f.read().decode("utf-8", errors="replace")

    def wait_for_output(self, pattern, timeout=10):
        """Waits until the output holds a line matching pattern; that match."""
        regex = re.compile(pattern, re.MULTILINE)
        return wait_until(lambda: regex.search(self.output()), timeout,
                          f"output matching {pattern!r}")

    def started(self):
        """Pids of the processes of this prefix that this program is or
        started, whether or not it still runs: those of its session (what
        it started plainly), and those whose command line names a path in
        the folder (what it started detached, such as the editor or the
        help viewer, which Wine gives sessions of their own)."""
        inside = []  # the folder as Windows and as Linux names it
        if self._folder:
            inside = [windows_path(self._folder).lower() + "\\",
                      os.path.abspath(self._folder).lower() + "/"]
        return [pid for pid, session, command in wine_processes(self._prefix)
                if (session == self._process.pid or any(f in command.lower() for f in inside))
                and not command.lower().startswith(DESKTOP_PROCESS)]

    def kill(self):
        """Ends the program and what it started (see started), also after
        the program itself has ended."""
        for _ in range(20):  # what is killed may have started more meanwhile
            pids = self.started()
            if not pids:
                break
            for pid in pids:
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
            time.sleep(0.1)
        if self.running():
            self._process.kill()
        self._process.wait(timeout=10)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.kill()
        return False


def wine_processes(prefix):
    """(pid, session id, command line) of each process running in the Wine
    prefix: Wine gives a process its Windows command line, and the prefix
    is in its environment."""
    wanted = os.path.realpath(prefix).encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/environ", "rb") as f:
                environ = f.read().split(b"\0")
            if not any(v.startswith(b"WINEPREFIX=") and
                       os.path.realpath(v[len(b"WINEPREFIX="):]) == wanted for v in environ):
                continue
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read()
            with open(f"/proc/{entry}/cmdline", "rb") as f:
                command = f.read().replace(b"\0", b" ").decode("utf-8", "replace").strip()
        except OSError:
            continue  # ended meanwhile, or not ours to read
        # The fields after the name in parentheses: state, ppid, pgrp, session, ...
        session = int(stat[stat.rindex(b")") + 2:].split()[3])
        yield int(entry), session, command


# --- X windows -----------------------------------------------------------

def xdotool(*args, timeout=10):
    try:
        done = subprocess.run(["xdotool", *map(str, args)], stdin=subprocess.DEVNULL,
                              capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise GuiTimeout(f"xdotool {' '.join(map(str, args))} took over {timeout:g} s") from None
    return done.returncode, done.stdout.decode("utf-8", errors="replace")


def find_windows(title, pid=None):
    """Visible windows with exactly this title (of process pid, if given)."""
    # xdotool matches a POSIX extended regular expression.
    exact = "^" + re.sub(r"([.\[\](){}*+?|^$\\])", r"\\\1", title) + "$"
    args = ["search", "--all", "--onlyvisible", "--name", exact]
    if pid is not None:
        args[1:1] = ["--pid", pid]
    _, out = xdotool(*args)
    return [int(w) for w in out.split()]


def find_window(title, pid=None, timeout=10):
    """The first visible window with exactly this title, once it is there.
    Polled: xdotool search --sync would wait without a deadline."""
    return wait_until(lambda: (find_windows(title, pid) or [None])[0], timeout,
                      f"a window titled {title!r}" + (f" of process {pid}" if pid else ""),
                      seen=visible_windows)


def wait_window_gone(title, pid=None, timeout=10):
    wait_until(lambda: not find_windows(title, pid), timeout,
               f"the window titled {title!r} to close", seen=visible_windows)


def window_name(window):
    code, out = xdotool("getwindowname", window)
    return out.strip() if code == 0 else None


def visible_windows():
    """The visible windows with a name, as a failure reports them."""
    _, out = xdotool("search", "--all", "--onlyvisible", "--name", ".")
    named = [f"{w} {window_name(w)!r}" for w in out.split()]
    return ", ".join(named) if named else "no visible window with a name"


def focused_window():
    _, out = xdotool("getwindowfocus")
    return int(out.strip() or 0)


def activate(window, timeout=10):
    """Makes window the active one with the keyboard focus, and lets it
    settle. Always asked for (X's focus alone may be there before Wine
    counts the window as active), and asked again until the focus comes: a
    busy window manager may drop a request, and xdotool's --sync would wait
    for it without a deadline."""
    next_request = [0.0]

    def focused():
        if time.monotonic() >= next_request[0]:
            next_request[0] = time.monotonic() + 3
            try:
                xdotool("windowactivate", "--sync", window, timeout=3)
            except GuiTimeout:
                return False
        return focused_window() == window

    def seen():
        focus = focused_window()
        return (f"the focus on window {focus} ({window_name(focus)!r}); window {window} "
                f"is {window_name(window)!r}, {_map_state(window)}")

    wait_until(focused, timeout, f"the focus on window {window}", seen=seen)
    time.sleep(SETTLE)


def _map_state(window):
    out = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True,
                         timeout=10).stdout.decode("utf-8", errors="replace")
    match = re.search(r"Map State:\s*(\w+)", out)
    return match.group(1) if match else "gone"


def key(*keys):
    """Presses keys (xdotool names: Tab, shift+Tab, alt+o, Return, ...) on the focused window."""
    xdotool("key", "--delay", 40, *keys)
    time.sleep(SETTLE)


def type_text(text):
    xdotool("type", "--delay", 30, "--", text)
    time.sleep(SETTLE)


def geometry(window):
    """The window's rectangle on the screen as X has it: Wine's client area
    for a window that the window manager decorates.

    From xwininfo: xdotool getwindowgeometry adds the window's offset inside
    the window manager's frame to its position (under openbox 1,20 too far
    right and down), while its clicks (mousemove --window) are placed right.
    """
    out = subprocess.run(["xwininfo", "-id", str(window)], capture_output=True,
                         timeout=10).stdout.decode("utf-8", errors="replace")
    values = {}
    for name in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height"):
        match = re.search(r"^\s*" + name + r":\s*(-?\d+)", out, re.MULTILINE)
        if not match:
            raise AssertionError(f"no {name} for window {window} in: {out!r}")
        values[name] = int(match.group(1))
    return Rect(values["Absolute upper-left X"], values["Absolute upper-left Y"],
                values["Width"], values["Height"])


def frame_extents(window):
    """(left, right, top, bottom) of the window manager's frame around window."""
    out = subprocess.run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"],
                         capture_output=True, timeout=10).stdout.decode()
    numbers = re.findall(r"\d+", out.partition("=")[2])
    if len(numbers) != 4:
        raise AssertionError(f"window {window} has no frame extents: {out!r}")
    return tuple(int(n) for n in numbers)


def click(window, x, y):
    """A left click at (x, y) of window's area as X has it."""
    # Not mousemove --sync: it waits for a motion that never comes when the
    # pointer is already there.
    xdotool("mousemove", "--window", window, x, y)
    r = geometry(window)
    wait_until(lambda: _pointer() == (r.left + x, r.top + y), 5, f"the pointer at {x},{y}")
    xdotool("click", 1)
    time.sleep(SETTLE)


def park_pointer():
    """Moves the pointer to the screen's bottom-right corner, where it lights
    up no button of a window being looked at."""
    _, out = xdotool("getdisplaygeometry")
    width, height = (int(n) for n in out.split())
    xdotool("mousemove", width - 1, height - 1)
    wait_until(lambda: _pointer() == (width - 1, height - 1), 5, "the pointer in the corner")


def _pointer():
    _, out = xdotool("getmouselocation", "--shell")
    values = dict(line.split("=", 1) for line in out.split() if "=" in line)
    return int(values["X"]), int(values["Y"])


def screenshot(window, path, frame=True):
    """Saves a PNG of window, with the window manager's frame unless frame is False."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if frame:
        r = geometry(window)
        left, right, top, bottom = frame_extents(window)
        crop = f"{r.width + left + right}x{r.height + top + bottom}+{r.left - left}+{r.top - top}"
        command = ["import", "-window", "root", "-crop", crop, "+repage", path]
    else:
        command = ["import", "-window", str(window), path]
    subprocess.run(command, check=True, timeout=30, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return path


# --- what the programs leave behind ----------------------------------------

def read_bytes(path):
    """A file's content; None while it does not exist."""
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


def run_wintool(env, *args):
    """Runs the tests' wintool.exe (MIRELON_WINTOOL_EXE); its output (UTF-8)
    and exit code."""
    done = subprocess.run(env.command(os.environ["MIRELON_WINTOOL_EXE"], *map(str, args)),
                          stdin=subprocess.DEVNULL, capture_output=True, timeout=30)
    return done.stdout.decode("utf-8", "replace").replace("\r\n", "\n"), done.returncode


def clipboard():
    return subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True,
                          timeout=10).stdout.decode("utf-8", "replace")


def set_clipboard(text):
    subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=text.encode("utf-8"),
                   timeout=10, check=True)


def help_viewers():
    """The running help viewers: {pid: command line}. The file a viewer shows
    is on its command line."""
    viewers = {}
    for path in glob.glob("/proc/[0-9]*/cmdline"):
        try:
            with open(path, "rb") as f:
                command = f.read().replace(b"\0", b" ").decode("utf-8", "replace")
        except OSError:
            continue  # gone meanwhile
        if "hh.exe" in command.lower():
            viewers[path.split("/")[2]] = command
    return viewers


# --- colours and pictures ----------------------------------------------------

def rgb(text):
    return tuple(int(n) for n in text.split())


def luminance(colour):
    def linear(c):
        c /= 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    """The contrast ratio of the accessibility guidelines (WCAG 2), 1 to 21."""
    low, high = sorted((luminance(a), luminance(b)))
    return (high + 0.05) / (low + 0.05)


class Pixels:
    """A picture's pixels, read through ImageMagick."""

    def __init__(self, path):
        size = subprocess.run(["identify", "-format", "%w %h", path], capture_output=True,
                              check=True, timeout=30).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"],
                                   capture_output=True, check=True, timeout=30).stdout

    def at(self, x, y):
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])

    def colours(self, left, top, right, bottom):
        """{colour: pixel count} of a rectangle, cut to the picture."""
        counts = {}
        for y in range(max(top, 0), min(bottom, self.height)):
            for x in range(max(left, 0), min(right, self.width)):
                counts[self.at(x, y)] = counts.get(self.at(x, y), 0) + 1
        return counts

    def outside(self, rects):
        """Every (x, y) of the picture that lies in none of rects."""
        for y in range(self.height):
            for x in range(self.width):
                if not any(l <= x < r and t <= y < b for l, t, r, b in rects):
                    yield x, y
