#!/usr/bin/env python3
"""The picture never goes missing: the real program on a private X server without a window manager.

Usage: picture_stays.py <spektron binary> <directory for logs and failing screenshots> [plain|scaled]
       (plain: checks 1 and 2 below; scaled: check 3; without the argument: all three)

1. Another X client's window (xmessage) is mapped over the program window and taken away again; the
   uncovered part must show the picture, not an empty background - once for the first picture and once
   after a redraw (colour scheme switched), so that the kept picture is the newest one.
2. The window is unmapped and mapped again (what minimising and restoring does; with no window manager
   to iconify it, xdotool unmaps it directly); the picture must be back.
3. Device-pixel ratio 2 (QT_SCALE_FACTOR=2 on a 2560 x 2048 screen): the picture is at the scaled
   positions, a one-pixel line is two device pixels wide, and the width-3 curve covers its place.
"""

import shutil
import sys
import time

import user_session as U
import window_layout as L
from xsession import (AQUA, BLACK, BLUE, GREY, MAIN_WINDOW_NAME, SILVER, SKIP, WHITE, Checker, Failure, Px, Session,
                      spawn, stop, tools_missing)

COVER = "#ff00ff"  # magenta: a colour the program never uses
MAGENTA = (255, 0, 255)


def cover_and_uncover(s, c, label, picture):
    """Maps an xmessage window over most of the picture, checks it is there, removes it."""
    ox, oy = s.origin
    # Covers client x = 172..872, y = 122..622: time diagram, formulas and most of both spectra.
    cover = spawn(["xmessage", "-bg", COVER, "-fg", COVER, "-geometry", "700x500+%d+%d" % (ox + 172, oy + 122),
                   "covering window"], env=s.env())
    try:
        c.expect("%s: covered by another window" % label,
                 [Px(400, 160, MAGENTA, "covered time frame"), Px(460, 500, MAGENTA, "covered w = 0 line")])
    finally:
        stop(cover)
    c.expect("%s: uncovered" % label, picture)


def unmap_and_map(s, c, picture):
    s.xdotool("windowunmap", "--sync", s.window)
    c.note("window unmapped", s.window not in s.find_windows(MAIN_WINDOW_NAME), "the window is still visible")
    time.sleep(0.3)
    s.xdotool("windowmap", "--sync", s.window)
    c.expect("window mapped again", picture)


def on_plain_screen(binary, outdir):
    s = Session(binary, outdir, name="picture_stays")
    c = Checker(s)
    try:
        s.start_program()
        first = U.default_picture()
        c.expect("first picture", first, timeout=20)
        cover_and_uncover(s, c, "first picture", first)
        U.press(s, L.B_hinter)
        inverted = U.default_picture(u1=AQUA, text=WHITE, rahmen=GREY, background=BLACK)
        c.expect("Invertieren", inverted)
        cover_and_uncover(s, c, "after Invertieren", inverted)
        unmap_and_map(s, c, inverted)
        U.press(s, L.B_hinter)
        c.expect("Invertieren again", first)
        unmap_and_map(s, c, first)
    except Failure as e:
        c.failures.append(str(e))
        print("FAIL %s" % e)
    finally:
        s.close()
    return c.failures


def line_pair(x, y, colour, outside, what, vertical):
    """A one-pixel line at logical (x, y) seen at device-pixel ratio 2: two device pixels across, and the
    device pixels on both sides of the pair belong to the neighbours."""
    if vertical:
        return [Px(2 * x, 2 * y, colour, what + " (1st device column)", device=True),
                Px(2 * x + 1, 2 * y, colour, what + " (2nd device column)", device=True),
                Px(2 * x - 1, 2 * y, outside, what + " (device column before)", device=True),
                Px(2 * x + 2, 2 * y, outside, what + " (device column after)", device=True)]
    return [Px(2 * x, 2 * y, colour, what + " (1st device row)", device=True),
            Px(2 * x, 2 * y + 1, colour, what + " (2nd device row)", device=True),
            Px(2 * x, 2 * y - 1, outside, what + " (device row before)", device=True),
            Px(2 * x, 2 * y + 2, outside, what + " (device row after)", device=True)]


def at_device_pixel_ratio_2(binary, outdir):
    s = Session(binary, outdir, width=2560, height=2048, extra_env={"QT_SCALE_FACTOR": "2"}, name="dpr2")
    c = Checker(s)
    try:
        # Should the program find the scaled screen not to be at 96 dpi, it says so in a box first.
        s.start_program(boxes_to_answer=("Informationen",))
        s.scale = 2
        print("note boxes shown before the window at QT_SCALE_FACTOR=2: %s" % (s.answered_at_start or "none"))
        c.note("window at the scaled place (256, 256), %d x %d device pixels" % s.window_size,
               s.origin == (256, 256), "window at %s" % (s.origin,))
        checks = U.default_time_diagram(BLUE, BLACK, SILVER, WHITE) + U.spectrum_frames(SILVER, BLACK, WHITE)
        checks += line_pair(400, 160, SILVER, WHITE, "time frame, left edge", vertical=True)
        checks += line_pair(700, 70, SILVER, WHITE, "time frame, top edge", vertical=False)
        checks += line_pair(483, 100, BLACK, WHITE, "u axis", vertical=True)
        checks += line_pair(310, 500, SILVER, WHITE, "left spectrum frame, left edge", vertical=True)
        checks += line_pair(825, 490, BLACK, BLUE, "zero line of the angle axis over the curve", vertical=False)
        checks += [Px(2 * 480 + dx, 2 * 70 + dy, BLUE, "u1 curve centre at (480, 70)", device=True)
                   for dx in (0, 1) for dy in (0, 1)]
        c.expect("picture at device-pixel ratio 2", checks, timeout=30)
        U.press(s, L.B_hinter)
        c.expect("Invertieren at device-pixel ratio 2",
                 line_pair(400, 160, GREY, BLACK, "time frame, left edge", vertical=True)
                 + line_pair(483, 100, WHITE, BLACK, "u axis", vertical=True))
    except Failure as e:
        c.failures.append(str(e))
        print("FAIL %s" % e)
    finally:
        s.close()
    return c.failures


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["plain"], ["scaled"]):
        print(__doc__)
        return 2
    which = sys.argv[3] if len(sys.argv) == 4 else "both"
    missing = tools_missing() + ([] if shutil.which("xmessage") else ["xmessage"])
    if missing:
        print("SKIP: missing %s" % ", ".join(missing))
        return SKIP
    failures = []
    if which in ("plain", "both"):
        failures += on_plain_screen(sys.argv[1], sys.argv[2])
    if which in ("scaled", "both"):
        failures += at_device_pixel_ratio_2(sys.argv[1], sys.argv[2])
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
