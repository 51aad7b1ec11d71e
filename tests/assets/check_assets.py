# SPDX-License-Identifier: MIT
"""Runs scripts/make-assets into a scratch folder: it must write every picture under
assets/ (the starter designs in assets/examples/ are not its) and nothing else, each
the same bytes as the committed one, as its encoders promise.

Usage: check_assets.py
"""

import os
import subprocess
import sys
import tempfile

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))


def files_under(folder, leave_out=()):
    """Every file below 'folder', by its path relative to it."""
    found = set()
    for parent, folders, names in os.walk(folder):
        folders[:] = [f for f in folders if os.path.relpath(os.path.join(parent, f), folder)
                      not in leave_out]
        found.update(os.path.relpath(os.path.join(parent, n), folder) for n in names)
    return found


def read(path):
    with open(path, "rb") as file:
        return file.read()


def main():
    committed_root = os.path.join(ROOT, "assets")
    committed = files_under(committed_root, leave_out=("examples",))
    with tempfile.TemporaryDirectory(prefix="kumi16-assets-") as scratch:
        subprocess.run([sys.executable, os.path.join(ROOT, "scripts", "make-assets"), scratch],
                       check=True, stdout=subprocess.DEVNULL, timeout=120)
        made_root = os.path.join(scratch, "assets")
        made = files_under(made_root)
        faults = ["not made: %s" % name for name in sorted(committed - made)]
        faults += ["made but not committed: %s" % name for name in sorted(made - committed)]
        for name in sorted(made & committed):
            if read(os.path.join(made_root, name)) != read(os.path.join(committed_root, name)):
                faults.append("differs from the committed one: %s" % name)
    if not made:
        faults.append("scripts/make-assets wrote nothing")
    if faults:
        sys.exit("scripts/make-assets does not remake assets/:\n  " + "\n  ".join(faults))
    print("assets remade byte for byte: %s" % ", ".join(sorted(made)))


if __name__ == "__main__":
    main()
