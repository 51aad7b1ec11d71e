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

import e2ecase
import kumidesktop
from kumidesktop import CLIENT_HEIGHT, CLIENT_WIDTH
from kumilayout import CELL_BOX, CELLS, SWATCH_BOX, THREADS, centre, inside, marker_box
from test_commandline import design_file

QT_WAYLAND_PLUGIN = "/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqwayland-generic.so"
MARK = (250, 0, 250)  # every thread, so that the design shows where the window is
OUTPUT_SIZE = (1200, 900)  # Weston's window, at the X display's top left corner
OFF_WESTON = (1250, 1000)  # on the X display (1280 x 1024), off Weston's window
PANEL_HEIGHT = 32  # Weston's panel along its output's top
DRAG = 80


def pointer_drawn_at(screen, x, y):
    """Whether Weston draws the arrow built into libwayland-cursor with its tip at (x, y):
    the arrow's white left edge runs from one pixel above the tip down its left side, on a
    darker background."""
    def white(px, py):
        return min(screen.pixel(px, py)) >= 0xf0
    edge = all(white(x - 1, py) for py in range(y - 1, y + 9))
    return edge and not white(x - 1, y - 3) and not any(white(x - 2, py) for py in range(y, y + 9))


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
    """Weston's X11 backend moves its own pointer by the X pointer's motion, relative, and
    stops it at its output's edges; once stopped there the two pointers part, and every
    later press would land elsewhere. Where the X pointer enters Weston's window, though,
    Weston puts its pointer exactly there. So every press here first leaves Weston's
    window and comes back in at its point (enter_at), and the test shows where Weston drew
    its pointer and what each press did."""

    # Weston's panel, where no window goes: the pointer waits there, clear of the window.
    aside = (OUTPUT_SIZE[0] // 2, PANEL_HEIGHT // 2)

    def setUp(self):
        missing = [tool for tool in ("weston",) if shutil.which(tool) is None]
        missing += [] if os.path.exists(QT_WAYLAND_PLUGIN) else ["qt6-wayland"]
        if missing:
            self.skipTest("missing (scripts/setup installs them): " + " ".join(missing))
        super().setUp()
        self.socket = "kumi16-wayland" + self.desktop.display.replace(":", "-")

    def start_weston(self, pointer):
        """Starts Weston with the X pointer at `pointer`, where a user's pointer may be."""
        self.desktop.move_pointer(*pointer)
        # No cursor theme: Weston draws the arrow built into libwayland-cursor, whose
        # left edge pointer_drawn_at knows, whatever themes the machine has.
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.desktop.path("tools"),
               "XDG_RUNTIME_DIR": self.desktop.path("runtime"), "DISPLAY": self.desktop.display,
               "XDG_CONFIG_HOME": self.desktop.path("tools"),
               "XCURSOR_PATH": self.desktop.path("tools")}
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

    # -- the pointer ------------------------------------------------------------------

    def enter_at(self, x, y):
        """Puts Weston's pointer at (x, y) of its output: out of its window, and in there.
        Coming in only places the pointer; a move of a pixel and back then tells the
        surface under it, which takes the next press."""
        self.desktop.move_pointer(*OFF_WESTON)
        self.desktop.move_pointer(x, y)
        self.desktop.move_pointer(x + 1, y)
        self.desktop.move_pointer(x, y)

    def wait_for_pointer_at(self, x, y, what):
        kumidesktop.wait_until(lambda: pointer_drawn_at(self.desktop.screenshot(), x, y),
                               "Weston to draw its pointer at (%d, %d) %s" % (x, y, what))

    # -- the window -------------------------------------------------------------------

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

    def window_box(self, origin):
        """The window on the screen, title bar and frame included: left, top, right, bottom."""
        return (origin[0] - 3, self.title_bar_top(origin),
                origin[0] + CLIENT_WIDTH + 3, origin[1] + CLIENT_HEIGHT + 3)

    def button_pixels(self, origin, title_middle):
        """The maximise button's symbol as drawn now."""
        screen = self.desktop.screenshot()
        right_edge = origin[0] + CLIENT_WIDTH + 3
        return [screen.pixel(x, y) for x in range(right_edge - 50, right_edge - 30)
                for y in range(title_middle - 8, title_middle + 8)]

    def press_and_wait(self, x, y, clicks, changed, what):
        """Presses at (x, y), puts the pointer aside, where Weston draws it clear of the
        window, and waits for what the press changed."""
        self.enter_at(x, y)
        self.desktop.tool("xdotool", "click", "--repeat", str(clicks), "1")
        self.enter_at(*self.aside)
        kumidesktop.wait_until(changed, what)

    def towards_room(self, window):
        """A move of DRAG pixels across and down or up, to where the output has more room
        beside the window."""
        left, top, right, bottom = window
        across = DRAG if OUTPUT_SIZE[0] - right > left else -DRAG
        down = DRAG if OUTPUT_SIZE[1] - bottom > top - PANEL_HEIGHT else -DRAG
        return across, down

    def drag(self, start, shift):
        self.enter_at(*start)
        self.desktop.tool("xdotool", "mousedown", "1")
        self.desktop.move_pointer(start[0] + shift[0], start[1] + shift[1])
        self.desktop.tool("xdotool", "mouseup", "1")

    def drag_by_title_bar(self, start, shift, origin):
        """Weston moves a window only from when Qt, having had the press, asks it to: so
        the pointer goes a pixel at a time until the window follows, then the rest of the
        way. A window that follows at all was pressed on its title bar."""
        self.enter_at(*start)
        self.desktop.tool("xdotool", "mousedown", "1")
        before = marked_box(self.desktop.screenshot())
        steps = []

        def follows():
            steps.append(len(steps) + 1)
            x = start[0] + (steps[-1] if shift[0] > 0 else -steps[-1])
            self.desktop.move_pointer(x, start[1])
            return marked_box(self.desktop.screenshot())[:2] != before[:2]
        try:
            kumidesktop.wait_until(follows, "the window to follow the drag of its title bar")
        finally:
            self.desktop.move_pointer(start[0] + shift[0], start[1] + shift[1])
            self.desktop.tool("xdotool", "mouseup", "1")

    def assert_shows(self, origin, colours):
        problems = e2ecase.design_mismatches(self.desktop.screenshot(), origin, colours)
        self.assertEqual(problems, [])

    # -- the test -------------------------------------------------------------------

    def check_the_window_on_weston(self, pointer_before):
        self.start_weston(pointer_before)
        program = self.start_on_wayland()
        self.enter_at(*self.aside)
        origin = self.window_origin()
        colours = {t: MARK for t in THREADS}
        self.assert_shows(origin, colours)
        self.enter_at(*self.aside)
        self.wait_for_pointer_at(*self.aside, "after coming in there")

        # A press recolours a thread with the current colour, which the swatch shows.
        screen = self.desktop.screenshot()
        swatch = screen.pixel(*(o + c for o, c in zip(origin, centre(SWATCH_BOX))))
        x, y = centre(CELL_BOX[20])  # thread 1
        colours[1] = swatch
        self.press_and_wait(origin[0] + x, origin[1] + y, 1, lambda: not e2ecase.design_mismatches(
            self.desktop.screenshot(), origin, colours), "the press to recolour thread 1")

        # A double click on the title bar keeps the size. A drag from the same point then
        # moves the window: so Weston's pointer was on the title bar there.
        title = (origin[0] + 300, self.title_bar_top(origin) + 15)
        self.enter_at(*title)
        self.desktop.tool("xdotool", "click", "--repeat", "2", "1")
        self.drag_by_title_bar(title, self.towards_room(self.window_box(origin)), origin)
        self.enter_at(*self.aside)
        origin = self.window_origin()
        self.assert_shows(origin, colours)

        # A drag of the frame's corner, towards where there is room, keeps the size. The
        # drag ends on Weston's background, and Weston's pointer is there: so no move of
        # the drag was stopped at an edge, and the press was where it was aimed.
        left, top, right, bottom = self.window_box(origin)
        shift = self.towards_room((left, top, right, bottom))
        corner = (right - 1 if shift[0] > 0 else left, bottom - 1 if shift[1] > 0 else top)
        self.drag(corner, shift)
        self.wait_for_pointer_at(corner[0] + shift[0], corner[1] + shift[1],
                                 "at the end of the drag")
        self.enter_at(*self.aside)

        # A later press's effect shows that Qt has taken everything before it, the drag too.
        origin = self.window_origin()  # Weston may have moved the window, not sized it
        x, y = centre(CELL_BOX[31])  # thread 4, none of whose shapes is the design's edge
        colours[4] = swatch
        self.press_and_wait(origin[0] + x, origin[1] + y, 1, lambda: not e2ecase.design_mismatches(
            self.desktop.screenshot(), origin, colours), "the press to recolour thread 4")
        self.assertEqual(self.window_origin(), origin)
        self.assert_shows(origin, colours)

        # The maximise button of Qt's title bar takes the press, as its symbol shows, and
        # the window keeps its size.
        title_middle = self.title_bar_top(origin) + 15
        button = (origin[0] + CLIENT_WIDTH + 3 - 40, title_middle)
        symbol = self.button_pixels(origin, title_middle)
        self.press_and_wait(*button, 1, lambda: self.button_pixels(origin, title_middle) != symbol,
                            "the maximise button to take the press")
        self.assertEqual(self.window_origin(), origin)
        self.assert_shows(origin, colours)

        # The title bar's close button ends the program normally.
        title_middle = self.title_bar_top(origin) + 15
        self.enter_at(origin[0] + CLIENT_WIDTH + 3 - 17, title_middle)
        self.desktop.tool("xdotool", "click", "1")
        self.assertEqual(program.wait_exit(), 0)

    def test_with_the_pointer_at_the_centre_before(self):
        self.check_the_window_on_weston((OUTPUT_SIZE[0] // 2, OUTPUT_SIZE[1] // 2))

    def test_with_the_pointer_in_a_corner_before(self):
        self.check_the_window_on_weston((0, 0))

    def test_with_the_pointer_off_westons_output_before(self):
        self.check_the_window_on_weston(OFF_WESTON)

    def test_x11_is_taken_where_the_desktop_offers_it(self):
        self.start_weston(OFF_WESTON)
        program = self.desktop.launch(e2ecase.KUMI16, [], {"WAYLAND_DISPLAY": self.socket,
                                                          "XDG_SESSION_TYPE": "wayland",
                                                          "QT_QPA_PLATFORM": ""})
        self.addCleanup(self._print_output, program)
        program.wait_for_main_window()  # an X11 window of the program's, on the X display


if __name__ == "__main__":
    e2ecase.main()
