#!/usr/bin/python3
"""Redraws every picture of this folder from scratch.

    /usr/bin/python3 draw_pictures.py

Needs only Pillow (Debian's python3-pil). Nothing but this file decides the
output: no fonts, no randomness, no timestamps, so with the same Pillow and
zlib a rerun gives the same bytes, and a diff in the committed pictures
means the drawing changed.

Small sizes are drawn on the pixel grid on purpose: edges sit on whole
pixels and only round corners and shadows get soft edges, so nothing blurs
when the program shows the pictures at 1:1.
"""

import os
import struct
from io import BytesIO

from PIL import Image, ImageChops, ImageDraw, ImageFilter

HERE = os.path.dirname(os.path.abspath(__file__))
SS = 8  # supersampling factor for the coverage masks


# ---------------------------------------------------------------- helpers

def hexc(h, a=255):
    h = h.lstrip('#')
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def mask(w, h, shapes):
    """Coverage mask of shapes given in pixel-edge coordinates.

    Each shape is ('rect', x0, y0, x1, y1) or ('rrect', x0, y0, x1, y1, r)
    or ('poly', [(x, y), ...]); x1/y1 are exclusive edges, so a rectangle on
    whole numbers covers whole pixels exactly (coverage 255, no fringe).
    A shape whose name starts with '-' is cut out again.
    """
    m = Image.new('L', (w * SS, h * SS), 0)
    d = ImageDraw.Draw(m)
    for sh in shapes:
        kind, fill = sh[0], 255
        if kind.startswith('-'):
            kind, fill = kind[1:], 0
        if kind == 'poly':
            d.polygon([(x * SS, y * SS) for x, y in sh[1]], fill=fill)
            continue
        x0, y0, x1, y1 = (v * SS for v in sh[1:5])
        box = [x0, y0, x1 - 1, y1 - 1]
        if kind == 'rect':
            d.rectangle(box, fill=fill)
        elif kind == 'rrect':
            d.rounded_rectangle(box, radius=sh[5] * SS, fill=fill)
    return m.resize((w, h), Image.BOX)


def vgrad(w, h, stops, y0=0, y1=None):
    """Image w x h whose rows run through colour stops between y0 and y1."""
    if y1 is None:
        y1 = h
    img = Image.new('RGBA', (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        t = (y + 0.5 - y0) / max(y1 - y0, 1e-9)
        t = min(max(t, 0.0), 1.0)
        for (p0, c0), (p1, c1) in zip(stops, stops[1:]):
            if t <= p1:
                col = mix(c0, c1, 0 if p1 == p0 else (t - p0) / (p1 - p0))
                break
        else:
            col = stops[-1][1]
        d.line([(0, y), (w - 1, y)], fill=col)
    return img


def paint(dst, m, fill):
    """Composite fill (a colour or an image) onto dst through mask m."""
    if isinstance(fill, tuple):
        layer = Image.new('RGBA', dst.size, fill)
    else:
        layer = fill.copy()
    layer.putalpha(ImageChops.multiply(layer.getchannel('A'), m))
    dst.alpha_composite(layer)


def shape(dst, shapes, fill):
    paint(dst, mask(dst.width, dst.height, shapes), fill)


def shadow(dst, shapes, dx, dy, blur, alpha):
    m = mask(dst.width, dst.height, shapes)
    m = ImageChops.offset(m, dx, dy)
    if blur:
        m = m.filter(ImageFilter.GaussianBlur(blur))
    m = m.point(lambda v: v * alpha // 255)
    paint(dst, m, (0, 0, 0, 255))


def pixels(rows, palette):
    """Pixel art: one character per pixel, looked up in palette."""
    img = Image.new('RGBA', (len(rows[0]), len(rows)))
    for y, row in enumerate(rows):
        assert len(row) == img.width, (y, row)
        for x, ch in enumerate(row):
            img.putpixel((x, y), palette[ch])
    return img


# ------------------------------------------------------- the app picture

# One palette for every size of the window picture, so that the icon and
# the picture on the version page read as the same object.
BORDER = hexc('#2E4F7A')
TITLE_TOP = hexc('#8DBDF0')
TITLE_MID = hexc('#5A97E0')
TITLE_BOT = hexc('#3A76C9')
FRAME = hexc('#4F88D2')
FRAME_BOT = hexc('#3D74C0')
CLIENT_EDGE = hexc('#2F5A91')
PAPER = hexc('#FFFFFF')
PAPER_BOT = hexc('#EEF3F9')
HEADER = hexc('#1E5BB5')
NAME = hexc('#56606E')
RULE = hexc('#A9B4C2')
CLOSE_TOP = hexc('#E8826A')
CLOSE_BOT = hexc('#C03A22')
CLOSE_EDGE = hexc('#7E2414')
GOLD_EDGE = hexc('#B07A0C')
GOLD_LIGHT = hexc('#FFE48A')
GOLD = hexc('#F4C640')
WHITE = hexc('#FFFFFF')


def window_body(img, box, r, title_h, frame, bw=1):
    """Border, title bar and frame of the window; returns the client box."""
    x0, y0, x1, y1 = box
    w, h = img.size
    shape(img, [('rrect', x0, y0, x1, y1, r)], BORDER)
    ix0, iy0, ix1, iy1 = x0 + bw, y0 + bw, x1 - bw, y1 - bw
    ir = max(r - bw, 0)
    tb = iy0 + title_h
    body = vgrad(w, h, [(0, TITLE_TOP), (0.45, TITLE_MID), (1, TITLE_BOT)],
                 iy0, tb)
    fr = vgrad(w, h, [(0, FRAME), (1, FRAME_BOT)], tb, iy1)
    body.paste(fr.crop((0, tb, w, h)), (0, tb))
    shape(img, [('rrect', ix0, iy0, ix1, iy1, ir)], body)
    # the light rim just inside the top edge, as on a glass title bar
    shape(img, [('rrect', ix0, iy0, ix1, iy1, ir),
                ('-rect', ix0, iy0 + bw, ix1, iy1)], WHITE[:3] + (120,))
    return ix0 + frame, tb, ix1 - frame, iy1 - frame


def close_button(img, box, r, cross=None, edge=1):
    x0, y0, x1, y1 = box
    w, h = img.size
    shape(img, [('rrect', x0, y0, x1, y1, r)], CLOSE_EDGE)
    shape(img, [('rrect', x0 + edge, y0 + edge, x1 - edge, y1 - edge,
                 max(r - edge, 0))],
          vgrad(w, h, [(0, CLOSE_TOP), (1, CLOSE_BOT)], y0 + edge, y1 - edge))
    if cross:
        cx, cy, s, t = cross
        shape(img, [('poly', [(cx - s, cy - s + t), (cx - s + t, cy - s),
                              (cx + s, cy + s - t), (cx + s - t, cy + s)]),
                    ('poly', [(cx + s - t, cy - s), (cx + s, cy - s + t),
                              (cx - s + t, cy + s), (cx - s, cy + s - t)])],
              WHITE)


def client(img, box, edge=1):
    x0, y0, x1, y1 = box
    w, h = img.size
    if edge:
        shape(img, [('rect', x0, y0, x1, y1)], CLIENT_EDGE)
        x0, y0, x1, y1 = x0 + edge, y0 + edge, x1 - edge, y1 - edge
    shape(img, [('rect', x0, y0, x1, y1)],
          vgrad(w, h, [(0, PAPER), (1, PAPER_BOT)], y0, y1))
    return x0, y0, x1, y1


def dashes(img, x0, x1, y, on, off, th, col):
    segs, x = [], x0
    while x < x1:
        segs.append(('rect', x, y, min(x + on, x1), y + th))
        x += on + off
    shape(img, segs, col)


def stamp(img, x, y, rows, palette):
    """Pixel art pasted over img; ' ' leaves the pixel as it is."""
    for dy, row in enumerate(rows):
        for dx, ch in enumerate(row):
            if ch != ' ':
                img.putpixel((x + dx, y + dy), palette[ch])


MARK = {'E': GOLD_EDGE, 'G': GOLD, 'L': GOLD_LIGHT, 'W': WHITE}

# the folder beside each header line of the listing
MARK48 = ['EEE   ',
          'ELLEEE',
          'EGGGGE',
          'EGGGGE',
          'EEEEEE']
MARK32 = ['EEE   ',
          'ELLLLE',
          'EEEEEE']
# the close button's cross of the double-size picture, 2 pixels a stroke
CROSS96 = ['WW  WW',
           ' WWWW ',
           '  WW  ',
           '  WW  ',
           ' WWWW ',
           'WW  WW']
# the same folder for the double-size picture: rounded corners and a sloping
# tab, which the 48 has no room for
MARK96 = [' EEEE       ',
          'EEEEEE      ',
          'EELLLEEEEEE ',
          'EELLLLEEEEEE',
          'EEGGGGGGGGEE',
          'EEGGGGGGGGEE',
          'EEGGGGGGGGEE',
          'EEGGGGGGGGEE',
          'EEEEEEEEEEEE',
          ' EEEEEEEEEE ']


def app48():
    img = Image.new('RGBA', (48, 48), (0, 0, 0, 0))
    win = (3, 5, 45, 43)
    shadow(img, [('rrect', *win, 2)], 1, 1, 1.2, 90)
    cbox = window_body(img, win, r=2, title_h=8, frame=2)
    # caption: a tiny window mark and a line standing for the title text
    shape(img, [('rect', 6, 8, 10, 11)], WHITE)
    shape(img, [('rect', 7, 9, 9, 10)], TITLE_BOT)
    shape(img, [('rect', 12, 9, 24, 10)], WHITE[:3] + (200,))
    close_button(img, (34, 7, 43, 12), 1)
    stamp(img, 37, 8, ['W W', ' W ', 'W W'], MARK)
    x0, y0, x1, y1 = client(img, cbox)
    # a listing: header, names, rule, next header, names
    stamp(img, x0 + 2, y0 + 1, MARK48, MARK)
    shape(img, [('rect', x0 + 10, y0 + 3, x0 + 28, y0 + 4)], HEADER)
    names = [(y0 + 7, 20), (y0 + 10, 14), (y0 + 13, 23)]
    shape(img, [('rect', x0 + 4, y, x0 + 4 + n, y + 1) for y, n in names], NAME)
    dashes(img, x0 + 2, x1 - 2, y0 + 16, 2, 1, 1, RULE)
    stamp(img, x0 + 2, y0 + 18, MARK48, MARK)
    shape(img, [('rect', x0 + 10, y0 + 20, x0 + 24, y0 + 21)], HEADER)
    return img


def app96():
    """app48 drawn again on a grid twice as fine, for screens above 96 DPI.

    Every place and line of app48 at twice the size, so the program can
    average it down to any size between; what the finer grid adds is only
    detail app48 has no room for (the cross's diagonal steps, the
    folders' corners), never a new element.
    """
    img = Image.new('RGBA', (96, 96), (0, 0, 0, 0))
    win = (6, 10, 90, 86)
    shadow(img, [('rrect', *win, 4)], 2, 2, 2.4, 90)
    cbox = window_body(img, win, r=4, title_h=16, frame=4, bw=2)
    shape(img, [('rect', 12, 16, 20, 22)], WHITE)
    shape(img, [('rect', 14, 18, 18, 20)], TITLE_BOT)
    shape(img, [('rect', 24, 18, 48, 20)], WHITE[:3] + (200,))
    close_button(img, (68, 14, 86, 24), 2, edge=2)
    stamp(img, 74, 16, CROSS96, MARK)
    x0, y0, x1, y1 = client(img, cbox, edge=2)
    stamp(img, x0 + 4, y0 + 2, MARK96, MARK)
    shape(img, [('rect', x0 + 20, y0 + 6, x0 + 56, y0 + 8)], HEADER)
    names = [(y0 + 14, 40), (y0 + 20, 28), (y0 + 26, 46)]
    shape(img, [('rect', x0 + 8, y, x0 + 8 + n, y + 2) for y, n in names], NAME)
    dashes(img, x0 + 4, x1 - 4, y0 + 32, 4, 2, 2, RULE)
    stamp(img, x0 + 4, y0 + 36, MARK96, MARK)
    shape(img, [('rect', x0 + 20, y0 + 40, x0 + 48, y0 + 42)], HEADER)
    return img


# --------------------------------------------------------- the folders

# The dialog keys out #FF00FF, so the folders are plain pixel art: every
# pixel is either exactly magenta or a folder colour, never a blend of the
# two, which would show as a pink fringe on the button.
MAGENTA = (255, 0, 255, 255)
FOLDER_PALETTE = {
    '.': MAGENTA,
    'o': hexc('#A8740A'),   # outline
    'd': hexc('#865A05'),   # outline along the bottom
    'h': hexc('#FFF5C9'),   # highlight on the front edge
    '1': hexc('#FFE58C'),
    '2': hexc('#FAD560'),
    '3': hexc('#F0C13E'),
    '4': hexc('#DCA42A'),   # back panel / inside of the folder
    '5': hexc('#C98F1C'),   # inside, in the shade of the front panel
    # only the double-size folders have rows enough for these
    'a': hexc('#FDDD76'),   # between 1 and 2
    'c': hexc('#F5CB4F'),   # between 2 and 3
    'b': hexc('#E7B43A'),   # light along the top edges of the back panel
}

FOLDER_CLOSED = [
    '................',
    '................',
    '..oooo..........',
    '.o4444o.........',
    '.o44444ooooooo..',
    '.o444444444444o.',
    '.ohhhhhhhhhhhho.',
    '.oh11111111111o.',
    '.oh11111111111o.',
    '.oh22222222222o.',
    '.oh22222222222o.',
    '.o333333333333o.',
    '.o333333333333o.',
    '..dddddddddddd..',
    '................',
    '................',
]

FOLDER_OPEN = [
    '................',
    '................',
    '..oooo..........',
    '.o4444o.........',
    '.o44444ooooooo..',
    '.o444444444444o.',
    '.o455555555555o.',
    '.o45oooooooooooo',
    '.o45ohhhhhhhhhho',
    '.o4oh111111111o.',
    '.o4oh222222222o.',
    '.ooh222222222o..',
    '.oo3333333333o..',
    '.ddddddddddddd..',
    '................',
    '................',
]


# The same two folders on a grid twice as fine: every line of the 16 at
# twice the width, with one-pixel steps where the 16 has to step by whole
# pixels (the tab, the corners, the tilted front) and the front's shading
# in finer bands. Same rule: no colour but magenta and the folder's own.

FOLDER_CLOSED_2X = [
    '................................',
    '................................',
    '................................',
    '................................',
    '....oooooooo....................',
    '...oooooooooo...................',
    '..oobbbbbbbboo..................',
    '..oo44444444boo.................',
    '..oo444444444boooooooooooooo....',
    '..oo4444444444boooooooooooooo...',
    '..oo44444444444bbbbbbbbbbbbboo..',
    '..oo444444444444444444444444oo..',
    '..oohhhhhhhhhhhhhhhhhhhhhhhhoo..',
    '..oohhhhhhhhhhhhhhhhhhhhhhhhoo..',
    '..oohh1111111111111111111111oo..',
    '..oohh1111111111111111111111oo..',
    '..oohh1111111111111111111111oo..',
    '..oohhaaaaaaaaaaaaaaaaaaaaaaoo..',
    '..oohhaaaaaaaaaaaaaaaaaaaaaaoo..',
    '..oohh2222222222222222222222oo..',
    '..oohh2222222222222222222222oo..',
    '..oohh2222222222222222222222oo..',
    '..ooccccccccccccccccccccccccoo..',
    '..ooccccccccccccccccccccccccoo..',
    '..oo333333333333333333333333oo..',
    '..oo333333333333333333333333oo..',
    '...dddddddddddddddddddddddddd...',
    '....dddddddddddddddddddddddd....',
    '................................',
    '................................',
    '................................',
    '................................',
]

FOLDER_OPEN_2X = [
    '................................',
    '................................',
    '................................',
    '................................',
    '....oooooooo....................',
    '...oooooooooo...................',
    '..oobbbbbbbboo..................',
    '..oo44444444boo.................',
    '..oo444444444boooooooooooooo....',
    '..oo4444444444boooooooooooooo...',
    '..oo44444444444bbbbbbbbbbbbboo..',
    '..oo444444444444444444444444oo..',
    '..oo445555555555555555555555oo..',
    '..oo445555555555555555555555oo..',
    '..oo4455oooooooooooooooooooooooo',
    '..oo4455oooooooooooooooooooooooo',
    '..oo445oohhhhhhhhhhhhhhhhhhhhoo.',
    '..oo445oohhhhhhhhhhhhhhhhhhhhoo.',
    '..oo445oohh111111111111111111oo.',
    '..oo44oohh111111111111111111oo..',
    '..oo44oohhaaaaaaaaaaaaaaaaaaoo..',
    '..oo44oohhaaaaaaaaaaaaaaaaaaoo..',
    '..oo4oohh222222222222222222oo...',
    '..oo4oohh222222222222222222oo...',
    '..oo4ooccccccccccccccccccccoo...',
    '..oooo33333333333333333333oo....',
    '...ddddddddddddddddddddddddd....',
    '....ddddddddddddddddddddddd.....',
    '................................',
    '................................',
    '................................',
    '................................',
]


def folder(rows):
    return pixels(rows, FOLDER_PALETTE).convert('RGB')


# ------------------------------------------------------ main background

# The tray sits left of x = 122; from there to the right edge the window
# draws its two link labels straight onto the white.
TRAY = (6, 6, 122, 59)


def background(s=1):
    """The tray on white, at scale s (1, or 2 for screens above 96 DPI).

    At 2 every line is 2 pixels wide and every place doubled, so the tray
    still ends at x = 2 * 122; the finer grid gets smoother mitres and
    gradients and a shade on the floor that fades instead of stopping.
    """
    img = Image.new('RGBA', (180 * s, 65 * s), WHITE)
    w, h = img.size
    x0, y0, x1, y1 = (v * s for v in TRAY)
    # rim: outer edge, flat top of the rim, inner lip
    shape(img, [('rect', x0, y0, x1, y1)], hexc('#A9A9A9'))
    shape(img, [('rect', x0 + s, y0 + s, x1 - s, y1 - s)],
          vgrad(w, h, [(0, hexc('#FBFBFB')), (1, hexc('#EDEDED'))], y0, y1))
    lx0, ly0, lx1, ly1 = x0 + 4 * s, y0 + 4 * s, x1 - 4 * s, y1 - 4 * s
    shape(img, [('rect', lx0, ly0, lx1, ly1)], hexc('#B9B9B9'))
    # the four walls sloping down to the floor, mitred at the corners;
    # light falls from above, so the far (top) wall is darkest
    d = 6 * s
    fx0, fy0, fx1, fy1 = lx0 + s + d, ly0 + s + d, lx1 - s - d, ly1 - s - d
    ox0, oy0, ox1, oy1 = lx0 + s, ly0 + s, lx1 - s, ly1 - s
    walls = [
        ([(ox0, oy0), (ox1, oy0), (fx1, fy0), (fx0, fy0)], '#D3D3D3'),
        ([(ox0, oy0), (fx0, fy0), (fx0, fy1), (ox0, oy1)], '#DEDEDE'),
        ([(ox1, oy0), (ox1, oy1), (fx1, fy1), (fx1, fy0)], '#E7E7E7'),
        ([(ox0, oy1), (fx0, fy1), (fx1, fy1), (ox1, oy1)], '#EEEEEE'),
    ]
    for poly, col in walls:
        shape(img, [('poly', poly)], hexc(col))
    # floor, with its own edge where the walls meet it
    shape(img, [('rect', fx0, fy0, fx1, fy1)], hexc('#C6C6C6'))
    shape(img, [('rect', fx0 + s, fy0 + s, fx1 - s, fy1 - s)],
          vgrad(w, h, [(0, hexc('#F3F3F3')), (1, hexc('#FAFAFA'))],
                fy0, fy1))
    # the floor sits below the rim, so its far edges lie in shade, one
    # pixel ring per scale step, each lighter towards the floor
    for i in range(s):
        e = s + i
        shape(img, [('rect', fx0 + e, fy0 + e, fx1 - s, fy0 + e + 1),
                    ('rect', fx0 + e, fy0 + e + 1, fx0 + e + 1, fy1 - s)],
              mix(hexc('#E4E4E4'), hexc('#F3F3F3'), i / s))
    return img.convert('RGB')


# ------------------------------------------------------------- the icon

# Each size of the icon is laid out for its own pixel grid rather than
# scaled from another: the 48 is the version-page picture itself, the 32
# and 16 keep fewer, whole-pixel lines so they stay legible.

def icon16():
    img = Image.new('RGBA', (16, 16), (0, 0, 0, 0))
    cbox = window_body(img, (0, 1, 16, 15), r=1, title_h=3, frame=0)
    close_button(img, (10, 2, 14, 5), 0)
    x0, y0, x1, y1 = client(img, cbox, edge=0)
    stamp(img, x0 + 1, y0 + 1, ['EE'], MARK)
    shape(img, [('rect', x0 + 3, y0 + 1, x0 + 10, y0 + 2)], HEADER)
    shape(img, [('rect', x0 + 2, y0 + 3, x0 + 11, y0 + 4),
                ('rect', x0 + 2, y0 + 5, x0 + 8, y0 + 6),
                ('rect', x0 + 2, y0 + 7, x0 + 10, y0 + 8)], NAME)
    return img


def icon32():
    img = Image.new('RGBA', (32, 32), (0, 0, 0, 0))
    win = (1, 2, 31, 30)
    shadow(img, [('rrect', *win, 2)], 1, 1, 0.8, 70)
    cbox = window_body(img, win, r=2, title_h=5, frame=1)
    shape(img, [('rect', 4, 4, 7, 6)], WHITE)
    shape(img, [('rect', 9, 5, 17, 6)], WHITE[:3] + (200,))
    close_button(img, (22, 3, 29, 8), 1)
    stamp(img, 24, 4, ['W W', ' W ', 'W W'], MARK)
    x0, y0, x1, y1 = client(img, cbox)
    stamp(img, x0 + 1, y0 + 2, MARK32, MARK)
    shape(img, [('rect', x0 + 8, y0 + 3, x0 + 19, y0 + 4)], HEADER)
    names = [(y0 + 6, 14), (y0 + 8, 10), (y0 + 10, 16)]
    shape(img, [('rect', x0 + 3, y, x0 + 3 + n, y + 1) for y, n in names], NAME)
    dashes(img, x0 + 1, x1 - 1, y0 + 12, 2, 1, 1, RULE)
    stamp(img, x0 + 1, y0 + 14, MARK32, MARK)
    shape(img, [('rect', x0 + 8, y0 + 15, x0 + 16, y0 + 16)], HEADER)
    return img


def words(img, x, y, lengths, th, gap, col):
    """One line of text: rounded bars for words, gap pixels apart."""
    segs = []
    for n in lengths:
        segs.append(('rrect', x, y, x + n, y + th, th / 2))
        x += n + gap
    shape(img, segs, col)


def folder256(img, x, y, s):
    """The yellow folder beside a header line, s pixels wide."""
    w, h = img.size
    u = s / 24.0
    body = [('rrect', x, y + 3 * u, x + s, y + 18 * u, 2 * u),
            ('rrect', x, y, x + 9 * u, y + 6 * u, 2 * u)]
    shape(img, body, GOLD_EDGE)
    shape(img, [('rrect', x + u, y + u, x + 8 * u, y + 6 * u, u),
                ('rrect', x + u, y + 4 * u, x + s - u, y + 17 * u, u)],
          hexc('#E3AE2E'))
    shape(img, [('rrect', x + u, y + 7 * u, x + s - u, y + 17 * u, u)],
          vgrad(w, h, [(0, GOLD_LIGHT), (1, GOLD)], y + 7 * u, y + 17 * u))
    shape(img, [('rect', x + 2 * u, y + 8 * u, x + s - 2 * u, y + 9 * u)],
          hexc('#FFF7D6', 200))


def icon256():
    img = Image.new('RGBA', (256, 256), (0, 0, 0, 0))
    w, h = img.size
    win = (12, 24, 244, 234)
    shadow(img, [('rrect', *win, 10)], 0, 6, 7, 110)
    shadow(img, [('rrect', *win, 10)], 0, 2, 2, 60)
    cbox = window_body(img, win, r=10, title_h=34, frame=7, bw=2)
    # caption: the window's own small mark and its title text
    shape(img, [('rrect', 26, 35, 46, 51, 2)], WHITE)
    shape(img, [('rect', 28, 39, 44, 49)], TITLE_TOP)
    shape(img, [('rect', 28, 39, 44, 41)], TITLE_BOT)
    words(img, 54, 40, [30, 22, 16], 6, 5, WHITE[:3] + (215,))
    # minimise, maximise, close
    for bx in (150, 178):
        shape(img, [('rrect', bx, 29, bx + 26, 50, 3)], BORDER[:3] + (170,))
        shape(img, [('rrect', bx + 1, 30, bx + 25, 49, 2)],
              vgrad(w, h, [(0, hexc('#C9E0FA')), (1, hexc('#7FAEE6'))], 30, 49))
    shape(img, [('rect', 157, 42, 169, 45)], WHITE)
    shape(img, [('rect', 185, 35, 197, 45), ('-rect', 187, 38, 195, 43)], WHITE)
    close_button(img, (206, 29, 238, 50), 3, (222, 39.5, 6, 2.6))
    x0, y0, x1, y1 = client(img, cbox, edge=2)
    # the listing: header, names, rule, next header, names
    fs = 24
    lx = x0 + 12
    folder256(img, lx, y0 + 9, fs)
    words(img, lx + fs + 8, y0 + 14, [96], 8, 6, HEADER)
    rows = [[34, 28, 44], [52, 22], [30, 60, 18], [46, 34]]
    y = y0 + 38
    for r in rows:
        words(img, lx + 8, y, r, 6, 6, NAME)
        y += 15
    dashes(img, lx, x1 - 12, y + 2, 8, 5, 3, RULE)
    y += 16
    folder256(img, lx, y, fs)
    words(img, lx + fs + 8, y + 5, [70], 8, 6, HEADER)
    words(img, lx + 8, y + 29, [40, 52], 6, 6, NAME)
    return img


def dib(img):
    """32-bit BGRA bitmap with its AND mask, as an .ico stores it."""
    w, h = img.size
    head = struct.pack('<IiiHHIIiiII', 40, w, h * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    px = img.load()
    xor = bytearray()
    for y in range(h - 1, -1, -1):
        for x in range(w):
            r, g, b, a = px[x, y]
            xor += bytes((b, g, r, a))
    # The mask only matters where alpha is ignored; there the half-covered
    # edge pixels count as inside when at least half opaque.
    stride = ((w + 31) // 32) * 4
    andm = bytearray()
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            if px[x, y][3] < 128:
                row[x // 8] |= 0x80 >> (x % 8)
        andm += row
    return head + bytes(xor) + bytes(andm)


def png_bytes(img):
    buf = BytesIO()
    img.save(buf, 'PNG', optimize=True)
    return buf.getvalue()


def ico(images):
    """The .ico container; images: list of (RGBA image, store as PNG).

    Only the 256 is stored as PNG: older readers take the small sizes
    solely as DIBs.
    """
    blobs = [png_bytes(im) if as_png else dib(im) for im, as_png in images]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for (im, _), blob in zip(images, blobs):
        w, h = im.size
        out += struct.pack('<BBBBHHII', w % 256, h % 256, 0, 0, 1, 32,
                           len(blob), offset)
        offset += len(blob)
    return out + b''.join(blobs)


# ----------------------------------------------------------------- main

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
