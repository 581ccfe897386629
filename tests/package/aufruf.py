#!/usr/bin/env python3
"""The real program's command line with no display at all (DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM
unset): --help and --version answer on standard output with exit status 0, a wrong call gives one line
on standard error and exit status 2, and a Qt option still reaches Qt.

Usage: aufruf.py <spektron binary> <project version>
"""

import os
import resource
import subprocess
import sys


def run(binary, *args):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    # A Qt start-up that fails aborts the program: no core file for that.
    p = subprocess.run([binary, *args], capture_output=True, text=True, env=env, timeout=60,
                       preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
    return p.returncode, p.stdout, p.stderr


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    binary, version = sys.argv[1:]
    fehler = []

    def pruefe(was, bedingung, ergebnis):
        print("%-40s exit %s, stdout %r, stderr %r" % (was, ergebnis[0], ergebnis[1][:60], ergebnis[2][:300]))
        if not bedingung:
            fehler.append(was)

    for option in ("--help", "-h"):
        e = run(binary, option)
        pruefe(option, e[0] == 0 and e[1].startswith("Aufruf: spektron [Optionen] [beispiel.spektron]\n") and "--version" in e[1]
               and e[2] == "", e)
    for option in ("--version", "-v"):
        e = run(binary, option)
        pruefe(option, e == (0, "spektron %s\n" % version, ""), e)
    for argumente in (["--gibtsnicht"], ["-platform", "offscreen", "--gibtsnicht"], ["-platform"], ["a", "b"],
                      ["--export"]):
        e = run(binary, *argumente)
        pruefe(" ".join(argumente), e[0] == 2 and e[1] == "" and e[2].startswith("spektron: ")
               and e[2].count("\n") == 1 and e[2].endswith("\n"), e)
    # -platform passes the command line and is read by QApplication: Qt names the plugin it cannot find.
    e = run(binary, "-platform", "keinesolche")
    pruefe("-platform keinesolche", e[0] not in (0, 2) and 'platform plugin "keinesolche"' in e[2], e)

    for f in fehler:
        print("FAIL:", f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
