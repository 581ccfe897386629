#!/usr/bin/env python3
"""Start-up time to the first picture and resident memory of the real program (a measurement, not a
test: it prints numbers and fails on nothing but a program that does not start).

Usage: measure_startup.py <spektron binary> [runs=5] [directory for logs=/tmp/spektron-measure]

One private X server (Xvfb 1280 x 1024, 96 dpi) serves all runs. For each run:
- t0: just before the program's process is created;
- mapped: the first moment `xdotool search --onlyvisible` finds the main window (polled every ~10 ms);
- picture: the first moment a set of probe pixels all show the first picture (read every ~2 ms with
  XGetImage): the time frame, the u1 curve, and pixels of both spectrum diagrams, which are drawn last,
  so the whole picture is on the screen;
- VmRSS from /proc/<pid>/status one second after the picture, and again after ten redraws
  (alternately "Invertieren" clicked).
"""

import statistics
import sys
import time

import window_layout as L
from xsession import AQUA, BLACK, BLUE, GREY, SILVER, WHITE, Failure, Session, stop

PROBES = [((400, 160), SILVER), ((480, 70), BLUE), ((483, 100), BLACK), ((700, 100), WHITE),
          ((460, 500), BLACK), ((310, 500), SILVER), ((825, 491), BLUE), ((725, 374), SILVER)]
INVERTED = [((480, 70), AQUA), ((400, 160), GREY), ((825, 491), AQUA)]


def wait_for(s, probes, timeout=30):
    points = [p for p, _ in probes]
    want = [c for _, c in probes]
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if s.probe(points) == want:
            return time.monotonic()
        time.sleep(0.002)
    raise Failure("the picture did not appear within %d s" % timeout)


def one_run(s, binary):
    s.start_program(binary)
    t0, mapped = s.started_at, s.mapped_at
    picture = wait_for(s, PROBES)
    time.sleep(1.0)
    rss_start = s.vm_rss_kib()
    redraw_times = []
    for i in range(10):
        x, y = L.B_hinter.centre()
        t = time.monotonic()
        s.click(x, y)
        wait_for(s, INVERTED if i % 2 == 0 else PROBES)
        redraw_times.append(time.monotonic() - t)
    rss_after = s.vm_rss_kib()
    stop(s.app)
    s.app = None
    return mapped - t0, picture - t0, rss_start, rss_after, redraw_times


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    binary = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 5
    outdir = sys.argv[3] if len(sys.argv) > 3 else "/tmp/spektron-measure"
    s = Session(binary, outdir, name="measure")
    try:
        rows = [one_run(s, binary) for _ in range(runs)]
    finally:
        s.close()
    print("run  mapped[ms]  picture[ms]  VmRSS start[MiB]  VmRSS after 10 redraws[MiB]  click->picture[ms] med/max")
    for i, (m, p, r0, r1, rt) in enumerate(rows, 1):
        print("%3d  %10.0f  %11.0f  %16.1f  %27.1f  %10.0f / %.0f" %
              (i, 1000 * m, 1000 * p, r0 / 1024, r1 / 1024, 1000 * statistics.median(rt), 1000 * max(rt)))
    print("median: mapped %.0f ms, picture %.0f ms, VmRSS %.1f MiB" %
          (1000 * statistics.median(r[0] for r in rows), 1000 * statistics.median(r[1] for r in rows),
           statistics.median(r[2] for r in rows) / 1024))
    return 0


if __name__ == "__main__":
    sys.exit(main())
