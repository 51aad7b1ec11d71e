# SPDX-License-Identifier: MIT
"""The real program at start, under presses on cells and markers, and at exit."""

import e2ecase
from kumidesktop import CAPTION, CLIENT_HEIGHT, CLIENT_WIDTH
from kumilayout import (CELL_BOX, DISK_BOX, DISK_CENTRE, DISK_RADIUS, INITIAL_CURRENT, SKY_BLUE,
                        WHITE, centre, marker_box)


class StartAndExit(e2ecase.EndToEndCase):

    def test_window_is_centred_with_a_blank_design_and_exit_ends_with_code_0(self):
        program = self.start()

        rect = program.rect()
        screen_width, screen_height = self.desktop.display_size()
        self.assertEqual(rect.width, CLIENT_WIDTH)
        menu_bar = rect.height - CLIENT_HEIGHT
        self.assertTrue(10 <= menu_bar <= 40, "menu bar of %d pixels" % menu_bar)
        self.assertEqual((rect.x, rect.y),
                         (screen_width // 2 - rect.width // 2, screen_height // 2 - rect.height // 2))
        self.assertEqual(program.caption(), CAPTION)

        self.assert_design(program, self.all_threads(WHITE), swatch=INITIAL_CURRENT)
        screen = self.desktop.screenshot()
        self.assert_outlines_black(screen, program)
        self.assert_hatched_disk(screen, program)

        program.choose_menu("Выход")
        self.assertEqual(program.wait_exit(), 0)

    def assert_hatched_disk(self, screen, program):
        ox, oy = program.client_origin()
        # In an empty part of the disk: sky-blue lines one pixel wide that rise to the
        # right (x + y constant along each) and repeat every 8 pixels; nothing else there
        # is sky blue.
        phases = {(x + y) % 8
                  for x in range(330, 420) for y in range(170, 230)
                  if screen.pixel(ox + x, oy + y) == SKY_BLUE}
        self.assertEqual(len(phases), 1, "hatch phases %s" % sorted(phases))
        phase = phases.pop()
        for y in range(170, 230):
            for x in range(330, 420):
                on_line = (x + y) % 8 == phase
                self.assertEqual(screen.pixel(ox + x, oy + y) == SKY_BLUE, on_line, (x, y))
        # The hatch keeps to the circle: none in the corners of the disk's box.
        left, top, width, height = DISK_BOX
        for cx, cy in ((left + 8, top + 8), (left + width - 8, top + height - 8)):
            self.assertGreater((cx - DISK_CENTRE[0]) ** 2 + (cy - DISK_CENTRE[1]) ** 2, DISK_RADIUS ** 2)
            corner = [screen.pixel(ox + x, oy + y)
                      for x in range(cx - 6, cx + 6) for y in range(cy - 6, cy + 6)]
            self.assertNotIn(SKY_BLUE, corner)


class FixedFrame(e2ecase.EndToEndCase):

    # The Motif window manager hints: flags, then the functions offered, then the decorations.
    HAS_FUNCTIONS, HAS_DECORATIONS = 1, 2
    RESIZE, MINIMIZE, MAXIMIZE, CLOSE = 2, 8, 16, 32
    RESIZE_HANDLES, TITLE, MINIMIZE_BUTTON, MAXIMIZE_BUTTON = 4, 8, 32, 64

    def test_the_frame_offers_neither_resize_nor_maximise(self):
        program = self.start()
        out = self.desktop.tool("xprop", "-id", str(program.window), "_MOTIF_WM_HINTS").decode()
        # _MOTIF_WM_HINTS(_MOTIF_WM_HINTS) = 0x3, 0x2c, 0x3a, 0x0, 0x0
        flags, functions, decorations = (int(v, 16) for v in out.split("=")[1].split(",")[:3])
        self.assertEqual(flags, self.HAS_FUNCTIONS | self.HAS_DECORATIONS)
        self.assertEqual(functions & (self.RESIZE | self.MAXIMIZE), 0)
        self.assertEqual(functions & (self.MINIMIZE | self.CLOSE), self.MINIMIZE | self.CLOSE)
        self.assertEqual(decorations & (self.RESIZE_HANDLES | self.MAXIMIZE_BUTTON), 0)
        self.assertEqual(decorations & (self.TITLE | self.MINIMIZE_BUTTON),
                         self.TITLE | self.MINIMIZE_BUTTON)


class Presses(e2ecase.EndToEndCase):

    # What is pressed (client point), and which thread that recolours.
    PRESSES = (
        ("cell 20", centre(CELL_BOX[20]), 1),
        ("marker of thread 7", centre(marker_box(7)), 7),
        # Left of thread 2's square, in the strip where the boxes of markers 1 and 2
        # overlap: the later-created marker 2 takes the press.
        ("strip shared by markers 1 and 2", (455, 70), 2),
    )

    def test_a_press_recolours_the_whole_thread_with_the_current_colour(self):
        program = self.start()
        expected = self.all_threads(WHITE)
        for name, (x, y), thread in self.PRESSES:
            with self.subTest(press=name):
                program.press(x, y)
                expected[thread] = INITIAL_CURRENT
                self.assert_design(program, expected, swatch=INITIAL_CURRENT)


if __name__ == "__main__":
    e2ecase.main()
