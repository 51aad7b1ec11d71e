# SPDX-License-Identifier: MIT
"""Remakes the gallery's contact sheet into a scratch folder with scripts/make-gallery-sheet:
every starter design must export through the built kumi16, and the sheet must come out
the size of the committed docs/gallery.png (a design missing or added changes its layout).

Usage: check_gallery_sheet.py BUILD_DIR
"""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def run(*args, **kwargs):
    done = subprocess.run(args, capture_output=True, text=True, timeout=240, **kwargs)
    if done.returncode != 0:
        sys.exit("%s failed (%d):\n%s%s" % (" ".join(args), done.returncode, done.stdout,
                                           done.stderr))
    return done.stdout


def picture_size(path):
    return run("identify", "-format", "%wx%h", path)


def main():
    with tempfile.TemporaryDirectory(prefix="kumi16-sheet-") as scratch:
        sheet = os.path.join(scratch, "gallery.png")
        run(os.path.join(ROOT, "scripts", "make-gallery-sheet"), sheet,
            env=dict(os.environ, BUILD_DIR=sys.argv[1]))
        made = picture_size(sheet)
    committed = picture_size(os.path.join(ROOT, "docs", "gallery.png"))
    if made != committed:
        sys.exit("the sheet is %s, docs/gallery.png %s: run scripts/make-gallery-sheet"
                 % (made, committed))
    print("gallery sheet:", made)


if __name__ == "__main__":
    main()
