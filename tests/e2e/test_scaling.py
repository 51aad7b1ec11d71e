# SPDX-License-Identifier: MIT
"""The real program under Qt's high-DPI scaling, asked for through QT_SCALE_FACTOR and through
the desktop's font resolution (the X resource Xft.dpi): at each scale every outline on the
screen is whole and equally thick, the disk's circle is closed and the hatch keeps to the
disk."""

import math

import e2ecase
from kumidesktop import CLIENT_HEIGHT, CLIENT_WIDTH
from kumilayout import BLACK, CELL_BOX, DISK_BOX, DISK_CENTRE, SKY_BLUE, SWATCH_BOX, marker_box

# How a scale is asked for: the program's environment, the desktop's Xft.dpi (None: not set),
# and the scale that gives.
SCALINGS = [({"QT_SCALE_FACTOR": str(scale)}, None, scale)
            for scale in (1, 1.25, 1.5, 1.75, 2, 2.5, 3)]
SCALINGS += [({}, 120, 1.25), ({}, 144, 1.5)]

# Shapes whose outline is checked on all four sides: cells of the top and the bottom row, two
# markers and the swatch. Boxes in client coordinates. The top and bottom are checked in the
# middle, the left and right a quarter down, clear of the neighbouring cells' outlines, which
# the staggered rows put at half the height.
SHAPES = {
    "cell 1": CELL_BOX[1], "cell 3": CELL_BOX[3], "cell 5": CELL_BOX[5],
    "cell 60": CELL_BOX[60], "cell 63": CELL_BOX[63],
    "marker 1": marker_box(1), "marker 9": marker_box(9),
    "swatch": SWATCH_BOX,
}
SIDES_AT = 0.25
# The disk's circle, 412 pixels across, touches its square at the middle of each side.
CIRCLE = (DISK_CENTRE[0] - 206, DISK_BOX[1], 412, 412)

SEARCH = 3  # device pixels either side of an edge where its outline may begin


def _on_device(logical, scale):
    """The device pixel a logical coordinate of the window falls on, rounded to the nearest."""
    return math.floor(logical * scale + 0.5)


class Scaled:
    """Where client coordinates land on the screen for one run at one scale."""

    def __init__(self, program, scale):
        rect = program.rect()
        self.scale = scale
        self.window = (rect.x, rect.y)
        # The menu bar is as tall as the window less the client area, in logical pixels.
        self.menu = round(rect.height / scale) - CLIENT_HEIGHT

    def x(self, logical):
        return self.window[0] + _on_device(logical, self.scale)

    def y(self, logical):
        return self.window[1] + _on_device(self.menu + logical, self.scale)


def _black_run(screen, x, y, dx, dy):
    """Walks from (x, y) in steps of (dx, dy) to the first black pixel within 2 * SEARCH
    steps; gives the steps taken and the length of the black run there (0, 0 without one)."""
    for step in range(2 * SEARCH + 1):
        if screen.pixel(x + step * dx, y + step * dy) == BLACK:
            run = 0
            while screen.pixel(x + (step + run) * dx, y + (step + run) * dy) == BLACK:
                run += 1
            return step, run
    return 0, 0


def outline_runs(screen, at, box, sides_at):
    """The black run met on each side of a box, walking in from just outside it: top and
    bottom at the middle, left and right at sides_at of the height. {side: (steps, length)}."""
    left, top, width, height = box
    mid_x = at.x(left) + (at.x(left + width) - at.x(left)) // 2
    mid_y = at.y(top) + int((at.y(top + height) - at.y(top)) * sides_at)
    first_x, last_x = at.x(left), at.x(left + width) - 1
    first_y, last_y = at.y(top), at.y(top + height) - 1
    return {
        "top": _black_run(screen, mid_x, first_y - SEARCH, 0, 1),
        "bottom": _black_run(screen, mid_x, last_y + SEARCH, 0, -1),
        "left": _black_run(screen, first_x - SEARCH, mid_y, 1, 0),
        "right": _black_run(screen, last_x + SEARCH, mid_y, -1, 0),
    }


class ScaledWindow(e2ecase.EndToEndCase):
    SCREEN = (2100, 1700)  # room for the window at 3

    def test_outlines_are_whole_and_even_and_the_hatch_keeps_to_the_disk(self):
        for env, dpi, scale in SCALINGS:
            with self.subTest(env=env, dpi=dpi):
                self.desktop.set_font_dpi(dpi)
                program = self.start(env=env)
                at = Scaled(program, scale)
                self.assertEqual(program.rect().width, _on_device(CLIENT_WIDTH, scale))
                screen = self.desktop.screenshot()
                self.assert_outlines(screen, at)
                self.assert_hatch_inside_the_circle_only(screen, at)
                program.stop()

    def assert_outlines(self, screen, at):
        thicknesses = {}
        shapes = [(name, box, SIDES_AT) for name, box in SHAPES.items()] + [("circle", CIRCLE, 0.5)]
        for name, box, sides_at in shapes:
            for side, (steps, run) in outline_runs(screen, at, box, sides_at).items():
                where = "%s, %s side" % (name, side)
                self.assertGreater(run, 0, where + ": no outline")
                self.assertIn(steps, range(SEARCH - 1, SEARCH + 2), where + ": outline misplaced")
                thicknesses[where] = run
        # One pen: every outline, shared or not, is equally thick on the device.
        self.assertEqual(len(set(thicknesses.values())), 1, thicknesses)

    def assert_hatch_inside_the_circle_only(self, screen, at):
        left, top, width, height = DISK_BOX
        corners = [(left + 2, top + 2), (left + width - 3, top + 2),
                   (left + 2, top + height - 3), (left + width - 3, top + height - 3)]
        for cx, cy in corners:
            patch = [screen.pixel(at.x(cx) + dx, at.y(cy) + dy)
                     for dx in range(-4, 5) for dy in range(-4, 5)]
            self.assertFalse(SKY_BLUE in patch, "hatch outside the circle near %s" % ((cx, cy),))
        # Just inside the circle at its four sides, clear of the markers.
        for cx, cy in ((462, 60), (462, 463), (272, 300), (652, 300)):
            patch = [screen.pixel(at.x(cx) + dx, at.y(cy) + dy)
                     for dx in range(-12, 13) for dy in range(-1, 2)]
            self.assertTrue(SKY_BLUE in patch, "no hatch inside the circle at %s" % ((cx, cy),))


if __name__ == "__main__":
    e2ecase.main()
