# SPDX-License-Identifier: MIT
"""Previews through tumbler, the thumbnail service of XFCE that Thunar asks over D-Bus.
Its desktop-thumbnailer plugin finds the installed .thumbnailer entry, makes the
output file itself, runs the thumbnailer on it and reads the picture back through the
descriptor it holds, then stores it in the thumbnail cache under the MD5 of the URI.

tumbler runs on a session bus of the test's own (dbus-run-session), started by D-Bus
activation, with a home and a temporary folder of the test's own.

Usage: check_tumbler.py CMAKE BUILD_DIR
"""

import hashlib
import json
import os
import shutil
import subprocess
import sys
import unittest

from installedtree import InstalledTree, design_thread_colours, left_in, opaque_colours
from installlayout import png_size

CMAKE, BUILD_DIR = sys.argv[1:3]
CLIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "tumblerclient.py")
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's, with the gi bindings
TUMBLERD = "/usr/lib/x86_64-linux-gnu/tumbler-1/tumblerd"
SIZES = {"normal": 128, "large": 256}


class Tumbler(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        missing = [tool for tool in ("dbus-run-session", SYSTEM_PYTHON, TUMBLERD)
                   if shutil.which(tool) is None]
        if missing:
            raise unittest.SkipTest("missing (scripts/setup installs them): " + " ".join(missing))
        cls.tree = InstalledTree(CMAKE, BUILD_DIR)
        cls.files = cls.tree.files_named("spiral", "Узор с пробелами")
        paths = [path for pair in cls.files.values() for path in pair]
        env = {"PATH": os.path.join(cls.tree.prefix, "bin") + os.pathsep + "/usr/bin:/bin",
               "HOME": cls.tree.path("home"), "TMPDIR": cls.tree.path("tmp"),
               "LANG": "C.UTF-8",
               "XDG_DATA_DIRS": os.path.join(cls.tree.prefix, "share") + ":/usr/share"}
        done = subprocess.run(["dbus-run-session", "--", SYSTEM_PYTHON, CLIENT,
                               "application/x-kumi16", *paths], env=env, capture_output=True,
                              text=True, timeout=180, stdin=subprocess.DEVNULL)
        if done.returncode != 0:
            raise AssertionError("the tumbler client failed (%d):\n%s%s"
                                 % (done.returncode, done.stdout, done.stderr))
        cls.stderr = done.stderr
        cls.outcomes = {o["flavour"]: o for o in map(json.loads, done.stdout.splitlines())}
        cls.uri = dict(zip(paths, cls.outcomes["normal"]["uris"]))

    @classmethod
    def tearDownClass(cls):
        cls.tree.cleanup()

    def uri_of(self, path):
        return self.uri[path]

    def cached(self, path, flavour):
        name = hashlib.md5(self.uri_of(path).encode()).hexdigest() + ".png"
        return self.tree.path("home", ".cache", "thumbnails", flavour, name)

    def test_designs_get_previews_in_their_colours(self):
        for flavour, size in SIZES.items():
            outcome = self.outcomes[flavour]
            self.assertTrue(outcome["finished"], self.stderr)
            for name, (design, _) in self.files.items():
                with self.subTest(flavour=flavour, name=name):
                    self.assertIn(self.uri_of(design), outcome["ready"], outcome["errors"])
                    self.assertEqual(png_size(self.cached(design, flavour)), (size, size))
                    shown = opaque_colours(self.cached(design, flavour))
                    for colour in design_thread_colours(design):
                        self.assertIn(colour, shown)

    def test_a_file_without_a_design_is_an_error(self):
        for flavour in SIZES:
            failed = [uri for error in self.outcomes[flavour]["errors"] for uri in error["uris"]]
            for name, (_, notes) in self.files.items():
                with self.subTest(flavour=flavour, name=name):
                    self.assertIn(self.uri_of(notes), failed)
                    self.assertNotIn(self.uri_of(notes), self.outcomes[flavour]["ready"])
                    self.assertFalse(os.path.exists(self.cached(notes, flavour)))

    def test_nothing_is_left_behind(self):
        self.assertEqual(left_in(self.tree.path("tmp")), [], "left in the temporary folder")
        strays = [path for path in left_in(self.tree.path("home"))
                  if not path.startswith(".cache")]
        self.assertEqual(strays, [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
