# SPDX-License-Identifier: MIT
"""Runs the real kumi16 program on a private X display and drives it as a user would.

A Desktop is one throw-away X session: an Xvfb server on a free display number,
a session bus of its own (as every desktop session has one: without it, D-Bus
would launch one on demand and write into HOME where dbus-x11 is installed), and a
temporary folder with the program's HOME, its XDG folders and a working folder. Everything the program sees comes from there, so a run neither reads nor
leaves anything in the real home. The pointer and the keyboard are driven with
xdotool (XTEST), screenshots are taken with ImageMagick's `import` and read back
pixel by pixel.

Every wait polls with a deadline, and the program and the X server are started
so that they are killed when this process ends, however it ends.

Needs: python3, Xvfb, dbus-daemon, xdotool, imagemagick, x11-utils (xprop) (all in
scripts/setup).
"""

import ctypes
import os
import select
import shlex
import shutil
import signal
import subprocess
import tempfile
import time

from kumilayout import MENU_ITEMS  # the drop-down of the one menu, the separators left out

CAPTION = "Составление узора кумихимо из 16 ниток"
CLIENT_WIDTH = 683
CLIENT_HEIGHT = 528

# Bounds on the waits. A wait polls for what it waits for and ends the moment it is there;
# its bound only ends a wait for something that is not coming, and so may be generous: with
# both cores busy, one poll (a screenshot taken and read back) takes a second or more, and a
# program started anew waits for its turn on a core.
WAIT_SECONDS = 60.0      # for anything the program, the X server or Weston does in answer
TOOL_SECONDS = 60.0      # for one run of xdotool or import
RUN_SECONDS = 120.0      # for a command that runs to its end: an export, gio open, an install
STOP_SECONDS = 5.0       # for a program to end after SIGTERM, before it is killed
POLL_SECONDS = 0.05

TOOLS = ("Xvfb", "dbus-daemon", "xdotool", "import", "xprop")


class DesktopError(AssertionError):
    """Something the desktop or the program did not do in time, or at all."""


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def _die_with_parent():
    # PR_SET_PDEATHSIG: the child gets SIGKILL when the process that started it ends.
    libc = ctypes.CDLL(None, use_errno=True)
    libc.prctl(1, signal.SIGKILL)


def wait_until(condition, what, timeout=WAIT_SECONDS):
    """Polls condition() until it gives a true value, and returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise DesktopError("waited %.0f s in vain for %s" % (timeout, what))
        time.sleep(POLL_SECONDS)


def _stop(process):
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(STOP_SECONDS)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait(STOP_SECONDS)


class Rect:
    def __init__(self, x, y, width, height):
        self.x, self.y, self.width, self.height = x, y, width, height

    def __repr__(self):
        return "%dx%d+%d+%d" % (self.width, self.height, self.x, self.y)


class Screen:
    """One screenshot of the whole display, 8 bits per channel."""

    def __init__(self, ppm):
        # P6 header: magic, width, height, maxval, each followed by white space.
        fields = []
        pos = 0
        while len(fields) < 4:
            while ppm[pos:pos + 1].isspace():
                pos += 1
            if ppm[pos:pos + 1] == b"#":
                pos = ppm.index(b"\n", pos)
                continue
            end = pos
            while not ppm[end:end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        pos += 1
        if fields[0] != b"P6" or int(fields[3]) != 255:
            raise DesktopError("screenshot is not an 8-bit PPM: %r" % fields)
        self.width = int(fields[1])
        self.height = int(fields[2])
        self.data = ppm[pos:pos + self.width * self.height * 3]
        if len(self.data) != self.width * self.height * 3:
            raise DesktopError("screenshot is cut short")

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


class Desktop:
    """A private X display with a clean home for the program. Use it in a with-block."""

    def __init__(self, size=(1280, 1024)):
        self.size = size
        self.root = None
        self.display = None
        self.programs = []
        self._xvfb = None
        self._bus = None
        self.bus_address = None

    def __enter__(self):
        missing = missing_tools()
        if missing:
            raise DesktopError("missing tools (scripts/setup installs them): " + " ".join(missing))
        self.root = tempfile.mkdtemp(prefix="kumi16-e2e-")
        for name in ("home", "config", "data", "cache", "runtime", "bin", "work", "tools", "logs"):
            os.mkdir(self.path(name))
        os.chmod(self.path("runtime"), 0o700)
        try:
            self._start_xvfb()
            self._start_session_bus()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for program in self.programs:
            program.stop()
        if self._bus is not None:
            _stop(self._bus)
        if self._xvfb is not None:
            _stop(self._xvfb)
        if self.root is not None:
            shutil.rmtree(self.root, ignore_errors=True)
        return False

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def _start_xvfb(self):
        width, height = self.size
        number = self._start_reporting(
            "xvfb", lambda fd: ["Xvfb", "-displayfd", str(fd), "-screen", "0",
                                "%dx%dx24" % (width, height), "-nolisten", "tcp", "-noreset"])
        self.display = ":" + number

    def _start_session_bus(self):
        self.bus_address = self._start_reporting(
            "bus", lambda fd: ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                               "--print-address=%d" % fd])

    def _start_reporting(self, name, command):
        """Starts a server that writes one line to a descriptor once it serves (its display
        number, its address), killed when this process ends; gives that line."""
        read_end, write_end = os.pipe()
        log = open(self.path("logs", name + ".log"), "wb")
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.path("tools"),
               "LANG": "C.UTF-8"}
        try:
            process = subprocess.Popen(command(write_end), pass_fds=(write_end,), env=env,
                                       stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                       preexec_fn=_die_with_parent)
        finally:
            os.close(write_end)
            log.close()
        setattr(self, "_" + name, process)
        line = b""
        deadline = time.monotonic() + WAIT_SECONDS
        try:
            while not line.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([read_end], [], [], left)[0]:
                    raise DesktopError("%s did not start: %s" % (name, self.log(name + ".log")))
                chunk = os.read(read_end, 256)
                if not chunk:
                    raise DesktopError("%s ended at start: %s" % (name, self.log(name + ".log")))
                line += chunk
        finally:
            os.close(read_end)
        return line.decode().strip()

    def log(self, name):
        try:
            with open(self.path("logs", name), encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    @property
    def program_env(self):
        """The program's whole environment: its own folders, this display, the usual PATH
        behind our bin/ (where a test may put stand-ins for desktop commands)."""
        return {
            "PATH": self.path("bin") + os.pathsep + os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self.path("home"),
            "XDG_CONFIG_HOME": self.path("config"),
            "XDG_DATA_HOME": self.path("data"),
            "XDG_CACHE_HOME": self.path("cache"),
            "XDG_RUNTIME_DIR": self.path("runtime"),
            "DISPLAY": self.display,
            "DBUS_SESSION_BUS_ADDRESS": self.bus_address,
            "LANG": "C.UTF-8",
            "QT_QPA_PLATFORM": "xcb",
        }

    def tool(self, *args):
        """Runs xdotool or import against this display, with a home of their own."""
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display,
               "HOME": self.path("tools"), "LANG": "C.UTF-8"}
        try:
            done = subprocess.run(args, env=env, stdin=subprocess.DEVNULL, capture_output=True,
                                  timeout=TOOL_SECONDS)
        except subprocess.TimeoutExpired:
            raise DesktopError("%s did not finish in %.0f s" % (shlex.join(args), TOOL_SECONDS))
        if done.returncode != 0:
            raise DesktopError("%s failed: %s" % (shlex.join(args),
                                                 done.stderr.decode(errors="replace").strip()))
        return done.stdout

    def launch(self, binary, arguments=(), env=None):
        """Starts the program with these arguments, and env added to its environment; it is
        stopped, if still running, when the Desktop ends."""
        program = Program(self, binary, arguments, env)
        self.programs.append(program)
        return program

    def start(self, binary):
        """Starts the program and waits for its window to be shown and painted."""
        program = self.launch(binary)
        program.wait_for_main_window()
        return program

    # -- the screen, the pointer and the keyboard ------------------------------------

    def screenshot(self):
        return Screen(self.tool("import", "-window", "root", "-depth", "8", "ppm:-"))

    def save_screenshot(self, path, rect):
        crop = "%dx%d+%d+%d" % (rect.width, rect.height, rect.x, rect.y)
        self.tool("import", "-window", "root", "-crop", crop, "+repage", "-strip", path)

    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.tool("xdotool", "click", str(button))

    def move_pointer(self, x, y):
        """Moves the pointer to (x, y) and waits until the X server has it there. (xdotool's
        own --sync waits for the pointer to leave where it was: where it was there already,
        that wait lasts until xdotool gives up, 15 s later, or, with busy cores, longer.)
        While the pointer is elsewhere the move is made again: with busy cores a move can come
        while a grab of Weston's still holds the pointer in its window, and stops at its edge
        (seen at (1199, 899) for (1250, 1000)); the grab ends, the next move gets there."""
        seen = []

        def there():
            seen[:] = [self.pointer_position()]
            if seen[0] == (x, y):
                return True
            self.tool("xdotool", "mousemove", str(x), str(y))
            return False
        self.tool("xdotool", "mousemove", str(x), str(y))
        try:
            wait_until(there, "the pointer to reach (%d, %d)" % (x, y))
        except DesktopError as error:
            raise DesktopError("%s; it stays at %r" % (error, seen[0])) from None

    def pointer_position(self):
        out = self.tool("xdotool", "getmouselocation", "--shell").decode()
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["X"]), int(values["Y"])

    def key(self, *names):
        self.tool("xdotool", "key", "--delay", "30", *names)

    def type_text(self, text):
        self.tool("xdotool", "type", "--delay", "20", text)

    # -- windows ---------------------------------------------------------------------

    def visible_windows(self, pid):
        try:
            out = self.tool("xdotool", "search", "--onlyvisible", "--pid", str(pid))
        except DesktopError:
            return []  # xdotool search fails when nothing matches
        return [int(line) for line in out.split()]

    def window_name(self, window):
        return self.tool("xdotool", "getwindowname", str(window)).decode("utf-8").rstrip("\n")

    def window_rect(self, window):
        out = self.tool("xdotool", "getwindowgeometry", "--shell", str(window)).decode()
        values = dict(line.split("=", 1) for line in out.split())
        return Rect(int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"]))

    def focused_window(self):
        try:
            return int(self.tool("xdotool", "getwindowfocus", "-f").split()[0])
        except DesktopError:
            return None  # no window has the focus

    def set_font_dpi(self, dpi):
        """Sets the desktop's Xft.dpi resource, which Qt takes as the screen's resolution, or
        removes it (dpi None) so that programs started from now on see 96 dots per inch."""
        if dpi is None:
            self.tool("xprop", "-root", "-remove", "RESOURCE_MANAGER")
        else:
            self.tool("xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER",
                      "Xft.dpi:\t%d\n" % dpi)

    def display_size(self):
        width, height = self.tool("xdotool", "getdisplaygeometry").split()
        return int(width), int(height)


class Program:
    """One run of kumi16 on a Desktop."""

    def __init__(self, desktop, binary, arguments=(), env=None):
        self.desktop = desktop
        self.window = None
        self.exit_code = None
        self._out = desktop.path("logs", "kumi16-%d.log" % (len(desktop.programs) + 1))
        with open(self._out, "wb") as log:
            self.process = subprocess.Popen([binary, *arguments], cwd=desktop.path("work"),
                                            env={**desktop.program_env, **(env or {})},
                                            stdin=subprocess.DEVNULL,
                                            stdout=log, stderr=subprocess.STDOUT,
                                            preexec_fn=_die_with_parent)

    @property
    def output(self):
        return self.desktop.log(os.path.basename(self._out))

    def _alive(self):
        if self.process.poll() is not None:
            raise DesktopError("kumi16 ended with code %d; its output:\n%s"
                               % (self.process.returncode, self.output))

    def stop(self):
        _stop(self.process)

    def wait_exit(self, timeout=WAIT_SECONDS):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise DesktopError("kumi16 still runs %.0f s later" % timeout)

    def windows(self):
        self._alive()
        return self.desktop.visible_windows(self.process.pid)

    def wait_for_main_window(self):
        def main_window():
            for window in self.windows():
                try:
                    if self.desktop.window_name(window).endswith(CAPTION):
                        return window
                except DesktopError:
                    pass  # a window that went away while it was looked at
            return None
        self.window = wait_until(main_window, "the main window to be shown")
        # The first paint has happened once the window's background is there where the
        # unpainted window would show black.
        rect = self.rect()
        wait_until(lambda: self.desktop.screenshot().pixel(rect.x + rect.width - 3,
                                                            rect.y + rect.height - 3) != (0, 0, 0),
                   "the main window to be painted")

    def rect(self):
        return self.desktop.window_rect(self.window)

    def caption(self):
        return self.desktop.window_name(self.window)

    def client_origin(self):
        """Without a window manager the client area lies right under the menu bar, at the
        bottom of the top-level X window (with one, the X window is the same client)."""
        rect = self.rect()
        return rect.x, rect.y + rect.height - CLIENT_HEIGHT

    def press(self, x, y, button=1):
        """Clicks at a point in client coordinates."""
        ox, oy = self.client_origin()
        self.desktop.click(ox + x, oy + y, button)

    def screen_point(self, x, y):
        ox, oy = self.client_origin()
        return ox + x, oy + y

    # -- the menu and the dialogs ----------------------------------------------------

    def wait_for_new_window(self, what, known=()):
        """Waits for a window of the program other than the main one (a drop-down or a
        dialog) and returns its id."""
        def other():
            for window in self.windows():
                if window != self.window and window not in known:
                    return window
            return None
        return wait_until(other, what)

    def wait_until_closed(self, window, what):
        def closed():
            if self.process.poll() is not None:
                return True  # and every window of it with it
            return window not in self.desktop.visible_windows(self.process.pid)
        wait_until(closed, what + " to close")

    def choose_menu(self, item):
        """Opens the "Кумихимо" menu with the pointer and clicks one of its items."""
        index = MENU_ITEMS.index(item)
        rect = self.rect()
        menu_bar_height = rect.height - CLIENT_HEIGHT
        self.desktop.click(rect.x + 30, rect.y + menu_bar_height // 2)
        popup = self.wait_for_new_window("the drop-down menu")
        bands = wait_until(lambda: self._menu_text_rows(popup), "the drop-down's items to be drawn")
        top, bottom = bands[index]
        popup_rect = self.desktop.window_rect(popup)
        self.desktop.click(popup_rect.x + popup_rect.width // 3, (top + bottom) // 2)
        self.wait_until_closed(popup, "the drop-down menu")

    def _menu_text_rows(self, popup):
        """The rows of the drop-down that hold text, one (top, bottom) pair per item, in
        screen coordinates; None until all items are drawn. Separators are light lines,
        text has dark pixels."""
        rect = self.desktop.window_rect(popup)
        screen = self.desktop.screenshot()
        bands = []
        start = None
        for y in range(rect.y + 2, rect.y + rect.height - 2):
            dark = any(sum(screen.pixel(x, y)) < 300 for x in range(rect.x + 16, rect.x + rect.width - 16))
            if dark and start is None:
                start = y
            elif not dark and start is not None:
                bands.append((start, y - 1))
                start = None
        return bands if len(bands) == len(MENU_ITEMS) else None

    def wait_for_dialog(self, what):
        """Waits for a dialog to be shown and to hold the keyboard focus; returns its id."""
        dialog = self.wait_for_new_window(what)
        wait_until(lambda: self.desktop.focused_window() == dialog, what + " to take the keyboard")
        return dialog

    def answer_file_dialog(self, what, path):
        """Types a full path into the file dialog's name field, which has the focus, and
        presses Enter."""
        dialog = self.wait_for_dialog(what)
        self.desktop.type_text(path)
        self.desktop.key("Return")
        self.wait_until_closed(dialog, what)
