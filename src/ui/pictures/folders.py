"""The two folders of the dialog's buttons, as pixel art, at 1x and 2x."""

from palettes import FOLDER_PALETTE
from raster import pixels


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
