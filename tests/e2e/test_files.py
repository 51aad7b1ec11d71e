# SPDX-License-Identifier: MIT
"""A colour chosen in the real colour dialog, a design saved and opened again through
the menu and the real file dialogs, across two runs of the program."""

import os

import e2ecase
import kumidesktop
from kumidesktop import CAPTION
from kumilayout import (CELL_BOX, CELLS, INITIAL_CURRENT, RED, SWATCH_BOX, TCOLOR_INITIAL_CURRENT,
                        TCOLOR_RED, TCOLOR_WHITE, THREAD_OF_CELL, THREADS, WHITE, centre, marker_box)


def pattern_file(thread_values):
    """A new pattern file as the program writes it, where thread t has the colour
    number thread_values[t]."""
    lines = ["[Pattern]"]
    lines += ["Cell-%d=%d" % (n, thread_values[THREAD_OF_CELL[n]]) for n in CELLS]
    lines += ["[Stencil]"]
    lines += ["Thread-%d=%d" % (t, thread_values[t]) for t in THREADS]
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def read_or_none(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return None


class SaveAndOpen(e2ecase.EndToEndCase):

    def choose_colour(self, program, html):
        """Presses the swatch, types the colour into the dialog's HTML field (Alt+H
        reaches it) and confirms with Enter."""
        program.press(*centre(SWATCH_BOX))
        dialog = program.wait_for_dialog("the colour dialog")
        self.desktop.key("alt+h", "ctrl+a")
        self.desktop.type_text(html)
        self.desktop.key("Return")
        program.wait_until_closed(dialog, "the colour dialog")

    def test_a_design_saved_through_the_menu_comes_back_in_a_new_run(self):
        folder = self.desktop.path("designs")
        os.mkdir(folder)
        saved = os.path.join(folder, "red thread.kumi")

        program = self.start()
        # Thread 7 in the start colour, then thread 1 in red chosen in the dialog.
        program.press(*centre(marker_box(7)))
        self.choose_colour(program, "#ff0000")
        program.press(*centre(CELL_BOX[20]))
        design = self.all_threads(WHITE)
        design.update({7: INITIAL_CURRENT, 1: RED})
        self.assert_design(program, design, swatch=RED)

        # With no current file, "Сохранить" asks for a name; the suffix is added to it.
        program.choose_menu("Сохранить")
        program.answer_file_dialog("the save dialog", saved[:-len(".kumi")])
        values = {t: TCOLOR_WHITE for t in THREADS}
        values.update({7: TCOLOR_INITIAL_CURRENT, 1: TCOLOR_RED})
        expected = pattern_file(values)
        try:
            kumidesktop.wait_until(lambda: read_or_none(saved) == expected, "the file to be written")
        except kumidesktop.DesktopError:
            pass
        self.assertEqual(read_or_none(saved), expected)
        self.assertEqual(sorted(os.listdir(folder)), ["red thread.kumi"])
        self.assertEqual(program.caption(), CAPTION)   # saving names no current file

        program.choose_menu("Выход")
        self.assertEqual(program.wait_exit(), 0)

        # A new run remembers nothing, until the file is opened.
        program = self.start()
        self.assert_design(program, self.all_threads(WHITE), swatch=INITIAL_CURRENT)
        program.choose_menu("Открыть")
        program.answer_file_dialog("the open dialog", saved)
        kumidesktop.wait_until(lambda: program.caption() != CAPTION, "the caption to change")
        self.assertEqual(program.caption(), saved + " - " + CAPTION)
        self.assert_design(program, design, swatch=INITIAL_CURRENT)

        program.choose_menu("Выход")
        self.assertEqual(program.wait_exit(), 0)

        # Two runs with a colour dialog and both file dialogs left no settings behind.
        for name in ("config", "data", "home"):
            left = [os.path.relpath(os.path.join(top, f), self.desktop.path(name))
                    for top, dirs, files in os.walk(self.desktop.path(name)) for f in dirs + files]
            self.assertEqual(left, [], "written into " + name)


if __name__ == "__main__":
    e2ecase.main()
