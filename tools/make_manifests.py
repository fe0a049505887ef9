#!/usr/bin/env python3
"""Writes the package manifests of a release beside its zip:

    make_manifests.py --zip DIST/Mirelon-VERSION.zip --version VERSION
                      --changes CHANGES.txt --license LICENSE.txt

    DIST/mirelon.json        Scoop, for a bucket
    DIST/winget/*.yaml       winget: the version, the default locale (ja-JP),
                             the en-US locale and the installer

Both install the zip as a portable program: its one folder Mirelon/ holds
Mirelon.exe, and Mirelon.ini beside it keeps the settings (Scoop persists
that file across updates). The addresses come from the one setting at the
top of tools/release.sh (release_address.py); the hash is the zip's; the
publisher is the copyright holder of LICENSE.txt; the release notes are the
version's entry of the history. The same inputs give the same bytes.
"""

import argparse
import hashlib
import json
import os
import re
import sys
import zipfile

sys.dont_write_bytecode = True  # nothing of ours left in the source tree
import history  # noqa: E402
import release_address  # noqa: E402

PACKAGE_IDENTIFIER = "Mirelon.Mirelon"
MANIFEST_VERSION = "1.10.0"
FOLDER = "Mirelon"
EXE = "Mirelon.exe"
INI = "Mirelon.ini"
SUMS = "SHA256SUMS"
DESCRIPTION_EN = ("Writes the names of the files and folders in a folder dropped on its window "
                  "to a text file and opens it in an editor (Japanese interface)")
SHORT_JA = "フォルダをドロップすると、中のファイルとフォルダの名前の一覧をテキスト ファイルに書き出します"
DESCRIPTION_JA = (
    "エクスプローラーからフォルダをミレロンのウィンドウにドロップすると、そのフォルダの直下にある"
    "ファイルとフォルダの名前の一覧をテキスト ファイルに書き出して、テキスト エディタで開きます。"
    "一覧をクリップボードにコピーすることもできます。設定は Mirelon.exe と同じフォルダの "
    "Mirelon.ini に保存され、レジストリは使いません。")


class ManifestError(Exception):
    pass


def scoop(version, url, sha256, homepage, download_pattern):
    autoupdate_folder = download_pattern.replace("{version}", "$version")
    checkver = ({"github": homepage} if homepage.startswith("https://github.com/")
                else {"url": homepage, "regex": r"Mirelon-([\d.]+)\.zip"})
    return {
        "version": version,
        "description": DESCRIPTION_EN,
        "homepage": homepage,
        "license": "MIT",
        "url": url,
        "hash": sha256,
        "extract_dir": FOLDER,
        # Scoop makes a folder where a persisted name does not exist yet; an
        # empty file is what the program reads as "no settings yet".
        "pre_install": (f'if (!(Test-Path "$persist_dir\\{INI}")) {{ '
                        f'New-Item -ItemType Directory -Force "$persist_dir" | Out-Null; '
                        f'New-Item -ItemType File "$persist_dir\\{INI}" | Out-Null }}'),
        "bin": EXE,
        "shortcuts": [[EXE, "ミレロン"]],
        "persist": INI,
        "checkver": checkver,
        "autoupdate": {
            "url": f"{autoupdate_folder}Mirelon-$version.zip",
            "hash": {"url": f"$baseurl/{SUMS}", "regex": "$sha256\\s+$basename"},
        },
    }


def yaml_text(kind, fields):
    """One winget manifest: plain keys, every scalar a double-quoted (JSON)
    string, so that no value is read as a number or a date."""
    def scalar(value):
        return json.dumps(value, ensure_ascii=False)

    lines = [f"# yaml-language-server: $schema=https://aka.ms/winget-manifest.{kind}."
             f"{MANIFEST_VERSION}.schema.json", ""]
    for key, value in fields:
        if isinstance(value, list):
            lines.append(f"{key}:")
            for item in value:
                if isinstance(item, list):  # a mapping: [(key, value), ...]
                    first = True
                    for k, v in item:
                        lines.append(f"{'- ' if first else '  '}{k}: {scalar(v)}")
                        first = False
                else:
                    lines.append(f"- {scalar(item)}")
        else:
            lines.append(f"{key}: {scalar(value)}")
    return "\n".join(lines) + "\n"


def winget(version, url, sha256, homepage, copyright_line, publisher, notes):
    head = [("PackageIdentifier", PACKAGE_IDENTIFIER), ("PackageVersion", version)]
    tail = [("ManifestVersion", MANIFEST_VERSION)]
    common_locale = [("Publisher", publisher), ("PublisherUrl", homepage),
                     ("PackageUrl", homepage), ("License", "MIT"), ("Copyright", copyright_line)]
    return {
        f"{PACKAGE_IDENTIFIER}.yaml": yaml_text("version", head + [
            ("DefaultLocale", "ja-JP"), ("ManifestType", "version")] + tail),
        f"{PACKAGE_IDENTIFIER}.installer.yaml": yaml_text("installer", head + [
            ("MinimumOSVersion", "6.0.6000"),
            ("InstallerType", "zip"),
            ("NestedInstallerType", "portable"),
            ("NestedInstallerFiles", [[("RelativeFilePath", f"{FOLDER}\\{EXE}"),
                                       ("PortableCommandAlias", "mirelon")]]),
            ("Installers", [[("Architecture", "x86"), ("InstallerUrl", url),
                             ("InstallerSha256", sha256.upper())]]),
            ("ManifestType", "installer")] + tail),
        f"{PACKAGE_IDENTIFIER}.locale.ja-JP.yaml": yaml_text("defaultLocale", head + [
            ("PackageLocale", "ja-JP"), ("PackageName", "ミレロン")] + common_locale + [
            ("ShortDescription", SHORT_JA), ("Description", DESCRIPTION_JA),
            ("Moniker", "mirelon"), ("Tags", ["file-list", "filename", "folder", "text"]),
            ("ReleaseNotes", notes), ("ManifestType", "defaultLocale")] + tail),
        f"{PACKAGE_IDENTIFIER}.locale.en-US.yaml": yaml_text("locale", head + [
            ("PackageLocale", "en-US"), ("PackageName", "Mirelon")] + common_locale + [
            ("ShortDescription", DESCRIPTION_EN),
            ("ManifestType", "locale")] + tail),
    }


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    for name in ("--zip", "--version", "--changes", "--license"):
        parser.add_argument(name, required=True)
    args = parser.parse_args(argv[1:])
    try:
        dist = os.path.dirname(os.path.abspath(args.zip))
        name = os.path.basename(args.zip)
        if name != f"Mirelon-{args.version}.zip":
            raise ManifestError(f"{name} is not the zip of version {args.version}")
        with open(args.zip, "rb") as f:
            sha256 = hashlib.sha256(f.read()).hexdigest()
        with zipfile.ZipFile(args.zip) as zf:
            if f"{FOLDER}/{EXE}" not in zf.namelist():
                raise ManifestError(f"{name} holds no {FOLDER}/{EXE}")
        pattern = release_address.download_pattern()
        url = release_address.download_folder(args.version, pattern) + name
        homepage = release_address.homepage(pattern)
        with open(args.license, encoding="utf-8") as f:
            m = re.search(r"^Copyright \(c\) (\d{4}(?:-\d{4})?) (.+)$", f.read(), re.MULTILINE)
        if not m:
            raise ManifestError(f"{args.license}: no line 'Copyright (c) YEAR HOLDER'")
        copyright_line, publisher = m.group(0), m.group(2)
        with open(args.changes, encoding="utf-8") as f:
            newest = history.checked(f.read(), args.version)[0]
        notes = "\n".join("・" + item.replace("\n", "\n  ") for item in newest[2])
    except (OSError, zipfile.BadZipFile, history.HistoryError, release_address.AddressError,
            ManifestError) as e:
        print(f"make_manifests.py: error: {e}", file=sys.stderr)
        return 1
    with open(os.path.join(dist, "mirelon.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump(scoop(args.version, url, sha256, homepage, pattern), f, indent=4,
                  ensure_ascii=False)
        f.write("\n")
    folder = os.path.join(dist, "winget")
    os.makedirs(folder, exist_ok=True)
    for file_name, text in winget(args.version, url, sha256, homepage, copyright_line, publisher,
                                  notes).items():
        with open(os.path.join(folder, file_name), "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
