"""The window picture at its sizes, the main window's background and the
icon's own drawings.
"""

from PIL import Image

from palettes import (BORDER, CLIENT_EDGE, CLOSE_BOT, CLOSE_EDGE, CLOSE_TOP,
                      FRAME, FRAME_BOT, GOLD, GOLD_EDGE, GOLD_LIGHT, HEADER,
                      MARK, NAME, PAPER, PAPER_BOT, RULE, TITLE_BOT, TITLE_MID,
                      TITLE_TOP, WHITE)
from raster import dashes, hexc, mix, shadow, shape, stamp, vgrad, words


# ------------------------------------------------------- the app picture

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
