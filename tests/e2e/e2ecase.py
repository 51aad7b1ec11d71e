# SPDX-License-Identifier: MIT
"""The base of the end-to-end tests: each test gets its own Desktop, and checks what
the screen shows against kumilayout.

Run a test file as:  python3 test_window.py /path/to/kumi16 [unittest arguments]
"""

import os
import sys
import unittest

import kumidesktop
from kumilayout import (BLACK, CELL_BOX, CELLS, INITIAL_CURRENT, MARKER_SQUARE, SWATCH_BOX,
                        THREAD_OF_CELL, THREADS, WHITE, inside, marker_box)

KUMI16 = None


def main():
    global KUMI16
    if len(sys.argv) < 2 or not os.access(sys.argv[1], os.X_OK):
        sys.exit("usage: %s /path/to/kumi16 [unittest arguments]" % sys.argv[0])
    KUMI16 = os.path.abspath(sys.argv[1])
    unittest.main(argv=[sys.argv[0]] + sys.argv[2:], verbosity=2)


def _box_mismatches(screen, origin, box, colour, name):
    """The first pixel in box (client coordinates) that does not show colour, as a
    message, or None."""
    ox, oy = origin
    x0, y0, width, height = box
    for y in range(y0, y0 + height):
        for x in range(x0, x0 + width):
            seen = screen.pixel(ox + x, oy + y)
            if seen != colour:
                return "%s: pixel (%d, %d) is %s, not %s" % (name, x, y, seen, colour)
    return None


def design_mismatches(screen, origin, thread_colours, swatch=None):
    """What on the screen differs from a design where thread t shows thread_colours[t]:
    the inside of all 63 cells and all 16 marker squares, and the swatch if given."""
    problems = []
    for n in CELLS:
        problems.append(_box_mismatches(screen, origin, inside(CELL_BOX[n]),
                                        thread_colours[THREAD_OF_CELL[n]], "cell %d" % n))
    for t in THREADS:
        problems.append(_box_mismatches(screen, origin, inside(marker_box(t)),
                                        thread_colours[t], "marker of thread %d" % t))
    if swatch is not None:
        problems.append(_box_mismatches(screen, origin, inside(SWATCH_BOX), swatch, "swatch"))
    return [p for p in problems if p]


class EndToEndCase(unittest.TestCase):
    maxDiff = None
    SCREEN = (1280, 1024)  # the display's size in pixels

    def setUp(self):
        self.desktop = kumidesktop.Desktop(self.SCREEN)
        self.desktop.__enter__()
        self.addCleanup(self.desktop.__exit__, None, None, None)

    def start(self, *arguments, env=None):
        program = self.desktop.launch(KUMI16, arguments, env)
        self.addCleanup(self._print_output, program)
        program.wait_for_main_window()
        return program

    @staticmethod
    def _print_output(program):
        # The program prints nothing in a good run; whatever it printed helps on a failure.
        if program.output.strip():
            sys.stderr.write("--- kumi16 printed ---\n%s\n" % program.output)

    def assert_design(self, program, thread_colours, swatch=None):
        """Waits for the window to show the design, then checks every cell, every marker
        and the swatch."""
        problems = []

        def shown():
            problems[:] = design_mismatches(self.desktop.screenshot(), program.client_origin(),
                                            thread_colours, swatch)
            return not problems
        try:
            kumidesktop.wait_until(shown, "the window to show the design")
        except kumidesktop.DesktopError:
            pass
        self.assertEqual(problems, [])

    def assert_outlines_black(self, screen, program):
        """The outline of every cell and marker square is black where it is straight:
        the middle of its left edge."""
        ox, oy = program.client_origin()
        for n in CELLS:
            x, y, _, height = CELL_BOX[n]
            self.assertEqual(screen.pixel(ox + x, oy + y + height // 2), BLACK, "cell %d" % n)
        for t, (x, y, side) in MARKER_SQUARE.items():
            self.assertEqual(screen.pixel(ox + x, oy + y + side // 2), BLACK, "marker %d" % t)

    @staticmethod
    def all_threads(colour):
        return {t: colour for t in THREADS}

