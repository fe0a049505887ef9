#!/usr/bin/env python3
"""The release's manifests and build record, read back as Scoop, winget and a
verifier would read them.

    test_manifests.py DIST     (the folder tools/release.sh wrote)

Every hash is the zip's own, every path a manifest names is in the zip, the
version is the project's (the top CMakeLists.txt), the JSON and YAML parse,
Scoop's autoupdate finds the hash in SHA256SUMS by its own rule, and
BUILDINFO.txt names the pinned libspng and every tool it must.
"""

import hashlib
import json
import os
import re
import sys
import unittest
import zipfile

import yaml

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
sys.dont_write_bytecode = True  # nothing of ours left in the source tree
sys.path.insert(0, os.path.join(ROOT, "tools"))
import history  # noqa: E402
import release_address  # noqa: E402

DIST = None
PE_I386 = 0x014C


def project_version():
    """The version users see, by the rule of cmake/version.cmake: the
    project's version in three parts, a fourth only when it is not 0."""
    with open(os.path.join(ROOT, "CMakeLists.txt"), encoding="utf-8") as f:
        m = re.search(r"^project\(Mirelon VERSION ([0-9.]+)", f.read(), re.MULTILINE)
    parts = (m.group(1).split(".") + ["0"] * 4)[:4]
    return ".".join(parts[:3] + ([parts[3]] if int(parts[3]) else []))


def pe_machine(data):
    pe = int.from_bytes(data[0x3C:0x40], "little")
    assert data[:2] == b"MZ" and data[pe:pe + 4] == b"PE\0\0", "no PE file"
    return int.from_bytes(data[pe + 4:pe + 6], "little")


class Release(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.version = project_version()
        cls.zip_name = f"Mirelon-{cls.version}.zip"
        cls.zip_path = os.path.join(DIST, cls.zip_name)
        with open(cls.zip_path, "rb") as f:
            cls.sha256 = hashlib.sha256(f.read()).hexdigest()
        with zipfile.ZipFile(cls.zip_path) as zf:
            cls.members = {info.filename: zf.read(info) for info in zf.infolist()}
        cls.url = release_address.download_folder(cls.version) + cls.zip_name
        with open(os.path.join(DIST, "SHA256SUMS"), encoding="ascii") as f:
            cls.sums = f.read()

    def in_zip(self, path):
        """The member at a Windows or zip path, which must be there."""
        name = path.replace("\\", "/")
        self.assertIn(name, self.members, f"{path} is not in the zip")
        return self.members[name]

    def test_the_release_holds_the_zip_its_sums_the_record_and_the_manifests(self):
        found = sorted(os.path.relpath(os.path.join(d, f), DIST)
                       for d, _, files in os.walk(DIST) for f in files)
        self.assertEqual(found, sorted([
            self.zip_name, "SHA256SUMS", "BUILDINFO.txt", "mirelon.json",
            "winget/Mirelon.Mirelon.yaml", "winget/Mirelon.Mirelon.installer.yaml",
            "winget/Mirelon.Mirelon.locale.ja-JP.yaml",
            "winget/Mirelon.Mirelon.locale.en-US.yaml"]))
        self.assertEqual(self.sums, f"{self.sha256}  {self.zip_name}\n")
        self.assertNotIn("Mirelon/Mirelon.ini", self.members,
                         "the zip must never hold the settings it would overwrite")

    def test_scoop(self):
        with open(os.path.join(DIST, "mirelon.json"), encoding="utf-8") as f:
            m = json.load(f)
        self.assertEqual(m["version"], self.version)
        self.assertEqual(m["hash"], self.sha256)
        self.assertEqual(m["url"], self.url)
        self.assertEqual(m["license"], "MIT")
        self.assertTrue(m["description"] and m["homepage"].startswith("https://"))
        folder = m["extract_dir"]
        self.assertEqual(folder, "Mirelon")
        self.assertEqual(pe_machine(self.in_zip(f"{folder}/{m['bin']}")), PE_I386)
        for target, _ in m["shortcuts"]:
            self.in_zip(f"{folder}/{target}")
        self.assertEqual(m["shortcuts"][0][1], "ミレロン")
        self.assertEqual(m["persist"], "Mirelon.ini")
        # Without a file in the persist folder Scoop makes a folder there.
        self.assertIn('Test-Path "$persist_dir\\Mirelon.ini"', m["pre_install"])
        self.assertIn('New-Item -ItemType File "$persist_dir\\Mirelon.ini"', m["pre_install"])
        self.assertTrue(m["checkver"])

        # autoupdate, as Scoop's checkver would run it for this very version.
        update = m["autoupdate"]
        self.assertEqual(update["url"].replace("$version", self.version), self.url)
        base = self.url.rsplit("/", 1)[0]
        self.assertEqual(update["hash"]["url"].replace("$baseurl", base),
                         f"{base}/SHA256SUMS")
        regex = (update["hash"]["regex"].replace("$sha256", "([a-fA-F\\d]{64})")
                 .replace("$basename", re.escape(self.zip_name)))
        found = re.search(regex, self.sums)
        self.assertIsNotNone(found, regex)
        self.assertEqual(found.group(1).lower(), self.sha256)

    def test_winget(self):
        folder = os.path.join(DIST, "winget")
        manifests = {}
        for name in sorted(os.listdir(folder)):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                text = f.read()
            m = yaml.safe_load(text)
            manifests[m["ManifestType"]] = manifests.get(m["ManifestType"], []) + [m]
            with self.subTest(manifest=name):
                self.assertEqual(m["PackageIdentifier"], "Mirelon.Mirelon")
                self.assertEqual(m["PackageVersion"], self.version)
                version = tuple(int(p) for p in m["ManifestVersion"].split("."))
                self.assertGreaterEqual(version, (1, 6, 0))
                self.assertIn(f".{m['ManifestVersion']}.schema.json", text.splitlines()[0])
        self.assertEqual(sorted(manifests), ["defaultLocale", "installer", "locale", "version"])
        self.assertEqual(len({m["ManifestVersion"] for ms in manifests.values() for m in ms}), 1)

        (version,) = manifests["version"]
        (default,) = manifests["defaultLocale"]
        self.assertEqual(version["DefaultLocale"], "ja-JP")
        self.assertEqual(default["PackageLocale"], "ja-JP")
        self.assertEqual([m["PackageLocale"] for m in manifests["locale"]], ["en-US"])
        for m in manifests["defaultLocale"] + manifests["locale"]:
            self.assertEqual(m["License"], "MIT")
            self.assertTrue(m["Publisher"] and m["PackageName"] and m["ShortDescription"])
        # The release notes are this version's entry of the history.
        with open(os.path.join(ROOT, "docs", "release", "CHANGES.txt"), encoding="utf-8") as f:
            _, _, items = history.checked(f.read(), self.version)[0]
        notes = default["ReleaseNotes"].replace("\n  ", "\n")
        self.assertEqual(notes, "\n".join("・" + item for item in items))

        (installer,) = manifests["installer"]
        self.assertEqual(installer["InstallerType"], "zip")
        self.assertEqual(installer["NestedInstallerType"], "portable")
        (nested,) = installer["NestedInstallerFiles"]
        self.assertEqual(nested["RelativeFilePath"], "Mirelon\\Mirelon.exe")
        self.assertEqual(nested["PortableCommandAlias"], "mirelon")
        self.assertEqual(pe_machine(self.in_zip(nested["RelativeFilePath"])), PE_I386)
        (package,) = installer["Installers"]
        self.assertEqual(package["Architecture"], "x86")
        self.assertEqual(package["InstallerSha256"].lower(), self.sha256)
        self.assertEqual(package["InstallerUrl"], self.url)

    def test_the_build_record_names_the_pinned_libspng_and_every_tool(self):
        with open(os.path.join(DIST, "BUILDINFO.txt"), encoding="utf-8") as f:
            record = f.read()
        with open(os.path.join(ROOT, "tools", "setup.sh"), encoding="utf-8") as f:
            pin = dict(re.findall(r"^spng_(version|sha256)=(\S+)$", f.read(), re.MULTILINE))
        self.assertIn(f"libspng: {pin['version']}, ", record)
        self.assertIn(f"SHA-256 {pin['sha256']}", record)
        self.assertRegex(record, r"(?m)^commit: [0-9a-f]{40}")
        self.assertIn(f"Mirelon {self.version}, {self.zip_name}", record)
        for label, package in [("host", "Debian"), ("cross compiler", "g++-mingw-w64-i686-posix"),
                               ("binutils", "binutils-mingw-w64-i686"),
                               ("MinGW-w64 runtime", "mingw-w64-i686-dev"),
                               ("zlib for MinGW", "libz-mingw-w64-dev"),
                               ("help compiler", "fp-utils"), ("zip writer", "with zlib")]:
            with self.subTest(label=label):
                # The package's name and an exact version after it.
                self.assertRegex(record, rf"(?m)^{label}: .*{re.escape(package)}:? \(?[0-9]")


if __name__ == "__main__":
    if len(sys.argv) < 2 or not os.path.isdir(sys.argv[1]):
        print("usage: test_manifests.py DIST", file=sys.stderr)
        sys.exit(2)
    DIST = sys.argv.pop(1)
    unittest.main()
