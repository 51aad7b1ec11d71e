# SPDX-License-Identifier: MIT
"""An installation of Kumi16 in a scratch folder, as the desktop's own programs see one,
and what the checks of those programs share: the colours of a design and of a PNG."""

import os
import subprocess
import tempfile

from installlayout import EXAMPLES_SOURCE, run

GALLERY_DESIGN = os.path.join(EXAMPLES_SOURCE, "four-colour-spiral.kumi")
NOT_A_DESIGN = b"Notes for the next braid: buy more silk.\n"


class InstalledTree:
    """`cmake --install` into ROOT/usr, with the file type database updated, and an
    empty home and temporary folder for the programs under test."""

    def __init__(self, cmake, build_dir):
        self._scratch = tempfile.TemporaryDirectory(prefix="kumi16-clients-")
        self.root = self._scratch.name
        self.prefix = self.path("usr")
        run(cmake, "--install", build_dir, "--prefix", self.prefix)
        run("update-mime-database", os.path.join(self.prefix, "share", "mime"))
        for name in ("home", "tmp", "files"):
            os.mkdir(self.path(name))

    def path(self, *parts):
        return os.path.join(self.root, *parts)

    def cleanup(self):
        self._scratch.cleanup()

    def files_named(self, *names):
        """The gallery design and a file without a design under each name."""
        made = {}
        for name in names:
            design = self.path("files", name + ".kumi")
            with open(GALLERY_DESIGN, "rb") as source, open(design, "wb") as f:
                f.write(source.read())
            notes = self.path("files", name + " (notes).kumi")
            with open(notes, "wb") as f:
                f.write(NOT_A_DESIGN)
            made[name] = (design, notes)
        return made


def design_thread_colours(path):
    """The (red, green, blue) colours of the 16 threads of a design file."""
    colours = set()
    with open(path, encoding="ascii") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            if key.startswith("Thread-"):
                number = int(value)
                colours.add((number & 255, number >> 8 & 255, number >> 16 & 255))
    return colours


def opaque_colours(png):
    """The colours of a PNG's opaque pixels, by ImageMagick."""
    raw = subprocess.run(["convert", png, "-depth", "8", "rgba:-"], capture_output=True,
                         check=True, timeout=60).stdout
    return {tuple(raw[i:i + 3]) for i in range(0, len(raw), 4) if raw[i + 3] == 255}


def left_in(folder):
    """Every path under folder, relative to it."""
    found = []
    for top, folders, files in os.walk(folder):
        found += [os.path.relpath(os.path.join(top, name), folder) for name in folders + files]
    return sorted(found)
