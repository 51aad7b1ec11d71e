# SPDX-License-Identifier: MIT
"""Runs the installed thumbnailer as a file manager does: the Exec line of its
.thumbnailer file with %s, %i and %o put in, without a display, and checks the
PNG it writes; then gives it what a hostile download could be and checks that it
ends at once, without an output and without leaving anything behind.

Usage: check_thumbnailer.py CMAKE BUILD_DIR
"""

import configparser
import os
import random
import shlex
import subprocess
import sys
import tempfile
import time
import unittest

from installlayout import APP_ID, png_size

CMAKE, BUILD_DIR = sys.argv[1:3]
# Far longer than a run takes (a tenth of a second, a second under the sanitizers):
# only a hang or a read to the end of a huge file runs into it.
QUICKLY = 10.0

# Thread of each cell, cells 1..63, as the braid diagram has them.
THREAD_OF_CELL = (None, 7, 5, 3, 1, 16, 6, 4, 2, 7, 13, 11, 9, 8, 6, 12, 10, 15, 13, 3, 1, 16,
                  14, 12, 2, 7, 5, 3, 9, 8, 6, 4, 2, 15, 13, 11, 9, 16, 14, 12, 10, 15, 5, 3, 1,
                  16, 6, 4, 2, 7, 5, 11, 9, 8, 6, 12, 10, 15, 13, 11, 1, 16, 14, 12)


def rgb(t):
    """A colour of its own for thread t: (red, green, blue), none of them alike."""
    return (20 + 13 * t, 250 - 11 * t, (90 * t) % 256)


def design_file(path):
    """Cells in their thread's colour, each marker a little darker than its cells."""
    def value(colour):
        red, green, blue = colour
        return red | green << 8 | blue << 16
    lines = ["[Pattern]"]
    lines += ["Cell-%d=%d" % (n, value(rgb(THREAD_OF_CELL[n]))) for n in range(1, 64)]
    lines += ["[Stencil]"] + ["Thread-%d=%d" % (t, value(marker_rgb(t))) for t in range(1, 17)]
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


def marker_rgb(t):
    return tuple(c // 2 for c in rgb(t))


def pixels(path):
    """The PNG's pixels as (red, green, blue, alpha) tuples, by ImageMagick."""
    raw = subprocess.run(["convert", path, "-depth", "8", "rgba:-"], capture_output=True,
                         check=True, timeout=60).stdout
    return [tuple(raw[i:i + 4]) for i in range(0, len(raw), 4)]


class Thumbnailer(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="kumi16-thumbnailer-")
        prefix = os.path.join(cls.scratch.name, "usr")
        subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", prefix], check=True,
                       capture_output=True, timeout=120)
        entry = configparser.ConfigParser(interpolation=None)
        entry.read(os.path.join(prefix, "share/thumbnailers/%s.thumbnailer" % APP_ID))
        cls.exec_line = entry["Thumbnailer Entry"]["Exec"]
        # What a file manager's thumbnailer gets: no display, no Qt settings; a runtime
        # folder of its own, as a desktop session has.
        runtime = os.path.join(cls.scratch.name, "runtime")
        os.mkdir(runtime, 0o700)
        cls.env = {"PATH": os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"],
                   "HOME": cls.scratch.name, "LANG": "C.UTF-8", "XDG_RUNTIME_DIR": runtime}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):  # the sanitizer step's settings
            if name in os.environ:
                cls.env[name] = os.environ[name]

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def setUp(self):
        self.work = tempfile.mkdtemp(dir=self.scratch.name)
        self.out_dir = tempfile.mkdtemp(dir=self.scratch.name)

    def path(self, name):
        return os.path.join(self.work, name)

    def thumbnail(self, size, source, output):
        """Runs the Exec line with its fields put in, as a file manager splits it."""
        fields = {"%s": str(size), "%i": source, "%o": output}
        return self.run_command([fields.get(word, word) for word in shlex.split(self.exec_line)])

    def run_command(self, command):
        start = time.monotonic()
        done = subprocess.run(command, env=self.env, capture_output=True, timeout=QUICKLY,
                              stdin=subprocess.DEVNULL)
        return done, time.monotonic() - start

    def test_draws_the_design_at_each_size(self):
        design = self.path("braid.kumi")
        design_file(design)
        for size in (128, 256, 512):
            with self.subTest(size=size):
                output = os.path.join(self.out_dir, "%d.png" % size)
                done, _ = self.thumbnail(size, design, output)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(png_size(output), (size, size))
                seen = pixels(output)
                self.assertEqual(seen[size - 1][3], 0, "the top right corner is transparent")
                opaque = {p[:3] for p in seen if p[3] == 255}
                for t in range(1, 17):
                    self.assertIn(rgb(t), opaque, "cells of thread %d" % t)
                    self.assertIn(marker_rgb(t), opaque, "marker of thread %d" % t)
        self.assertEqual(sorted(os.listdir(self.out_dir)), ["128.png", "256.png", "512.png"])
        self.assertEqual(os.listdir(self.work), ["braid.kumi"])

    def hostile_inputs(self):
        """Name and a function that makes the input; each must give no thumbnail."""
        def sparse_gigabyte(path):
            with open(path, "wb") as f:
                f.truncate(1 << 30)

        def random_bytes(path):
            with open(path, "wb") as f:
                f.write(random.Random(16).randbytes(4096))

        def text(content):
            def make(path):
                with open(path, "wb") as f:
                    f.write(content)
            return make
        return [("a sparse 1 GB file", sparse_gigabyte),
                ("a FIFO without a writer", os.mkfifo),
                ("a link to /dev/zero", lambda path: os.symlink("/dev/zero", path)),
                ("a folder", os.mkdir),
                ("random bytes", random_bytes),
                ("an empty file", text(b"")),
                ("text without a design", text(b"[Pattern]\nCell-1=red\n")),
                ("nothing at all", lambda path: None)]

    def test_hostile_inputs_end_quickly_without_output(self):
        for number, (name, make) in enumerate(self.hostile_inputs()):
            with self.subTest(input=name):
                source = self.path("hostile-%d.kumi" % number)
                make(source)
                output = os.path.join(self.out_dir, "out.png")
                done, seconds = self.thumbnail(256, source, output)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertLess(seconds, QUICKLY)
                self.assertEqual(os.listdir(self.out_dir), [])

    def test_an_output_that_cannot_be_written_leaves_nothing(self):
        design = self.path("braid.kumi")
        design_file(design)
        os.mkdir(os.path.join(self.out_dir, "a folder"))
        open(os.path.join(self.out_dir, "a file"), "w").close()
        for output in ("missing/out.png", "a file/out.png", "a folder"):
            with self.subTest(output=output):
                done, _ = self.thumbnail(128, design, os.path.join(self.out_dir, output))
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertEqual(sorted(os.listdir(self.out_dir)), ["a file", "a folder"])
                self.assertEqual(os.listdir(os.path.join(self.out_dir, "a folder")), [])

    def test_bad_arguments_are_refused(self):
        design = self.path("braid.kumi")
        design_file(design)
        output = os.path.join(self.out_dir, "out.png")
        for arguments in ([], ["-s", "128", design], ["-s", "0", design, output],
                          ["-s", "1025", design, output], ["-s", "12x", design, output],
                          ["--size", "128", design, output], ["-s", "128", design, output, "x"]):
            with self.subTest(arguments=arguments):
                done, _ = self.run_command(["kumi16-thumbnailer"] + arguments)
                self.assertEqual(done.returncode, 2, done.stderr)
                self.assertIn(b"usage: kumi16-thumbnailer -s SIZE INPUT OUTPUT", done.stderr)
                self.assertEqual(os.listdir(self.out_dir), [])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], verbosity=2)
