# SPDX-License-Identifier: MIT
"""Where things are in Kumi16's window and which colours they show, written down on their
own (not read from the program) so that the tests compare the program with an independent
account: the places from tests/support/windowlayout.json, which the Qt Test programs read
too. Coordinates are client-area pixels; a box is (x, y, width, height) and covers
x <= X < x + width, y <= Y < y + height."""

import json
import os

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
RED = (255, 0, 0)
SKY_BLUE = (166, 202, 240)           # the disk's hatch
INITIAL_CURRENT = (215, 228, 242)    # how the start colour, system colour 28, is drawn

# The same colours as a pattern file stores them (0x00BBGGRR, or a negative system colour).
TCOLOR_WHITE = 16777215
TCOLOR_RED = 255
TCOLOR_INITIAL_CURRENT = -16777188

# The window's layout, as tests/support/windowlayout.json writes it down for every test.
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                       "windowlayout.json"), encoding="utf-8") as _file:
    _LAYOUT = json.load(_file)

# Thread of each cell, cells 1..63 row by row (rows of 5 and 4 cells in turn).
THREAD_OF_CELL = (None, *_LAYOUT["threadOfCell"])
CELLS = range(1, 64)
THREADS = range(1, 17)


def cells_of(thread):
    return [n for n in CELLS if THREAD_OF_CELL[n] == thread]


def _cell_boxes():
    panel_x, panel_y = _LAYOUT["cellPanel"]
    boxes = {}
    n = 1
    for row, (top, height) in enumerate(_LAYOUT["cellRows"]):
        for left, width in _LAYOUT["columnsOfFive" if row % 2 == 0 else "columnsOfFour"]:
            boxes[n] = (panel_x + left, panel_y + top, width, height)
            n += 1
    return boxes


CELL_BOX = _cell_boxes()

# Each marker draws a rounded square (left, top, side) centred in a 44-pixel-wide box.
MARKER_SQUARE = {t: tuple(square) for t, square in enumerate(_LAYOUT["markerSquares"], 1)}

SWATCH_BOX = tuple(_LAYOUT["swatch"])
SITE_LABEL_AT = tuple(_LAYOUT["labels"]["Label1"]["at"])   # the site name across the disk
FORUM_LABEL_AT = tuple(_LAYOUT["labels"]["Label5"]["at"])  # the forum address
BANNER_BOX = tuple(_LAYOUT["banner"])                      # Image1
DISK_BOX = tuple(_LAYOUT["disk"]["box"])
DISK_CENTRE = tuple(_LAYOUT["disk"]["centre"])
DISK_RADIUS = _LAYOUT["disk"]["radius"]
# The commands of the menu "Кумихимо", in order.
MENU_ITEMS = tuple(item for item in _LAYOUT["menu"]["items"] if item != "-")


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
