# SPDX-License-Identifier: MIT
"""Remakes the gallery's contact sheet into a scratch folder with scripts/make-gallery-sheet:
every starter design must export through the built kumi16, and the sheet must come out
as the committed docs/gallery.png, pixel for pixel (ImageMagick's `compare -metric AE`
counts the pixels that differ). Remaking the sheet twice gives the same bytes, so any
difference is a change in a design, its picture or the sheet's layout.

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


def differing_pixels(made, committed):
    # compare ends with 1 when the pictures differ, and 2 when it cannot tell.
    done = subprocess.run(["compare", "-metric", "AE", made, committed, "null:"],
                          capture_output=True, text=True, timeout=120)
    if done.returncode not in (0, 1):
        sys.exit("compare failed (%d): %s" % (done.returncode, done.stderr))
    return int(float(done.stderr.split()[0]))


def main():
    committed = os.path.join(ROOT, "docs", "gallery.png")
    with tempfile.TemporaryDirectory(prefix="kumi16-sheet-") as scratch:
        sheet = os.path.join(scratch, "gallery.png")
        run(os.path.join(ROOT, "scripts", "make-gallery-sheet"), sheet,
            env=dict(os.environ, BUILD_DIR=sys.argv[1]))
        size, committed_size = picture_size(sheet), picture_size(committed)
        if size != committed_size:
            sys.exit("the sheet is %s, docs/gallery.png %s: run scripts/make-gallery-sheet"
                     % (size, committed_size))
        differing = differing_pixels(sheet, committed)
    if differing != 0:
        sys.exit("%d pixels of the sheet differ from docs/gallery.png: run "
                 "scripts/make-gallery-sheet" % differing)
    print("gallery sheet:", size, "as docs/gallery.png")


if __name__ == "__main__":
    main()
