#!/usr/bin/env python3
"""Fills a folder with COUNT empty files whose names look like a real folder's.

    make_folder.py DIR COUNT

About one name in four is Japanese (kana, kanji, full-width letters and
digits), all of it encodable in code page 932, since the listing reads names
in that code page. Every name carries its own serial number, so names stay
distinct even for a file system that ignores case. A folder that already holds
exactly COUNT entries is kept as it is; any other content is replaced.
"""
import os
import random
import shutil
import sys

ASCII_STEMS = ["IMG", "DSC", "report", "Report", "notes", "invoice", "backup", "draft",
               "Meeting Minutes", "budget", "scan", "photo", "README", "setup", "data",
               "Bob's list", "final-final", "v2-review", "Screenshot"]
ASCII_EXTS = [".jpg", ".png", ".txt", ".docx", ".xlsx", ".pdf", ".zip", ".csv", ".mp3", ""]
JA_STEMS = ["写真", "議事録", "報告書", "見積書", "請求書", "会議資料", "ファイル", "データ",
            "ドキュメント", "旅行の思い出", "新しいフォルダー", "バックアップ", "テスト結果",
            "ｶﾀｶﾅ名", "ＡＢＣ資料", "第３四半期", "日本語の名前", "ひらがなのなまえ"]
JA_EXTS = [".txt", ".jpg", ".xlsx", ".docx", ".pdf", ""]


def names(count, rng):
    for serial in range(count):
        if rng.random() < 0.25:
            stem = rng.choice(JA_STEMS)
            tail = rng.choice(["（%d）" % rng.randint(1, 99), "_%04d年%02d月" %
                               (rng.randint(2000, 2030), rng.randint(1, 12)), "", " コピー"])
            yield "%s%s_%07d%s" % (stem, tail, serial, rng.choice(JA_EXTS))
        else:
            stem = rng.choice(ASCII_STEMS)
            tail = rng.choice(["_%08d" % rng.randint(0, 99999999), " (%d)" % rng.randint(1, 9),
                               "-%d.%d" % (rng.randint(0, 9), rng.randint(0, 99)), ""])
            yield "%s%s_%07d%s" % (stem, tail, serial, rng.choice(ASCII_EXTS))


def main():
    folder, count = sys.argv[1], int(sys.argv[2])
    if os.path.isdir(folder):
        with os.scandir(folder) as it:
            if sum(1 for _ in it) == count:
                return
        shutil.rmtree(folder)
    os.makedirs(folder + ".part", exist_ok=True)
    shutil.rmtree(folder + ".part")
    os.makedirs(folder + ".part")
    dir_fd = os.open(folder + ".part", os.O_RDONLY)
    try:
        for name in names(count, random.Random(20240601)):
            name.encode("cp932")  # must survive the narrow code page
            os.close(os.open(name, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o644, dir_fd=dir_fd))
    finally:
        os.close(dir_fd)
    os.rename(folder + ".part", folder)


if __name__ == "__main__":
    main()
