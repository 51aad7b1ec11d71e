# SPDX-License-Identifier: MIT
"""Where things are in Kumi16's window and which colours they show, written down here
on their own (not read from the program) so that the tests compare the program with
an independent account. Coordinates are client-area pixels; a box is (x, y, width,
height) and covers x <= X < x + width, y <= Y < y + height."""

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
SKY_BLUE = (166, 202, 240)           # the disk's hatch
INITIAL_CURRENT = (215, 228, 242)    # how the start colour, system colour 28, is drawn

# The same colours as a pattern file stores them (0x00BBGGRR, or a negative system colour).
TCOLOR_WHITE = 16777215
TCOLOR_RED = 255
TCOLOR_INITIAL_CURRENT = -16777188

# Thread of each cell, cells 1..63 row by row (rows of 5 and 4 cells in turn).
THREAD_OF_CELL = (None,
                  7, 5, 3, 1, 16,
                  6, 4, 2, 7,
                  13, 11, 9, 8, 6,
                  12, 10, 15, 13,
                  3, 1, 16, 14, 12,
                  2, 7, 5, 3,
                  9, 8, 6, 4, 2,
                  15, 13, 11, 9,
                  16, 14, 12, 10, 15,
                  5, 3, 1, 16,
                  6, 4, 2, 7, 5,
                  11, 9, 8, 6,
                  12, 10, 15, 13, 11,
                  1, 16, 14, 12)
CELLS = range(1, 64)
THREADS = range(1, 17)


def cells_of(thread):
    return [n for n in CELLS if THREAD_OF_CELL[n] == thread]


# The braid diagram lies in a panel at (8, 48).
_PANEL = (8, 48)
_ROWS = ((16, 58), (45, 58), (73, 57), (102, 57), (129, 57), (158, 58), (185, 58),
         (215, 58), (242, 58), (272, 57), (299, 57), (328, 58), (355, 58), (385, 58))
_COLUMNS_OF_5 = ((14, 23), (58, 22), (101, 22), (144, 23), (187, 23))
_COLUMNS_OF_4 = ((36, 23), (79, 23), (122, 23), (166, 22))


def _cell_boxes():
    boxes = {}
    n = 1
    for row, (top, height) in enumerate(_ROWS):
        for left, width in (_COLUMNS_OF_5 if row % 2 == 0 else _COLUMNS_OF_4):
            boxes[n] = (_PANEL[0] + left, _PANEL[1] + top, width, height)
            n += 1
    return boxes


CELL_BOX = _cell_boxes()

# Each marker draws a rounded square (left, top, side) centred in a 44-pixel-wide box.
MARKER_SQUARE = {
    1: (427, 63, 23), 2: (462, 63, 23), 3: (572, 107, 22), 4: (593, 135, 22),
    5: (638, 234, 23), 6: (638, 262, 23), 7: (593, 367, 22), 8: (572, 395, 22),
    9: (463, 438, 22), 10: (428, 438, 22), 11: (327, 395, 22), 12: (306, 367, 22),
    13: (263, 262, 23), 14: (263, 234, 23), 15: (306, 135, 22), 16: (327, 107, 22),
}

SWATCH_BOX = (22, 20, 196, 22)
SITE_LABEL_AT = (348, 244)       # Label1, the site name across the disk
FORUM_LABEL_AT = (497, 498)      # Label5, the forum address
BANNER_BOX = (583, 61, 88, 31)   # Image1
DISK_BOX = (253, 56, 419, 412)
DISK_CENTRE = (462, 262)
DISK_RADIUS = 206


def centre(box):
    x, y, width, height = box
    return x + width // 2, y + height // 2


def marker_box(thread):
    x, y, side = MARKER_SQUARE[thread]
    return (x, y, side, side)


def inside(box, margin=3):
    """The pixels of a shape's box that its outline and rounded corners leave alone."""
    x, y, width, height = box
    return (x + margin, y + margin, width - 2 * margin, height - 2 * margin)
