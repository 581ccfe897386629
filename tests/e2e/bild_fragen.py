#!/usr/bin/env python3
"""Asking the picture on a private X server, with the real pointer and keys: the marker of the values
under the pointer comes and goes without touching the picture; a pulse dragged by its body moves and
Esc puts it back; a held reference (the picture's context menu) shows thin in magenta beside the moved
pulse and goes with "Vergleich entfernen".

Usage: bild_fragen.py <spektron binary> <directory for logs and failing screenshots>
"""

import sys
import time

from xsession import BLACK, BLUE, SKIP, WHITE, Checker, Failure, Px, Session, tools_missing

MAGENTA = (255, 0, 255)
LEER = (950, 100)  # a place of the picture with no control on it and outside every diagram

# Default settings: t -0.5 .. 2.5 over x 400 .. 900; pulse 1's top at y 70 from x 400 to 567. Dragged
# 50 pixels to the right (dT = 0.3) it runs from x 450 to 617.
VORHER = [Px(600, 71, WHITE, "right of pulse 1's top"), Px(420, 71, BLUE, "pulse 1's top"),
          Px(500, 160, WHITE, "below the zero line")]
GEZOGEN = [Px(600, 71, BLUE, "pulse 1's top moved right"), Px(420, 71, WHITE, "pulse 1 left its old place")]


def menue(s, runter):
    s.open_menu(*LEER)
    s.key(*(["Down"] * runter + ["Return"]))
    time.sleep(0.3)


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    missing = tools_missing()
    if missing:
        print("SKIP: missing %s" % ", ".join(missing))
        return SKIP
    s = Session(sys.argv[1], sys.argv[2], name="bild_fragen")
    try:
        return run(s)
    except Failure as e:
        print("FAIL %s" % e)
        return 1
    finally:
        s.close()


def run(s):
    s.start_program()
    c = Checker(s)
    c.expect("started", VORHER, timeout=20)

    # Hover: the marker stands at the pointer's column (black, text colour) over the picture.
    s.move_pointer(500, 100)
    c.expect("hovering the time diagram shows the marker", [Px(500, 160, BLACK, "marker below the zero line")])
    s.move_pointer(*LEER)
    c.expect("leaving the frame removes it", VORHER)

    # Drag the body 50 pixels to the right, then Esc.
    s.move_pointer(440, 100)
    s.xdotool("mousedown", 1)
    s.move_pointer(465, 100)
    s.move_pointer(490, 100)
    c.expect("the dragged pulse follows the pointer", GEZOGEN)
    s.key("Escape")
    c.expect("Esc puts it back", VORHER)
    s.xdotool("mouseup", 1)

    # Hold the reference (the menu's fifth entry), drag the pulse away and release.
    menue(s, 5)
    s.move_pointer(440, 100)
    s.xdotool("mousedown", 1)
    s.move_pointer(465, 100)
    s.move_pointer(490, 100)
    s.xdotool("mouseup", 1)
    s.move_pointer(*LEER)
    c.expect("the held reference shows thin where the pulse was",
             GEZOGEN[:1] + [Px(420, 70, MAGENTA, "the reference's top"), Px(567, 100, MAGENTA, "its right edge")])
    # "Vergleich entfernen", the sixth entry now.
    menue(s, 6)
    # Without it the time range is -0.2 .. 2.5 again: pulse 1 starts at the left edge.
    c.expect("the reference goes", [Px(420, 71, BLUE, "pulse 1, scaled by the normal rule"),
                                    Px(400, 100, MAGENTA, "no reference edge", not_=True)])
    c.note("the program is still running", s.alive(), "it ended")
    print("%d steps, %d failures" % (c.steps, len(c.failures)))
    return 1 if c.failures else 0


if __name__ == "__main__":
    sys.exit(main())
