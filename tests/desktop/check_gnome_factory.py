# SPDX-License-Identifier: MIT
"""Previews through GNOME's own thumbnail factory (gnome-desktop, which Nautilus uses):
it finds the installed .thumbnailer entry, runs the thumbnailer inside its bubblewrap
sandbox with a scratch folder of its own as /tmp, and keeps the result in the
thumbnail cache, or records a failure.

The sandbox shows only /usr of the machine, so the installed tree is put at /usr/local
in a mount namespace of this test's own (root, as CI runs): the machine's /usr/local
is not touched. The factory runs as Nautilus runs it in a session without
XDG_RUNTIME_DIR, where Qt would make its runtime folder inside the scratch folder,
which the factory could then not remove.

Usage: check_gnome_factory.py CMAKE BUILD_DIR
"""

import ctypes
import json
import os
import shutil
import subprocess
import sys
import unittest

from installedtree import InstalledTree, design_thread_colours, left_in, opaque_colours
from installlayout import png_size

CMAKE, BUILD_DIR = sys.argv[1:3]
CLIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "gnomefactoryclient.py")
SYSTEM_PYTHON = "/usr/bin/python3"  # Debian's, with the gi bindings

CLONE_NEWNS, MS_BIND, MS_REC, MS_PRIVATE = 0x00020000, 4096, 16384, 1 << 18


def why_not():
    if os.geteuid() != 0:
        return "showing the installed tree at /usr/local to the factory's sandbox needs root"
    missing = [tool for tool in ("bwrap", SYSTEM_PYTHON) if shutil.which(tool) is None]
    if missing:
        return "missing (scripts/setup installs them): " + " ".join(missing)
    # A container may forbid the namespaces the factory's sandbox and this test use.
    for probe in (["bwrap", "--ro-bind", "/", "/", "--dev", "/dev", "--proc", "/proc", "true"],
                  ["unshare", "--mount", "true"]):
        done = subprocess.run(probe, capture_output=True, text=True, timeout=60)
        if done.returncode != 0:
            return "%s cannot run here: %s" % (probe[0], done.stderr.strip())
    return None


class GnomeFactory(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        if why_not():
            raise unittest.SkipTest(why_not())
        cls.tree = InstalledTree(CMAKE, BUILD_DIR)
        cls.files = cls.tree.files_named("spiral", "Узор с пробелами")
        paths = [path for pair in cls.files.values() for path in pair]
        scratch_before = cls.scratch_folders()
        cls.done = cls.run_factory(paths)
        cls.scratch_left = cls.scratch_folders() - scratch_before
        cls.outcomes = [json.loads(line) for line in cls.done.stdout.splitlines()]

    @classmethod
    def tearDownClass(cls):
        cls.tree.cleanup()

    @classmethod
    def run_factory(cls, paths):
        libc = ctypes.CDLL(None, use_errno=True)
        prefix = cls.tree.prefix.encode()

        def installed_at_usr_local():
            if (libc.unshare(CLONE_NEWNS) != 0
                    or libc.mount(None, b"/", None, MS_REC | MS_PRIVATE, None) != 0
                    or libc.mount(prefix, b"/usr/local", None, MS_BIND | MS_REC, None) != 0):
                os._exit(120)
        # No TMPDIR, as in a session: the factory's scratch folders go to /tmp.
        env = {"PATH": "/usr/local/bin:/usr/bin:/bin", "HOME": cls.tree.path("home"),
               "LANG": "C.UTF-8",
               "XDG_DATA_DIRS": "/usr/local/share:/usr/share", "GSETTINGS_BACKEND": "memory"}
        if "ASAN_OPTIONS" in os.environ:
            # The factory passes its environment into the sandbox, whose seccomp filter stops
            # the leak checker (desktop_thumbnailer checks for leaks without a sandbox).
            env["ASAN_OPTIONS"] = os.environ["ASAN_OPTIONS"] + ":detect_leaks=0"
        done = subprocess.run([SYSTEM_PYTHON, CLIENT, *paths], env=env, capture_output=True,
                              text=True, timeout=120, preexec_fn=installed_at_usr_local,
                              stdin=subprocess.DEVNULL)
        if done.returncode != 0:
            raise AssertionError("the factory's client failed (%d):\n%s%s"
                                 % (done.returncode, done.stdout, done.stderr))
        return done

    @staticmethod
    def scratch_folders():
        return {name for name in os.listdir("/tmp")
                if name.startswith("gnome-desktop-thumbnailer-")}

    def outcome(self, path, size):
        for outcome in self.outcomes:
            if outcome["file"] == path and outcome["size"] == size:
                return outcome
        raise AssertionError("no answer for %s at %d" % (path, size))

    def test_designs_get_previews_in_their_colours(self):
        for name, (design, _) in self.files.items():
            for size in (128, 256):
                with self.subTest(name=name, size=size):
                    outcome = self.outcome(design, size)
                    self.assertEqual(outcome["mime"], "application/x-kumi16")
                    self.assertTrue(outcome["can"])
                    self.assertEqual(outcome.get("made"), [size, size], outcome.get("error"))
                    cached = outcome["path"]
                    self.assertEqual(png_size(cached), (size, size))
                    self.assertTrue(cached.startswith(self.tree.path("home", ".cache",
                                                                     "thumbnails")))
                    shown = opaque_colours(cached)
                    for colour in design_thread_colours(design):
                        self.assertIn(colour, shown)

    def test_a_file_without_a_design_is_recorded_as_failed(self):
        for name, (_, notes) in self.files.items():
            for size in (128, 256):
                with self.subTest(name=name, size=size):
                    outcome = self.outcome(notes, size)
                    self.assertIn("error", outcome)
                    self.assertTrue(outcome["failed_recorded"])
                    self.assertFalse(os.path.exists(outcome["path"]))

    def test_nothing_is_left_behind(self):
        self.assertNotIn("left files", self.done.stderr)
        self.assertEqual(self.scratch_left, set(), "scratch folders the factory kept")
        # The factory's own cache folders, and nothing of Qt's or ours.
        strays = [path for path in left_in(self.tree.path("home"))
                  if not path.startswith(".cache")]
        self.assertEqual(strays, [])
        self.assertNotIn("runtime", " ".join(left_in(self.tree.path("home"))))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
