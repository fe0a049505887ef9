"""What the GUI tests know of Mirelon.exe itself: its windows' names, the
listings it writes and the settings file it keeps."""

import os

TITLE = "ミレロン"
CLASS = "TMainForm"
DIALOG = "設定"
HELP = "ミレロン ヘルプ"
ROOT = os.path.abspath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
DROP = os.path.join(ROOT, "tools", "drop.py")
SEPARATOR = "-" * 50
WM_CLOSE, WM_QUERYENDSESSION, WM_ENDSESSION = 0x10, 0x11, 0x16


def cp932(text):
    return text.replace("\n", "\r\n").encode("cp932")


def listing(*lines):
    return "".join(line + "\n" for line in lines)


def ini_value(path, section, key):
    """A value of a settings file, as the program writes it (UTF-16 or CP932)."""
    with open(path, "rb") as f:
        data = f.read()
    text = data[2:].decode("utf-16-le") if data.startswith(b"\xff\xfe") else data.decode("cp932")
    current = None
    for line in text.splitlines():
        if line.startswith("[") and line.endswith("]"):
            current = line[1:-1]
        elif current == section and line.startswith(key + "="):
            return line[len(key) + 1:]
    return None
