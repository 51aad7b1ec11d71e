# SPDX-License-Identifier: MIT
"""scripts/steps/clean-run, each case in an empty /tmp of its own, as a fresh machine has
(a memory file system over /tmp in a mount namespace: as root, or as a user in a user
namespace): a step fails for what it leaves, under CI for what it leaves in /tmp, and
never for what the system's own programs make there.

Usage: check_clean_run.py
"""

import os
import shutil
import subprocess
import sys
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
CLEAN_RUN = os.path.join(ROOT, "scripts", "steps", "clean-run")
UNPRIVILEGED = "4242"  # ids no account holds, for the step run as another user

# name, what /tmp holds before, the step (a shell line), CI, status, what stderr says
# (each line of it must be there), what it must not say
CASES = [
    ("the folders every X server and session makes", "",
     "mkdir -m 1777 /tmp/.X11-unix /tmp/.ICE-unix /tmp/.XIM-unix /tmp/.font-unix",
     True, 0, [], ["left"]),
    ("another program's files in /tmp", "",
     "mkdir /tmp/hsperfdata_root /tmp/systemd-private-1 /tmp/ssh-Xf3k2",
     True, 0, [], ["left"]),
    ("a scratch folder made and removed in TMPDIR", "",
     'd=$(mktemp -d) && touch "$d/design.kumi" && rm -r "$d"', True, 0, [], ["left"]),
    ("a scratch folder left in TMPDIR", "",
     'mktemp -d "$TMPDIR/kumi16-e2e-XXXXXX" >/dev/null', False, 1,
     ["left in the step's TMPDIR:", "  TMPDIR/kumi16-e2e-"], []),
    ("our scratch folder left in /tmp, under CI", "",
     "mkdir /tmp/kumi16-e2e-abc", True, 1, ["left in /tmp:", "  /tmp/kumi16-e2e-abc"], []),
    ("our scratch folder left in /tmp, named only where CI is not set", "",
     "mkdir /tmp/kumi16-e2e-abc", False, 0, ["left in /tmp:", "  /tmp/kumi16-e2e-abc"], []),
    ("Qt's runtime folder and a test's scratch folder left in /tmp", "",
     "mkdir /tmp/runtime-root /tmp/tst_savefaults-Ab12Cd", True, 1,
     ["  /tmp/runtime-root", "  /tmp/tst_savefaults-Ab12Cd"], []),
    ("an X server's socket and lock left in /tmp", "",
     "mkdir -m 1777 /tmp/.X11-unix && touch /tmp/.X11-unix/X5 /tmp/.X5-lock", True, 1,
     ["  /tmp/.X11-unix/X5", "  /tmp/.X5-lock"], [".X11-unix\n"]),
    ("our names that were there before the step", "mkdir /tmp/kumi16-e2e-old /tmp/runtime-root",
     "true", True, 0, [], ["left"]),
    ("settings written", "", 'mkdir "$XDG_CONFIG_HOME/kumi16"', False, 1,
     ["written to the configuration folder:", "  XDG_CONFIG_HOME/kumi16"], []),
    ("a step that fails", "", "exit 3", True, 3, [], []),
]

# A user who is not the one running the step makes and removes a folder in TMPDIR, as
# the tests that drop to an unprivileged user do.
AS_ANOTHER_USER = (
    "another user's scratch folder in TMPDIR", "",
    "setpriv --reuid=%s --regid=%s --clear-groups sh -c 'd=$(mktemp -d) && rmdir \"$d\"'"
    % (UNPRIVILEGED, UNPRIVILEGED), True, 0, [], ["left"])


def private_tmp():
    """The command that runs a program with an empty /tmp of its own, or why there is none."""
    if shutil.which("unshare") is None:
        return None, "unshare (util-linux) is missing"
    command = ["unshare", "--mount", "--propagation", "private"]
    if os.geteuid() != 0:
        command.insert(1, "--map-root-user")
    probe = subprocess.run(command + ["mount", "-t", "tmpfs", "tmpfs", "/tmp"],
                           capture_output=True, text=True, timeout=60)
    if probe.returncode != 0:
        return None, "no mount namespace here: " + probe.stderr.strip()
    return command, None


def run_in_private_tmp(command, before, step, ci):
    # The step runs from its text, read before the empty /tmp hides a clone that is in /tmp.
    with open(CLEAN_RUN, encoding="utf-8") as script_file:
        clean_run = script_file.read()
    script = ('mount -t tmpfs tmpfs /tmp && %s && exec bash -c "$0" clean-run sh -c "$1"'
              % (before or "true"))
    env = {key: value for key, value in os.environ.items()
           if key not in ("TMPDIR", "CI", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR")}
    if ci:
        env["CI"] = "true"
    return subprocess.run(command + ["sh", "-c", script, clean_run, step], env=env,
                          capture_output=True, text=True, timeout=60, stdin=subprocess.DEVNULL)


class CleanRun(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        cls.command, why = private_tmp()
        if cls.command is None:
            raise unittest.SkipTest(why)

    def check(self, cases):
        for name, before, step, ci, status, said, unsaid in cases:
            with self.subTest(name):
                done = run_in_private_tmp(self.command, before, step, ci)
                self.assertEqual(done.returncode, status, done.stderr)
                for line in said:
                    self.assertIn(line, done.stderr)
                for words in unsaid:
                    self.assertNotIn(words, done.stderr)

    def test_a_step_answers_for_what_it_leaves_and_only_for_that(self):
        self.check(CASES)

    def test_another_user_reaches_the_steps_tmpdir(self):
        if os.geteuid() != 0:
            self.skipTest("runs as a user, who cannot take other ids; run as root (as CI does)")
        self.check([AS_ANOTHER_USER])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
