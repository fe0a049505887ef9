"""The file formats the icon is written in: its DIBs and its container."""

import struct
from io import BytesIO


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
