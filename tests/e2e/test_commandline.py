# SPDX-License-Identifier: MIT
"""The program started with a file, as a file manager starts it, and the options that
end it before any window: --version, --help, a bad option, an export without a display."""

import os
import subprocess

import e2ecase
import kumidesktop
from kumidesktop import CAPTION
from kumilayout import CELLS, THREAD_OF_CELL, THREADS, WHITE

DARK_RED = (100, 0, 0)   # colour 100, what cannot be read
COLOURS = {1: (255, 0, 0), 2: (0, 128, 0), 3: (0, 0, 255), 4: (255, 255, 0)}


def design_file(path, thread_colours):
    """A pattern file where thread t and its cells have thread_colours[t] (RGB)."""
    def value(colour):
        red, green, blue = colour
        return red | green << 8 | blue << 16
    lines = ["[Pattern]"] + ["Cell-%d=%d" % (n, value(thread_colours[THREAD_OF_CELL[n]]))
                             for n in CELLS]
    lines += ["[Stencil]"] + ["Thread-%d=%d" % (t, value(thread_colours[t])) for t in THREADS]
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("ascii"))


class StartedWithAFile(e2ecase.EndToEndCase):

    def test_a_design_given_at_start_is_shown_with_its_name(self):
        design = self.all_threads(WHITE)
        design.update(COLOURS)
        design_file(self.desktop.path("work", "design.kumi"), design)
        other = self.all_threads((0, 0, 0))
        design_file(self.desktop.path("work", "other.kumi"), other)

        # As typed in a terminal: a name relative to the current folder; only the first counts.
        program = self.start("design.kumi", "other.kumi")
        self.assertEqual(program.caption(),
                         self.desktop.path("work", "design.kumi") + " - " + CAPTION)
        self.assert_design(program, design)

    def test_a_name_that_does_not_exist_reads_as_100_everywhere(self):
        missing = self.desktop.path("work", "no such folder", "missing.kumi")
        program = self.start(missing)
        self.assertEqual(program.caption(), missing + " - " + CAPTION)
        self.assert_design(program, self.all_threads(DARK_RED))


class EndsWithoutAWindow(e2ecase.EndToEndCase):
    """Run with no display at all: a window could not even be tried."""

    def run_without_display(self, *arguments):
        env = {key: value for key, value in self.desktop.program_env.items() if key != "DISPLAY"}
        return subprocess.run([e2ecase.KUMI16, *arguments], env=env, capture_output=True,
                              timeout=kumidesktop.RUN_SECONDS, cwd=self.desktop.path("work"),
                              stdin=subprocess.DEVNULL)

    def test_version_and_help(self):
        done = self.run_without_display("--version")
        self.assertEqual((done.returncode, done.stdout, done.stderr), (0, b"kumi16 1.1.0.0\n", b""))
        done = self.run_without_display("--help")
        self.assertEqual(done.returncode, 0)
        self.assertTrue(done.stdout.startswith(b"Usage: kumi16 [options] [FILE...]\n"), done.stdout)
        self.assertIn(b"--export <OUT>", done.stdout)
        self.assertIn(b"--cord", done.stdout)

    def test_a_bad_option_is_one_line_and_a_hint(self):
        hint = b"Try 'kumi16 --help'.\n"
        for arguments, error in (
                (["--colour", "red"], b"kumi16: Unknown option '--colour'.\n"),
                (["--export", "out.png", "--size", "0", "d.kumi"],
                 b"kumi16: --size takes a whole number from 16 to 8192, not '0'.\n"),
                (["--export", "out.png", "d.kumi", "--size", "\x1b]0;owned\x07"],
                 b"kumi16: --size takes a whole number from 16 to 8192, "
                 b"not $'\\033'']0;owned'$'\\a'.\n")):
            with self.subTest(arguments=arguments):
                done = self.run_without_display(*arguments)
                self.assertEqual((done.returncode, done.stdout, done.stderr), (2, b"", error + hint))
        self.assertEqual(os.listdir(self.desktop.path("work")), [])

    def test_export_needs_no_display(self):
        # Whatever the environment asks for, the export draws offscreen: without a
        # display, asking for X would end the program with an abort.
        done = self.run_without_display("--export", "out.png", "missing.kumi")
        self.assertIn(done.returncode, (0, 1), done.stderr)
        self.assertNotIn(b"could not connect to display", done.stderr)

    def test_export_writes_nothing_but_its_picture(self):
        # Outside a desktop session: no runtime folder named, so Qt would make one
        # in the temporary folder (here a folder of the test's own) or in HOME.
        temporary = self.desktop.path("tmp")
        os.mkdir(temporary)
        design_file(self.desktop.path("work", "design.kumi"), self.all_threads(WHITE))
        env = {key: value for key, value in self.desktop.program_env.items()
               if key not in ("DISPLAY", "XDG_RUNTIME_DIR")}
        env["TMPDIR"] = temporary
        for out in ("out.png", "out.svg", "out.pdf"):
            with self.subTest(out=out):
                done = subprocess.run([e2ecase.KUMI16, "--export", out, "design.kumi"], env=env,
                                      capture_output=True, timeout=kumidesktop.RUN_SECONDS,
                                      cwd=self.desktop.path("work"), stdin=subprocess.DEVNULL)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(os.listdir(temporary), [])
                self.assertEqual(os.listdir(self.desktop.path("home")), [])
        self.assertEqual(sorted(os.listdir(self.desktop.path("work"))),
                         ["design.kumi", "out.pdf", "out.png", "out.svg"])


if __name__ == "__main__":
    e2ecase.main()
