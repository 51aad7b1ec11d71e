# SPDX-License-Identifier: MIT
"""Installs the build into a scratch prefix with `cmake --install` and checks that the
desktop sees a well-formed application there: the file list, the menu entry, the
AppStream description, the file type of .kumi files and the icons.

Usage: check_installation.py CMAKE BUILD_DIR PROJECT_VERSION
"""

import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from installlayout import (APP_ID, EXAMPLES, EXAMPLES_INSTALLED, EXAMPLES_SOURCE, ICON_SIZES,
                           INSTALLED_FILES, png_size)

CMAKE, BUILD_DIR, VERSION = sys.argv[1:4]
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"


def run(*args, **kwargs):
    done = subprocess.run(args, capture_output=True, text=True, timeout=120, **kwargs)
    if done.returncode != 0:
        raise AssertionError("%s failed (%d):\n%s%s" % (" ".join(args), done.returncode,
                                                      done.stdout, done.stderr))
    return done.stdout


class Installation(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="kumi16-install-")
        cls.prefix = os.path.join(cls.scratch.name, "usr")
        run(CMAKE, "--install", BUILD_DIR, "--prefix", cls.prefix)

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def installed(self, relative):
        return os.path.join(self.prefix, relative)

    def test_installs_exactly_the_program_its_desktop_files_and_the_gallery(self):
        found = sorted(os.path.relpath(os.path.join(top, name), self.prefix)
                       for top, _, names in os.walk(self.prefix) for name in names)
        self.assertEqual(found, INSTALLED_FILES)
        self.assertTrue(os.access(self.installed("bin/kumi16"), os.X_OK))

    def test_menu_entry_is_valid_and_starts_the_program_without_arguments(self):
        entry_path = self.installed("share/applications/%s.desktop" % APP_ID)
        run("desktop-file-validate", entry_path)
        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(entry_path, encoding="utf-8")
        section = entry["Desktop Entry"]
        self.assertEqual(section["Exec"], "kumi16")
        self.assertEqual(section["Icon"], APP_ID)
        self.assertIn("Comment[ru]", section)

    def test_appstream_description_is_valid_and_names_this_release(self):
        # validate-tree also checks that the entry it launches is installed.
        run("appstreamcli", "validate-tree", "--no-net", os.path.dirname(self.prefix))
        root = ET.parse(self.installed("share/metainfo/%s.metainfo.xml" % APP_ID)).getroot()
        self.assertEqual(root.findtext("id"), APP_ID)
        self.assertEqual(root.findtext("launchable"), APP_ID + ".desktop")
        summaries = {s.get(XML_LANG, "en"): s.text for s in root.findall("summary")}
        self.assertEqual(sorted(summaries), ["en", "ru"])
        self.assertEqual(root.find("releases/release").get("version"), VERSION)
        self.assertIsNotNone(root.find("screenshots/screenshot/image"))
        self.assertIsNotNone(root.find("content_rating"))
        self.assertEqual(root.findtext("provides/mediatype"), "application/x-kumi16")

    def test_kumi_files_get_their_own_type_with_the_program_icon(self):
        # The database is built from a copy, so the installed tree stays as installed.
        mime = os.path.join(self.scratch.name, "mime")
        shutil.copytree(self.installed("share/mime"), mime)
        run("update-mime-database", mime)
        with open(os.path.join(mime, "globs2"), encoding="utf-8") as f:
            globs = [line.strip().split(":")[1:] for line in f if not line.startswith("#")]
        self.assertIn(["application/x-kumi16", "*.kumi"], globs)
        with open(os.path.join(mime, "icons"), encoding="utf-8") as f:
            self.assertIn("application/x-kumi16:%s\n" % APP_ID, f.readlines())

    def test_icon_is_there_at_each_size_and_scalable(self):
        for size in ICON_SIZES:
            path = self.installed("share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID))
            self.assertEqual(png_size(path), (size, size), path)
        svg = ET.parse(self.installed("share/icons/hicolor/scalable/apps/%s.svg" % APP_ID)).getroot()
        self.assertEqual(svg.tag, "{http://www.w3.org/2000/svg}svg")

    def test_starter_designs_are_installed_as_committed(self):
        self.assertTrue(EXAMPLES, "no starter designs in %s" % EXAMPLES_SOURCE)
        for name in EXAMPLES:
            with open(os.path.join(EXAMPLES_SOURCE, name), "rb") as committed, \
                 open(self.installed(os.path.join(EXAMPLES_INSTALLED, name)), "rb") as installed:
                self.assertEqual(installed.read(), committed.read(), name)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
