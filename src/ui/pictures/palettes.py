"""The colours the pictures share."""

from raster import hexc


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

MARK = {'E': GOLD_EDGE, 'G': GOLD, 'L': GOLD_LIGHT, 'W': WHITE}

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
