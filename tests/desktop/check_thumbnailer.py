# SPDX-License-Identifier: MIT
"""Runs the installed thumbnailer as a file manager does: the Exec line of its
.thumbnailer file with %s, %i and %o put in, without a display, and checks the
PNG it writes; then gives it what a hostile download could be and checks that it
ends at once, without an output and without leaving anything behind.

Each run happens outside a desktop session (no XDG_RUNTIME_DIR), with a temporary
folder and a home of its own that must still be empty afterwards: the thumbnailer
writes nothing but its output.

Usage: check_thumbnailer.py CMAKE BUILD_DIR
"""

import configparser
import ctypes
import json
import os
import random
import resource
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from installlayout import APP_ID, png_size
from stuckfuse import StuckFile

CMAKE, BUILD_DIR = sys.argv[1:3]
# Far longer than a run takes (a tenth of a second, a second under the sanitizers):
# only a hang or a read to the end of a huge file runs into it.
QUICKLY = 10.0
GIVES_UP_AFTER = 5  # seconds, whatever happens
SANITIZED = "ASAN_OPTIONS" in os.environ

# The machine's fonts and rules with caches of the test's own, which a run may
# not change: short of memory, fontconfig rewrites the caches it reads as empty.
FONT_CONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <cachedir>%s</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
</fontconfig>
"""

# Thread of each cell, cells 1..63, as the braid diagram has them (the tests' account of
# the window's layout).
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support",
                       "windowlayout.json"), encoding="utf-8") as _layout:
    THREAD_OF_CELL = (None, *json.load(_layout)["threadOfCell"])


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


def design_bytes(value_of_entry):
    lines = ["[Pattern]"] + ["Cell-%d=%s" % (n, value_of_entry) for n in range(1, 64)]
    lines += ["[Stencil]"] + ["Thread-%d=%s" % (t, value_of_entry) for t in range(1, 17)]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def files_by_name(folder):
    """Each file's bytes, by its name."""
    def read(name):
        with open(os.path.join(folder, name), "rb") as f:
            return f.read()
    return {name: read(name) for name in sorted(os.listdir(folder))}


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
        # What a file manager's thumbnailer may get: no display, no Qt settings, no
        # runtime folder (as in GNOME's sandbox), so that Qt would make one.
        cls.home = os.path.join(cls.scratch.name, "home")
        cls.temporary = os.path.join(cls.scratch.name, "tmp")
        os.mkdir(cls.home)
        os.mkdir(cls.temporary)
        cls.env = {"PATH": os.path.join(prefix, "bin") + os.pathsep + os.environ["PATH"],
                   "HOME": cls.home, "TMPDIR": cls.temporary, "LANG": "C.UTF-8"}
        for name in ("ASAN_OPTIONS", "UBSAN_OPTIONS"):  # the sanitizer step's settings
            if name in os.environ:
                cls.env[name] = os.environ[name]
        # Readers a run leaves behind come to this process, to be waited for.
        ctypes.CDLL(None).prctl(36, 1)  # PR_SET_CHILD_SUBREAPER

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def setUp(self):
        self.work = tempfile.mkdtemp(dir=self.scratch.name)
        self.out_dir = tempfile.mkdtemp(dir=self.scratch.name)

    def path(self, name):
        return os.path.join(self.work, name)

    def tearDown(self):
        self.assertEqual(os.listdir(self.temporary), [], "left in the temporary folder")
        self.assertEqual(os.listdir(self.home), [], "left in the home folder")

    def thumbnail(self, size, source, output, limits=(), cwd=None):
        """Runs the Exec line with its fields put in, as a file manager splits it;
        limits are (resource, value) pairs set for the run."""
        fields = {"%s": str(size), "%i": source, "%o": output}
        return self.run_command([fields.get(word, word) for word in shlex.split(self.exec_line)],
                                limits, cwd)

    def run_command(self, command, limits=(), cwd=None):
        def set_limits():
            for limit, value in limits:
                resource.setrlimit(limit, (value, value))
        start = time.monotonic()
        # As a caller who reads the program's output to its end.
        done = subprocess.run(command, env=self.env, capture_output=True, timeout=QUICKLY,
                              stdin=subprocess.DEVNULL, preexec_fn=set_limits, cwd=cwd)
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
                self.assertEqual(seen[size - 1], (255, 255, 255, 255), "the top right corner is white")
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
                # A design file is at most 256 KiB, as `kumi16 --export` takes it.
                ("a design padded past 256 KiB",
                 text(design_bytes("255") + b" " * (256 << 10))),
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

    def test_names_reach_stderr_quoted(self):
        """INPUT and OUTPUT show on stderr quoted as the shell quotes them: an escape, a raw
        C1 byte or a line break shows as its escape and cannot drive the terminal or make
        a line of its own."""
        design_file(self.path("braid.kumi"))
        hostile = "a\nkumi16-thumbnailer: drawn\x1b[2J\udc9b"  # \udc9b: the byte 0x9b
        shown = b"'a'$'\\n''kumi16-thumbnailer: drawn'$'\\033''[2J'$'\\233'"
        for source, output, said in (
                (hostile + ".kumi", "out.png", b"not a design file: " + shown + b"'.kumi'"),
                ("braid.kumi", hostile + "/out.png",
                 b"cannot write: " + shown + b"'/out.png'")):
            with self.subTest(source=source, output=output):
                done, _ = self.thumbnail(128, source, output, cwd=self.work)
                self.assertEqual((done.returncode, done.stderr),
                                 (1, b"kumi16-thumbnailer: " + said + b"\n"))
                self.assertEqual(os.listdir(self.work), ["braid.kumi"])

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

    def test_writes_into_the_file_the_caller_made(self):
        """As tumbler does: it makes the output file, holds it open, and reads the
        thumbnail through its own descriptor."""
        design = self.path("braid.kumi")
        design_file(design)
        output = os.path.join(self.out_dir, "tumbler-Xy12Ab.png")
        held = os.open(output, os.O_RDWR | os.O_CREAT | os.O_EXCL, 0o600)
        try:
            done, _ = self.thumbnail(128, design, output)
            self.assertEqual(done.returncode, 0, done.stderr)
            through_held = os.pread(held, 1 << 20, 0)
        finally:
            os.close(held)
        self.assertTrue(through_held.startswith(b"\x89PNG"), through_held[:16])
        with open(output, "rb") as f:
            self.assertEqual(f.read(), through_held)
        self.assertEqual(os.listdir(self.out_dir), ["tumbler-Xy12Ab.png"])

    def test_a_design_of_colour_100_gets_a_preview(self):
        """Every colour 100 is what the program saves for a new name: a design like any
        other. A file where not one colour can be read gets none."""
        for value, preview in (("100", True), ("dark red", False)):
            with self.subTest(value=value):
                source = self.path("colour %s.kumi" % value)
                with open(source, "wb") as f:
                    f.write(design_bytes(value))
                output = os.path.join(self.out_dir, "out.png")
                done, _ = self.thumbnail(128, source, output)
                self.assertEqual(done.returncode, 0 if preview else 1, done.stderr)
                if preview:
                    self.assertIn((100, 0, 0), {p[:3] for p in pixels(output) if p[3] == 255})
                    os.remove(output)
                self.assertEqual(os.listdir(self.out_dir), [])

    def test_a_read_that_never_returns_ends_at_the_deadline(self):
        """A file on a dead share: its read waits in the kernel, beyond any signal. The
        thumbnailer still ends at its deadline, its output streams closed, and when the
        read returns at last nothing is written."""
        why_not = StuckFile.why_not()
        if why_not:
            self.skipTest(why_not)
        share = tempfile.mkdtemp(dir=self.scratch.name)
        content = design_bytes("255")
        fuse = StuckFile(share, "braid.kumi", len(content))
        try:
            fuse.__enter__()
        except OSError as error:
            self.skipTest("no FUSE file system can be mounted here: %s" % error)
        self.addCleanup(fuse.__exit__, None, None, None)
        for made_by_caller in (False, True):
            with self.subTest(made_by_caller=made_by_caller):
                output = os.path.join(self.out_dir, "out.png")
                if made_by_caller:
                    open(output, "wb").close()
                done, seconds = self.thumbnail(128, os.path.join(share, "braid.kumi"),
                                               output)
                self.assertEqual(done.returncode, 1, done.stderr)
                self.assertGreaterEqual(seconds, GIVES_UP_AFTER - 0.5)
                reader = fuse.wait_for_read()
                self.assertIsNotNone(reader, "the read did not reach the file system")
                fuse.answer(content)  # the read returns at last
                self.assertTrue(self.reaped(reader), "the reader outlived the answer")
                self.assertEqual(os.listdir(self.out_dir),
                                 ["out.png"] if made_by_caller else [])
                if made_by_caller:
                    self.assertEqual(os.path.getsize(output), 0)
                    os.remove(output)
                fuse.hold_next_read()

    @staticmethod
    def reaped(pid, timeout=10):
        """Waits for a reader handed to this process to end; whether it ended."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if os.waitpid(pid, os.WNOHANG)[0] == pid:
                    return True
            except ChildProcessError:
                return not os.path.exists("/proc/%d" % pid)
            time.sleep(0.05)
        return False

    def test_ending_signals_leave_no_runtime_folder(self):
        """A file manager ends a slow thumbnailer with SIGTERM; a user with SIGINT; a closed
        terminal with SIGHUP. The runtime folder made for Qt goes all the same. Each run is
        held by SIGSTOP while the folder stands, so that the signal comes while it runs."""
        design = self.path("braid.kumi")
        design_file(design)
        output = os.path.join(self.out_dir, "out.png")
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            with self.subTest(signal=sig.name):
                self.assertTrue(self.caught_by(sig, design, output),
                                "every run ended before the signal could reach it")
                self.assertEqual(os.listdir(self.temporary), [], "left in the temporary folder")
                if os.path.exists(output):
                    os.remove(output)

    def test_killed_once_qt_stands_it_leaves_no_runtime_folder(self):
        """SIGKILL cannot be caught, so the runtime folder made for the reader's Qt goes
        by itself as soon as Qt's application object stands. strace kills the
        thumbnailer as it writes OUTPUT, long after its reader's Qt started."""
        if shutil.which("strace") is None:
            self.skipTest("strace is not installed (scripts/setup installs it)")
        design = self.path("braid.kumi")
        design_file(design)
        output = os.path.join(self.out_dir, "out.png")
        command = [{"%s": "128", "%i": design, "%o": output}.get(word, word)
                   for word in shlex.split(self.exec_line)]
        done, _ = self.run_command(["strace", "-f", "-qq", "-e", "trace=pwrite64",
                                    "-e", "inject=pwrite64:signal=SIGKILL"] + command)
        if b"ptrace" in done.stderr:
            self.skipTest("strace cannot trace here: %s" % done.stderr.decode(errors="replace"))
        self.reap_readers()
        self.assertEqual(done.returncode, -signal.SIGKILL, done.stderr)
        self.assertEqual(os.listdir(self.temporary), [], "left in the temporary folder")
        if os.path.exists(output):
            os.remove(output)

    def caught_by(self, sig, design, output):
        """Runs the thumbnailer until 'sig' ends it while its runtime folder stands."""
        command = [{"%s": "128", "%i": design, "%o": output}.get(word, word)
                   for word in shlex.split(self.exec_line)]
        for _ in range(20):
            run = subprocess.Popen(command, env=self.env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            deadline = time.monotonic() + QUICKLY
            while not os.listdir(self.temporary) and run.poll() is None \
                    and time.monotonic() < deadline:
                time.sleep(0.001)
            if run.poll() is not None:
                continue
            os.kill(run.pid, signal.SIGSTOP)
            caught = bool(os.listdir(self.temporary))
            if caught:
                os.kill(run.pid, sig)
            os.kill(run.pid, signal.SIGCONT)
            status = run.wait(timeout=QUICKLY)
            self.reap_readers()
            if caught:
                self.assertEqual(status, -sig, "not ended by the signal")
                return True
        return False

    @staticmethod
    def reap_readers(timeout=10):
        """Waits for readers handed to this process when their thumbnailer ended."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                if os.waitpid(-1, os.WNOHANG)[0] == 0:
                    time.sleep(0.01)
            except ChildProcessError:
                return

    def test_a_file_size_limit_leaves_no_picture(self):
        """Under `ulimit -f` the PNG does not fit: a failure, not a half picture."""
        design = self.path("braid.kumi")
        design_file(design)
        output = os.path.join(self.out_dir, "out.png")
        for made_by_caller in (False, True):
            for blocks in (0, 1):  # of 512 bytes; the PNG takes several
                with self.subTest(made_by_caller=made_by_caller, blocks=blocks):
                    if made_by_caller:
                        open(output, "wb").close()
                    done, _ = self.thumbnail(256, design, output,
                                             [(resource.RLIMIT_FSIZE, blocks * 512)])
                    self.assertEqual(done.returncode, 1, done.stderr)
                    self.assertIn(b"cannot write", done.stderr)
                    if made_by_caller:
                        self.assertEqual(os.path.getsize(output), 0)
                        os.remove(output)
                    self.assertEqual(os.listdir(self.out_dir), [])

    def font_caches(self):
        """Runs from now on see the machine's fonts through caches of the test's own,
        built here; returns those caches' bytes by name."""
        cache = self.path("fontconfig-cache")
        config = self.path("fonts.conf")
        with open(config, "w", encoding="utf-8") as f:
            f.write(FONT_CONFIG % cache)
        self.env = dict(self.env, FONTCONFIG_FILE=config)
        subprocess.run(["fc-cache"], env=self.env, check=True, capture_output=True, timeout=300)
        return lambda: files_by_name(cache)

    def test_short_of_memory_it_fails_cleanly(self):
        """The least address space limit at which the thumbnailer draws, found by halving
        the range between a limit too small and one large enough, then limits round it:
        below it the thumbnailer fails with status 1, or the system's loader cannot even
        map Qt's libraries (status 127); from it upwards it draws the whole picture. It
        never crashes (nor does its reader), never leaves a part of a picture, and leaves
        the machine's font caches as they were."""
        if SANITIZED:
            self.skipTest("the sanitizers reserve far more address space than any limit here")
        font_caches = self.font_caches()
        caches_before = font_caches()
        self.assertNotEqual(caches_before, {})
        design = self.path("braid.kumi")
        design_file(design)
        output = os.path.join(self.out_dir, "out.png")
        outcomes = {}  # status by megabytes

        def run(megabytes):
            if megabytes not in outcomes:
                done, _ = self.thumbnail(1024, design, output,
                                         [(resource.RLIMIT_AS, megabytes << 20)])
                outcomes[megabytes] = done.returncode
                at = "%d MB: %r" % (megabytes, done.stderr)
                if done.returncode == 127:
                    self.assertIn(b"error while loading shared libraries", done.stderr, at)
                else:
                    self.assertIn(done.returncode, (0, 1), at)
                    self.assertNotIn(b"broke down", done.stderr, at)
                if done.returncode == 0:
                    self.assertEqual(png_size(output), (1024, 1024), at)
                    os.remove(output)
                self.assertEqual(os.listdir(self.out_dir), [], at)
            return outcomes[megabytes]

        below, threshold = 40, 140  # megabytes: too small, large enough
        self.assertEqual(run(threshold), 0, "the largest limit was not enough")
        self.assertNotEqual(run(below), 0, "the least limit was enough; lower it")
        while threshold - below > 1:
            middle = (below + threshold) // 2
            if run(middle) == 0:
                threshold = middle
            else:
                below = middle
        for step in (-16, -4, -1, 1, 4, 16):
            run(threshold + step)
        for megabytes, status in sorted(outcomes.items()):
            self.assertEqual(status == 0, megabytes >= threshold, "%d MB" % megabytes)
            if status == 127:
                self.assertTrue(all(outcomes[less] == 127 for less in outcomes if less < megabytes),
                                "%d MB: it started with less memory" % megabytes)
        self.assertEqual(outcomes[threshold - 1], 1, "just below the threshold it did not fail")
        caches_after = font_caches()
        rewritten = [name for name in set(caches_before) | set(caches_after)
                     if caches_before.get(name) != caches_after.get(name)]
        self.assertEqual(rewritten, [], "font caches rewritten")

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
