# SPDX-License-Identifier: MIT
"""Qt's dialogs stay readable whatever the desktop's default font: where fontconfig's
sans-serif is a symbol face (URW's Dingbats, D050000L, as a stale font cache once made
it), the colour dialog looks as it does where sans-serif is Liberation Sans, the face
the form's texts use, rather than showing every label as symbols."""

import subprocess

import e2ecase
import kumidesktop
from kumilayout import SWATCH_BOX

# The machine's fonts and rules, with a cache of the test's own: a stale system cache (the
# very fault this guards against) must neither hide the symbol face nor change the fonts.
FONTCONFIG = """<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <cachedir>%(cache)s</cachedir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <alias binding="strong"><family>sans-serif</family><prefer><family>%(face)s</family></prefer></alias>
  <alias binding="strong"><family>Sans Serif</family><prefer><family>%(face)s</family></prefer></alias>
</fontconfig>
"""
SYMBOL_FACE = "D050000L"  # fonts-urw-base35, in scripts/setup


class ReadableDialogs(e2ecase.EndToEndCase):

    def fontconfig_file(self, face):
        path = self.desktop.path("fonts-%s.conf" % face.replace(" ", "-"))
        with open(path, "w", encoding="utf-8") as f:
            f.write(FONTCONFIG % {"face": face, "cache": self.desktop.path("fontconfig-cache")})
        return path

    def colour_dialog(self, face):
        """The colour dialog's pixels and size, in a run whose sans-serif is face."""
        program = self.start(env={"FONTCONFIG_FILE": self.fontconfig_file(face)})
        x, y, width, height = SWATCH_BOX
        program.press(x + width // 2, y + height // 2)
        dialog = program.wait_for_dialog("the colour dialog")
        rect = self.desktop.window_rect(dialog)
        screen = self.desktop.screenshot()
        pixels = [screen.pixel(rect.x + dx, rect.y + dy)
                  for dy in range(rect.height) for dx in range(rect.width)]
        program.stop()
        return (rect.width, rect.height), pixels

    def test_a_symbol_face_as_sans_serif_leaves_the_dialogs_readable(self):
        installed = subprocess.run(
            ["fc-list", ":", "family"], capture_output=True, text=True,
            timeout=kumidesktop.RUN_SECONDS,
            env={"PATH": "/usr/bin:/bin", "FONTCONFIG_FILE": self.fontconfig_file(SYMBOL_FACE)},
        ).stdout.split("\n")
        if SYMBOL_FACE not in installed:
            self.skipTest("the symbol face %s is not installed (fonts-urw-base35)" % SYMBOL_FACE)
        symbol_size, symbol_pixels = self.colour_dialog(SYMBOL_FACE)
        plain_size, plain_pixels = self.colour_dialog("Liberation Sans")
        self.assertEqual(symbol_size, plain_size)
        differing = sum(a != b for a, b in zip(symbol_pixels, plain_pixels))
        # A text cursor may blink in one of them; symbols would change thousands.
        self.assertLess(differing, len(plain_pixels) // 200)


if __name__ == "__main__":
    e2ecase.main()
