"""Raster primitives the pictures are drawn with: colours, coverage masks
drawn supersampled, gradients, compositing, and pixel art.
"""

from PIL import Image, ImageChops, ImageDraw, ImageFilter

SS = 8  # supersampling factor for the coverage masks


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

def words(img, x, y, lengths, th, gap, col):
    """One line of text: rounded bars for words, gap pixels apart."""
    segs = []
    for n in lengths:
        segs.append(('rrect', x, y, x + n, y + th, th / 2))
        x += n + gap
    shape(img, segs, col)
