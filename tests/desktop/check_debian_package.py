# SPDX-License-Identifier: MIT
"""Builds the Debian package with CPack into a scratch folder and checks its control
fields and its contents.

Usage: check_debian_package.py CPACK BUILD_DIR PROJECT_VERSION
"""

import glob
import os
import re
import subprocess
import sys
import tempfile
import unittest

from installlayout import INSTALLED_FILES, run

CPACK, BUILD_DIR, VERSION = sys.argv[1:4]

# What lintian may say of the package besides nothing. There are no manual pages:
# `kumi16 --help` and the README describe the few options.
ACCEPTED_LINTIAN_WARNINGS = {"no-manual-page"}

# Libraries the program links; dpkg-shlibdeps must have found the packages holding them.
NEEDED_PACKAGES = ("libqt6core6", "libqt6gui6", "libqt6widgets6", "libstdc++6", "libc6")


class DebianPackage(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory(prefix="kumi16-deb-")
        run(CPACK, "-G", "DEB", "--config", os.path.join(BUILD_DIR, "CPackConfig.cmake"),
            "-B", cls.scratch.name)
        cls.packages = glob.glob(os.path.join(cls.scratch.name, "*.deb"))

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()

    def package(self):
        self.assertEqual(len(self.packages), 1, self.packages)
        return self.packages[0]

    def field(self, name):
        return run("dpkg-deb", "--field", self.package(), name).strip()

    def test_control_fields(self):
        architecture = run("dpkg", "--print-architecture").strip()
        self.assertEqual(os.path.basename(self.package()),
                         "kumi16_%s_%s.deb" % (VERSION, architecture))
        self.assertEqual(self.field("Package"), "kumi16")
        self.assertEqual(self.field("Version"), VERSION)
        self.assertEqual(self.field("Architecture"), architecture)
        depends = {re.match(r"[a-z0-9.+-]+", item.strip()).group(0)
                   for item in self.field("Depends").split(",")}
        for package in NEEDED_PACKAGES:
            self.assertIn(package, depends)
        self.assertFalse([p for p in depends if p.endswith("-dev")], depends)

    def test_holds_exactly_the_installed_files_under_usr(self):
        listing = run("dpkg-deb", "--contents", self.package()).splitlines()
        files = sorted(line.split()[-1][len("./usr/"):] for line in listing if line.startswith("-"))
        self.assertEqual(files, INSTALLED_FILES)
        program = next(line for line in listing if line.endswith("./usr/bin/kumi16"))
        self.assertTrue(program.startswith("-rwxr-xr-x root/root"), program)

    def test_programs_are_stripped_and_have_no_run_path(self):
        unpacked = os.path.join(self.scratch.name, "unpacked")
        run("dpkg-deb", "--extract", self.package(), unpacked)
        for name in ("kumi16", "kumi16-thumbnailer"):
            program = os.path.join(unpacked, "usr/bin", name)
            self.assertNotRegex(run("readelf", "--dynamic", program), r"\((RPATH|RUNPATH)\)")
            self.assertNotIn(".symtab", run("readelf", "--section-headers", "--wide", program))

    def test_lintian_finds_no_error_and_no_warning_but_the_accepted(self):
        # Tags are lines "E: kumi16: tag [where]"; lintian also prints notes of its own.
        report = subprocess.run(["lintian", "--tag-display-limit", "0", self.package()],
                                capture_output=True, text=True, timeout=300).stdout
        tags = re.findall(r"^([EW]): kumi16: (\S+)", report, re.M)
        self.assertEqual([tag for level, tag in tags if level == "E"], [], report)
        self.assertLessEqual({tag for level, tag in tags if level == "W"},
                             ACCEPTED_LINTIAN_WARNINGS, report)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[4:], verbosity=2)
