#!/usr/bin/python3
"""Drops files onto a window as a user would: a small GTK window offers them
as text/uri-list, and the mouse (xdotool) drags them from it onto the target.
Wine turns such an X drop into WM_DROPFILES for the window under the mouse.

    drop.py --onto WINDOW_ID PATH...

PATH are Linux paths. Exits 0 once the drag has ended, 1 if it did not end in
time. Needs Debian's python3-gi with GTK 3 and xdotool, on an X display with a
window manager.
"""
import argparse
import subprocess
import sys
import threading
import time
import urllib.parse

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

URI_LIST = 0


def xdotool(*args):
    return subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True,
                          text=True).stdout


def geometry(window):
    """(x, y, width, height) of a window, from xdotool."""
    out = xdotool("getwindowgeometry", "--shell", window)
    values = dict(line.split("=", 1) for line in out.split())
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def drag(source, target, done):
    """Presses on the source and moves in steps onto the target, then releases."""
    sx, sy = source
    tx, ty = target
    xdotool("mousemove", "--sync", sx, sy)
    time.sleep(0.2)
    xdotool("mousedown", "1")
    steps = 12
    for i in range(1, steps + 1):
        xdotool("mousemove", sx + (tx - sx) * i // steps, sy + (ty - sy) * i // steps)
        time.sleep(0.08)
    time.sleep(0.3)
    xdotool("mouseup", "1")
    done.set()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--onto", required=True, help="X window id of the drop target")
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()
    uris = ["file://" + urllib.parse.quote(p) for p in args.paths]

    window = Gtk.Window(title="mirelon drop source")
    window.set_default_size(160, 60)
    # Far from the target: the lower right corner of the screen.
    area = Gdk.Display.get_default().get_monitor(0).get_geometry()
    window.move(area.x + area.width - 220, area.y + area.height - 120)
    label = Gtk.Label(label="drag me")
    box = Gtk.EventBox()
    box.add(label)
    window.add(box)
    box.drag_source_set(Gdk.ModifierType.BUTTON1_MASK,
                        [Gtk.TargetEntry.new("text/uri-list", 0, URI_LIST)], Gdk.DragAction.COPY)

    def on_data_get(_widget, _context, data, _info, _time):
        data.set_uris(uris)

    ended = threading.Event()
    box.connect("drag-data-get", on_data_get)
    box.connect("drag-end", lambda *_: (ended.set(), GLib.timeout_add(300, Gtk.main_quit)))
    window.connect("destroy", Gtk.main_quit)
    window.show_all()

    released = threading.Event()

    def start():
        gx, gy = window.get_window().get_origin()[1:]
        alloc = box.get_allocation()
        source = (gx + alloc.x + alloc.width // 2, gy + alloc.y + alloc.height // 2)
        x, y, w, h = geometry(args.onto)
        threading.Thread(target=drag, args=(source, (x + w // 2, y + h // 2), released),
                         daemon=True).start()
        return False

    GLib.timeout_add(500, start)
    GLib.timeout_add(20000, Gtk.main_quit)  # a drag that never ends
    Gtk.main()
    return 0 if ended.is_set() else 1


if __name__ == "__main__":
    sys.exit(main())
