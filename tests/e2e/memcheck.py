#!/usr/bin/env python3
"""The real program under valgrind's memcheck on a private X server: start, a few control changes driven
by real input events, an entry refused and one accepted, "Beenden". Fails on any invalid read or write,
invalid or mismatched free, or use of uninitialised values in our own code (one of the top three frames).

Usage: memcheck.py <spektron binary> <directory for logs>

Leak checking is off: Qt and the X libraries keep reachable allocations until exit by design. Errors whose
whole stack lies in system libraries (fontconfig, xcb, the dynamic loader) are listed in the log but not
counted: they are not ours to mend.
"""

import os
import re
import shutil
import sys
import time

import window_layout as L
from xsession import SKIP, Failure, Session, tools_missing

FATAL_KINDS = ("Invalid read", "Invalid write", "Invalid free", "Mismatched free", "Source and destination overlap")
# A frame of ours: a source file of ours (with debug info) or the program binary itself (without).
OUR_FRAME = re.compile(r"\((?:[^)]*/)?(?:app|platform|time|spectrum|diagrams)/[^)]*\)|\(in [^)]*/spektron\)")


def write_wrapper(outdir, binary, log):
    path = os.path.join(outdir, "spektron-under-valgrind.sh")
    with open(path, "w") as f:
        f.write("#!/bin/sh\nexec valgrind --tool=memcheck --leak-check=no --track-origins=no "
                "--num-callers=30 --log-file=%s %s\n" % (log, binary))
    os.chmod(path, 0o755)
    return path


def findings(log_path):
    """Errors in the valgrind log: (counted, listed only)."""
    with open(log_path) as f:
        text = f.read()
    blocks = re.split(r"\n==\d+== \n", text)
    counted, other = [], []
    for block in blocks:
        lines = [re.sub(r"^==\d+== ", "", ln) for ln in block.splitlines()]
        if not lines:
            continue
        head = lines[0]
        if any(head.startswith(k) for k in FATAL_KINDS):
            counted.append("\n".join(lines))
        elif head.startswith(("Conditional jump", "Use of uninitialised", "Syscall param")):
            top = [ln for ln in lines if re.match(r"\s+(at|by) 0x", ln)][:3]
            (counted if any(OUR_FRAME.search(ln) for ln in top) else other).append("\n".join(lines))
    return counted, other


def run(s, log_path):
    wrapper = write_wrapper(s.outdir, s.binary, log_path)
    s.start_program(binary=wrapper, timeout=180)
    time.sleep(3)
    steps = [
        lambda: s.click(*L.RG_form[1].item_point(2)),
        lambda: s.click(*L.RG_einfluss[1].item_point(1)),
        lambda: s.click(*L.RG_zeitfunktion.item_point(2)),
        lambda: s.click(*L.RG_spektrum.item_point(1)),
        lambda: s.click(*L.RG_spektrum.item_point(2)),
        lambda: s.click(*L.RG_form[2].item_point(1)),
        lambda: s.click(*L.RG_polung[1].item_point(1)),
        lambda: s.click(*L.B_hinter.centre()),
    ]
    for step in steps:
        step()
        time.sleep(1.5)
    s.click(*L.E_Breite[1].centre())
    time.sleep(1)
    s.type_text("abc")
    s.key("Return")
    box = s.wait_box("Fehler", timeout=60)
    if box is None:
        raise Failure("no error box for «abc» under valgrind")
    s.answer_box(box)
    s.wait_box_gone(box, 60)
    s.type_text("2,5")
    s.key("Return")
    time.sleep(2)
    s.click(*L.Bende.centre())
    status = s.wait_exit(120)
    if status is None:
        raise Failure("the program did not end after \"Beenden\" under valgrind")
    counted, other = findings(log_path)
    print("valgrind log: %s (%d errors not counted: system libraries only)" % (log_path, len(other)))
    if counted:
        print("FAIL: %d memory errors in our code or invalid accesses:" % len(counted))
        for c in counted[:10]:
            print(c)
            print("--")
        return 1
    if status != 0:
        print("FAIL: exit status %d" % status)
        return 1
    print("memcheck clean")
    return 0


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    missing = tools_missing() + ([] if shutil.which("valgrind") else ["valgrind"])
    if missing:
        print("SKIP: missing %s" % ", ".join(missing))
        return SKIP
    s = Session(sys.argv[1], sys.argv[2], name="memcheck")
    log_path = os.path.join(s.outdir, "memcheck-valgrind.log")
    try:
        return run(s, log_path)
    except Failure as e:
        print("FAIL %s" % e)
        return 1
    finally:
        s.close()


if __name__ == "__main__":
    sys.exit(main())
