# SPDX-License-Identifier: MIT
"""The web links of the real program reach the desktop's opener, xdg-open, with their
exact addresses. A recording xdg-open stands first on the program's PATH."""

import os
import shlex

import e2ecase
import kumidesktop
from kumilayout import BANNER_BOX, FORUM_LABEL_AT, SITE_LABEL_AT, centre

# How each link is followed (a press at a client point, or a menu item), and the
# address it must hand over. The hosts and keys are the build's defaults.
LINKS = (
    ("site name", (SITE_LABEL_AT[0] + 10, SITE_LABEL_AT[1] + 20), "http://kumi.test"),
    ("forum address", (FORUM_LABEL_AT[0] + 10, FORUM_LABEL_AT[1] + 8), "http://kumi.test/talk/"),
    ("shop banner", centre(BANNER_BOX), "http://shop.example/?partner=kumi16&from=banner"),
    ("Как плести?", None, "http://kumi.test/how-to-kumihimo.html"),
    ("Видеоурок", None, "http://kumi.test/kumihimo-video-urok.html"),
)


class WebLinks(e2ecase.EndToEndCase):

    def install_recording_opener(self):
        """Puts an xdg-open on the program's PATH that appends one line per call: its
        arguments, separated by tabs."""
        record = self.desktop.path("opened.txt")
        opener = self.desktop.path("bin", "xdg-open")
        with open(opener, "w") as f:
            f.write("#!/bin/sh\n"
                    "{ sep=''; for arg in \"$@\"; do printf '%%s%%s' \"$sep\" \"$arg\"; sep='\t'; done;"
                    " printf '\\n'; } >> %s\n" % shlex.quote(record))
        os.chmod(opener, 0o755)
        return record

    def test_each_link_hands_its_exact_address_to_xdg_open_once(self):
        record = self.install_recording_opener()

        def calls():
            try:
                with open(record, encoding="utf-8") as f:
                    return [line.rstrip("\n").split("\t") for line in f]
            except FileNotFoundError:
                return []

        program = self.start()
        for name, point, address in LINKS:
            with self.subTest(link=name):
                before = len(calls())
                if point is None:
                    program.choose_menu(name)
                else:
                    program.press(*point)
                try:
                    kumidesktop.wait_until(lambda: len(calls()) > before,
                                           "xdg-open to be run for the " + name)
                except kumidesktop.DesktopError:
                    pass
                self.assertEqual(calls()[before:], [[address]])

        # Following links leaves the program running, and it ends normally.
        program.choose_menu("Выход")
        self.assertEqual(program.wait_exit(), 0)
        self.assertEqual(calls(), [[address] for _, _, address in LINKS])  # none came late


if __name__ == "__main__":
    e2ecase.main()
