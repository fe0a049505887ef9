#!/usr/bin/env python3
"""Writes the release zip, the same bytes for the same inputs on every build.

    make_zip.py --out ZIP --folder NAME --version VERSION --history CHANGES
                [--source-dir DIR] (--file NAME=PATH | --text NAME=PATH)...

The zip holds one folder NAME/ and in it the given files, in the order given.
--file entries are copied as they are. --text entries are UTF-8 sources with
LF line ends; they go in as CP932 with CR LF, so that Notepad on any
Japanese Windows opens them, with @MIRELON_VERSION@ replaced by VERSION,
@MIRELON_HISTORY@ by the version history CHANGES (checked by history.py:
its newest entry must be VERSION's) and @MIRELON_HOMEPAGE@ by the project's
page (release_address.py). A character that CP932 lacks is an error, and so
is a name that is not ASCII.

Every entry has the same time: SOURCE_DATE_EPOCH if set, else the time of
the last commit of --source-dir, read as UTC. The attributes are fixed
(made on MS-DOS: a folder, and files with only the archive bit), and the
data is deflated at level 9 by Python's zlib. The zip is written only when
its bytes change, so that what depends on it is not rebuilt for nothing.
"""

import argparse
import io
import os
import subprocess
import sys
import time
import zipfile

sys.dont_write_bytecode = True  # nothing of ours left in the source tree
import history  # noqa: E402
import release_address  # noqa: E402

DOS_EPOCH = 315532800  # 1980-01-01 00:00:00 UTC, the earliest time a zip can hold
DOS_DIRECTORY, DOS_ARCHIVE = 0x10, 0x20
MADE_ON_MS_DOS = 0


class ReleaseError(Exception):
    pass


def source_date_epoch(source_dir):
    """The release's time stamp, as SOURCE_DATE_EPOCH means it."""
    value = os.environ.get("SOURCE_DATE_EPOCH")
    if value is None and source_dir:
        done = subprocess.run(["git", "-C", source_dir, "log", "-1", "--format=%ct"],
                              capture_output=True, text=True)
        if done.returncode == 0 and done.stdout.strip():
            value = done.stdout.strip()
    if value is None:
        raise ReleaseError("no SOURCE_DATE_EPOCH and no git commit to take the time from")
    if not value.isdigit():
        raise ReleaseError(f"SOURCE_DATE_EPOCH is not a number of seconds: {value!r}")
    return max(int(value), DOS_EPOCH)


def windows_text(data, name, fills):
    """UTF-8 with LF in, CP932 with CR LF out; fills: {placeholder: text}."""
    try:
        text = data.decode("utf-8")
    except UnicodeDecodeError as e:
        raise ReleaseError(f"{name}: not UTF-8 ({e})") from None
    if "\r" in text:
        raise ReleaseError(f"{name}: has CR characters; keep the source in LF")
    for placeholder, value in fills.items():
        text = text.replace(placeholder, value)
    if "@MIRELON_" in text:
        raise ReleaseError(f"{name}: holds a @MIRELON_...@ that nothing fills in")
    if not text.endswith("\n"):
        text += "\n"
    try:
        return text.replace("\n", "\r\n").encode("cp932")
    except UnicodeEncodeError as e:
        bad = text[e.start:e.end]
        raise ReleaseError(f"{name}: {bad!r} is not in code page 932") from None


def entry(name, epoch, attributes):
    info = zipfile.ZipInfo(name, date_time=time.gmtime(epoch)[:6])
    info.create_system = MADE_ON_MS_DOS
    info.external_attr = attributes
    info.compress_type = zipfile.ZIP_DEFLATED
    return info


def make_zip(folder, members, epoch):
    """The zip's bytes. members: (name, bytes) in their order."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as zf:
        folder_entry = entry(folder + "/", epoch, DOS_DIRECTORY)
        folder_entry.compress_type = zipfile.ZIP_STORED
        zf.writestr(folder_entry, b"")
        for name, data in members:
            zf.writestr(entry(f"{folder}/{name}", epoch, DOS_ARCHIVE), data, compresslevel=9)
    return out.getvalue()


def member(argument, kind):
    name, sep, path = argument.partition("=")
    if not sep or not name or not path:
        raise ReleaseError(f"--{kind} wants NAME=PATH, not {argument!r}")
    if not name.isascii() or "/" in name or "\\" in name:
        raise ReleaseError(f"{name!r}: names in the zip are plain ASCII file names")
    return name, path


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--history", required=True)
    parser.add_argument("--source-dir")
    parser.add_argument("--file", action="append", default=[], dest="members",
                        type=lambda s: ("file", s))
    parser.add_argument("--text", action="append", default=[], dest="members",
                        type=lambda s: ("text", s))
    args = parser.parse_args(argv[1:])
    try:
        if not args.folder.isascii() or "/" in args.folder:
            raise ReleaseError(f"{args.folder!r}: the folder's name is a plain ASCII name")
        try:
            with open(args.history, encoding="utf-8") as f:
                changes = f.read()
            history.checked(changes, args.version)
            homepage = release_address.homepage()
        except (OSError, UnicodeDecodeError, history.HistoryError,
                release_address.AddressError) as e:
            raise ReleaseError(f"{args.history}: {e}") from None
        fills = {"@MIRELON_VERSION@": args.version, "@MIRELON_HISTORY@": changes.rstrip("\n"),
                 "@MIRELON_HOMEPAGE@": homepage}
        members = []
        for kind, argument in args.members:
            name, path = member(argument, kind)
            try:
                with open(path, "rb") as f:
                    data = f.read()
            except OSError as e:
                raise ReleaseError(f"{name}: {e}") from None
            members.append((name, windows_text(data, name, fills) if kind == "text" else data))
        names = [name for name, _ in members]
        if len(set(n.lower() for n in names)) != len(names):
            raise ReleaseError(f"the same name twice: {names}")
        data = make_zip(args.folder, members, source_date_epoch(args.source_dir))
    except ReleaseError as e:
        print(f"make_zip.py: error: {e}", file=sys.stderr)
        return 1
    try:
        with open(args.out, "rb") as f:
            if f.read() == data:
                return 0
    except FileNotFoundError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    temporary = args.out + ".part"
    with open(temporary, "wb") as f:
        f.write(data)
    os.replace(temporary, args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
