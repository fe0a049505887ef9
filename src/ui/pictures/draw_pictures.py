#!/usr/bin/python3
"""Redraws every picture of this folder from scratch.

    /usr/bin/python3 draw_pictures.py

Needs only Pillow (Debian's python3-pil). Nothing but the scripts of this
folder decides the output: no fonts, no randomness, no timestamps, so with
the same Pillow and zlib a rerun gives the same bytes, and a diff in the
committed pictures means the drawing changed.

Small sizes are drawn on the pixel grid on purpose: edges sit on whole
pixels and only round corners and shadows get soft edges, so nothing blurs
when the program shows the pictures at 1:1.

The drawing is split by job: raster.py (the primitives), palettes.py (the
shared colours), drawings.py (the window picture, the background and the
icon's sizes), folders.py (the buttons' pixel-art folders) and writers.py
(the icon file); this file draws them all into this folder.
"""

import os

from drawings import app48, app96, background, icon16, icon32, icon256
from folders import (FOLDER_CLOSED, FOLDER_CLOSED_2X, FOLDER_OPEN,
                     FOLDER_OPEN_2X, folder)
from writers import ico

HERE = os.path.dirname(os.path.abspath(__file__))


def main():
    a48 = app48()
    a48.save(os.path.join(HERE, 'app48.png'), optimize=True)
    folder(FOLDER_CLOSED).save(os.path.join(HERE, 'folder_closed16.png'),
                               optimize=True)
    folder(FOLDER_OPEN).save(os.path.join(HERE, 'folder_open16.png'),
                             optimize=True)
    background().save(os.path.join(HERE, 'background.png'), optimize=True)
    app96().save(os.path.join(HERE, 'app48@2x.png'), optimize=True)
    folder(FOLDER_CLOSED_2X).save(
        os.path.join(HERE, 'folder_closed16@2x.png'), optimize=True)
    folder(FOLDER_OPEN_2X).save(
        os.path.join(HERE, 'folder_open16@2x.png'), optimize=True)
    background(2).save(os.path.join(HERE, 'background@2x.png'), optimize=True)
    data = ico([(icon256(), True), (a48, False), (icon32(), False),
                (icon16(), False)])
    with open(os.path.join(HERE, 'Mirelon.ico'), 'wb') as f:
        f.write(data)


if __name__ == '__main__':
    main()
