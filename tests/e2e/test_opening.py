# SPDX-License-Identifier: MIT
"""A design opened as the desktop opens it: `gio open FILE` (what GNOME's Files,
Thunar and other GLib file managers do on a double click) finds the installed menu
entry that claims the file type, and starts Kumi16 with the file.

The program is installed into a scratch prefix with its file type and menu entry
registered there; KUMI16_CMAKE and KUMI16_BUILD_DIR name cmake and the build.

Run as:  python3 test_opening.py /path/to/kumi16
"""

import os
import signal
import subprocess

import e2ecase
import kumidesktop
from kumidesktop import CAPTION, CLIENT_HEIGHT
from kumilayout import WHITE
from test_commandline import COLOURS, design_file


class OpenedByTheDesktop(e2ecase.EndToEndCase):

    def setUp(self):
        super().setUp()
        prefix = self.desktop.path("usr")
        for command in ([os.environ["KUMI16_CMAKE"], "--install", os.environ["KUMI16_BUILD_DIR"],
                         "--prefix", prefix],
                        ["update-mime-database", os.path.join(prefix, "share", "mime")],
                        ["update-desktop-database", os.path.join(prefix, "share", "applications")]):
            subprocess.run(command, check=True, capture_output=True,
                           timeout=kumidesktop.RUN_SECONDS)
        self.env = {**self.desktop.program_env,
                    "PATH": os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"],
                    "XDG_DATA_DIRS": os.path.join(prefix, "share") + ":/usr/share"}

    def open_with_gio(self, path):
        """Runs `gio open`, which ends once it has started the program; gives the program's
        window and process id."""
        # The program keeps gio's output streams: a log, not a pipe that would stay open.
        with open(self.desktop.path("logs", "gio-open.log"), "wb") as log:
            done = subprocess.run(["gio", "open", path], env=self.env, stdout=log, stderr=log,
                                  timeout=kumidesktop.RUN_SECONDS, cwd=self.desktop.path("work"),
                                  stdin=subprocess.DEVNULL)
        self.assertEqual(done.returncode, 0, self.desktop.log("gio-open.log"))
        caption = path + " - " + CAPTION

        def window():
            try:
                found = self.desktop.tool("xdotool", "search", "--onlyvisible", "--name",
                                          "^%s$" % caption).split()
            except kumidesktop.DesktopError:
                return None  # none yet
            return int(found[0]) if found else None
        window = kumidesktop.wait_until(window, "the window gio open started")
        pid = int(self.desktop.tool("xdotool", "getwindowpid", str(window)))
        self.addCleanup(os.kill, pid, signal.SIGTERM)
        self.assertEqual(self.desktop.window_name(window), caption)
        return window

    def test_gio_open_starts_kumi16_with_the_design(self):
        design = self.all_threads(WHITE)
        design.update(COLOURS)
        for name in ("design.kumi", "узор с пробелами.kumi"):
            with self.subTest(name=name):
                path = self.desktop.path("work", name)
                design_file(path, design)
                window = self.open_with_gio(path)
                rect = self.desktop.window_rect(window)
                origin = (rect.x, rect.y + rect.height - CLIENT_HEIGHT)
                problems = []

                def shown():
                    problems[:] = e2ecase.design_mismatches(self.desktop.screenshot(), origin,
                                                            design)
                    return not problems
                try:
                    kumidesktop.wait_until(shown, "the design")
                except kumidesktop.DesktopError:
                    pass
                self.assertEqual(problems, [])


if __name__ == "__main__":
    e2ecase.main()
