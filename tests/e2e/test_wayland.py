# SPDX-License-Identifier: MIT
"""The window on Wayland: Weston (Debian's reference compositor) runs nested in the
test's Xvfb display, with its X11 backend and its desktop shell, and Kumi16 runs on it
with QT_QPA_PLATFORM=wayland, where Qt draws the title bar itself. Screenshots of the X
display show Weston's output; xdotool's presses reach the program through Weston.

Without QT_QPA_PLATFORM, on a desktop that offers X11 as well (DISPLAY set, as
GNOME's and KDE's Wayland sessions set it for XWayland), the program takes X11.

Needs: weston, qt6-wayland (in scripts/setup).
"""

import os
import shutil
import subprocess
import time

import e2ecase
import kumidesktop
from kumidesktop import CLIENT_HEIGHT, CLIENT_WIDTH
from kumilayout import CELL_BOX, CELLS, SWATCH_BOX, THREADS, centre, inside, marker_box
from test_commandline import design_file

QT_WAYLAND_PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so"
MARK = (250, 0, 250)  # every thread, so that the design shows where the window is
OUTPUT_SIZE = (1200, 900)


def layout_box():
    """The box around the fills of all cells and markers (inside their one-pixel
    outlines), in client coordinates."""
    boxes = [inside(CELL_BOX[n], 1) for n in CELLS] + [inside(marker_box(t), 1) for t in THREADS]
    left = min(x for x, _, _, _ in boxes)
    top = min(y for _, y, _, _ in boxes)
    right = max(x + width for x, _, width, _ in boxes)
    bottom = max(y + height for _, y, _, height in boxes)
    return left, top, right - left, bottom - top


def marked_box(screen):
    """The box around every pixel of the colour MARK on the screen, or None."""
    mark = bytes(MARK)
    left = top = right = bottom = None
    row_bytes = screen.width * 3
    for y in range(screen.height):
        row = screen.data[y * row_bytes:(y + 1) * row_bytes]
        at = row.find(mark)
        while at >= 0 and at % 3:
            at = row.find(mark, at + 1)
        if at < 0:
            continue
        end = row.rfind(mark)
        while end % 3:
            end = row.rfind(mark, 0, end)
        top = y if top is None else top
        bottom = y + 1
        left = at // 3 if left is None else min(left, at // 3)
        right = end // 3 + 1 if right is None else max(right, end // 3 + 1)
    return None if top is None else (left, top, right - left, bottom - top)


class OnWayland(e2ecase.EndToEndCase):

    def setUp(self):
        missing = [tool for tool in ("weston",) if shutil.which(tool) is None]
        missing += [] if os.path.exists(QT_WAYLAND_PLUGIN) else ["qt6-wayland"]
        if missing:
            self.skipTest("missing (scripts/setup installs them): " + " ".join(missing))
        super().setUp()
        self.socket = "kumi16-wayland" + self.desktop.display.replace(":", "-")
        self.start_weston()

    def start_weston(self):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.desktop.path("tools"),
               "XDG_RUNTIME_DIR": self.desktop.path("runtime"), "DISPLAY": self.desktop.display,
               "XDG_CONFIG_HOME": self.desktop.path("tools")}
        width, height = OUTPUT_SIZE
        with open(self.desktop.path("logs", "weston.log"), "wb") as log:
            weston = subprocess.Popen(
                ["weston", "--backend=x11-backend.so", "--use-pixman", "--no-config",
                 "--socket=" + self.socket, "--width=%d" % width, "--height=%d" % height,
                 "--idle-time=0"], env=env, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                preexec_fn=kumidesktop._die_with_parent)
        self.addCleanup(kumidesktop._stop, weston)
        socket = self.desktop.path("runtime", self.socket)
        kumidesktop.wait_until(lambda: os.path.exists(socket) or weston.poll() is not None,
                               "Weston to start")
        if weston.poll() is not None:
            self.fail("Weston ended at start:\n" + self.desktop.log("weston.log"))

    def start_on_wayland(self):
        design = self.desktop.path("work", "marked.kumi")
        design_file(design, {t: MARK for t in THREADS})
        program = self.desktop.launch(e2ecase.KUMI16, [design], {
            "QT_QPA_PLATFORM": "wayland", "WAYLAND_DISPLAY": self.socket, "DISPLAY": ""})
        self.addCleanup(self._print_output, program)
        return program

    def window_origin(self):
        """The client area's top left corner on the screen, once the design shows."""
        expected = layout_box()
        found = []

        def shown():
            box = marked_box(self.desktop.screenshot())
            found[:] = [box]
            return box is not None and box[2:] == expected[2:]
        try:
            kumidesktop.wait_until(shown, "the design at its size")
        except kumidesktop.DesktopError:
            self.fail("the design's box is %r, not %r" % (found, expected))
        left, top, _, _ = found[0]
        return left - expected[0], top - expected[1]

    def title_bar_top(self, origin):
        """Qt draws the title bar above the menu bar, and a frame three pixels wide
        around both; the top is where the frame's light colour ends, above its left
        side, where no text is."""
        screen = self.desktop.screenshot()
        x, y = origin[0] - 2, origin[1] - 1
        while y > 0 and sum(screen.pixel(x, y - 1)) > 500:
            y -= 1
        return y

    def click_title_bar(self, x, y, clicks=1):
        """Qt's title bar takes a press as a button's once the pointer has come onto it."""
        self.desktop.move_pointer(x - 2, y)
        self.desktop.move_pointer(x, y)
        time.sleep(0.3)
        self.desktop.tool("xdotool", "click", "--repeat", str(clicks), "1")

    def pointer_aside(self):
        """Weston draws the pointer into its output: out of the way of the design."""
        self.desktop.move_pointer(5, OUTPUT_SIZE[1] // 2)

    def assert_shows(self, origin, colours):
        problems = e2ecase.design_mismatches(self.desktop.screenshot(), origin, colours)
        self.assertEqual(problems, [])

    def test_the_window_on_weston(self):
        program = self.start_on_wayland()
        self.pointer_aside()
        origin = self.window_origin()
        colours = {t: MARK for t in THREADS}
        self.assert_shows(origin, colours)

        # A press recolours a thread with the current colour, which the swatch shows.
        screen = self.desktop.screenshot()
        swatch = screen.pixel(*(o + c for o, c in zip(origin, centre(SWATCH_BOX))))
        x, y = centre(CELL_BOX[20])  # thread 1
        self.desktop.click(origin[0] + x, origin[1] + y)
        self.pointer_aside()
        colours[1] = swatch
        kumidesktop.wait_until(lambda: not e2ecase.design_mismatches(
            self.desktop.screenshot(), origin, colours), "the press to recolour thread 1")

        # Neither the title bar's maximise button, nor a double click on the title bar,
        # nor a drag of the frame's corner changes the window's size.
        title_middle = self.title_bar_top(origin) + 15
        right_edge = origin[0] + CLIENT_WIDTH + 3
        self.click_title_bar(right_edge - 40, title_middle)  # the maximise button
        self.click_title_bar(origin[0] + 300, title_middle, clicks=2)
        corner = (origin[0] + CLIENT_WIDTH + 1, origin[1] + CLIENT_HEIGHT + 1)
        self.desktop.tool("xdotool", "mousemove", "--sync", *map(str, corner), "mousedown", "1",
                          "mousemove", "--sync", str(corner[0] + 150), str(corner[1] + 120),
                          "mouseup", "1")
        self.pointer_aside()
        time.sleep(1)  # what Weston and Qt would do, done
        origin = self.window_origin()  # the size checked again; Weston may have moved it
        self.assert_shows(origin, colours)

        # The title bar's close button ends the program normally.
        title_middle = self.title_bar_top(origin) + 15
        self.click_title_bar(origin[0] + CLIENT_WIDTH + 3 - 17, title_middle)
        self.assertEqual(program.wait_exit(), 0)

    def test_x11_is_taken_where_the_desktop_offers_it(self):
        program = self.desktop.launch(e2ecase.KUMI16, [], {"WAYLAND_DISPLAY": self.socket,
                                                          "XDG_SESSION_TYPE": "wayland",
                                                          "QT_QPA_PLATFORM": ""})
        self.addCleanup(self._print_output, program)
        program.wait_for_main_window()  # an X11 window of the program's, on the X display


if __name__ == "__main__":
    e2ecase.main()
