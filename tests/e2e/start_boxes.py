#!/usr/bin/env python3
"""The start-up warnings and the window's place on screens set up at other resolutions, for real: the
program on private X servers started at 96 and 120 dpi, with the desktop's resolution set the way X11
desktops set it (the resource Xft.dpi) and through the variables a desktop sets when it scales
(QT_SCALE_FACTOR, QT_FONT_DPI).

Usage: start_boxes.py <spektron binary> <directory for logs and failing screenshots>

Qt scales the window on a screen set above 96 dpi and then reports 96 dpi and a smaller screen; the
program must still see the screen as the user set it up: a resolution other than 96 dpi gives only the
resolution box (even on a screen smaller than 1024 x 768), 96 dpi on a small screen only the size box.
The two boxes are told apart by their height: the resolution box has six lines, the size box four, so on
screens of the same size in Qt's units (where long lines wrap alike) the resolution box is the taller one.
In English (--sprache en) each box has the English title, and the window the English one.
"""

import sys

from xsession import SKIP, Failure, Session, tools_missing

# name, screen (device pixels), Xvfb dpi, Xft.dpi (None: not set), environment, scale of the window,
# expected box ("size", "dpi" or None), window origin (device pixels, None: not checked), and for a
# resolution box the size box it must be taller than: one shown on a screen of the same size in Qt's
# units, where the lines wrap alike.
CASES = [
    ("96dpi_640x480", (640, 480), 96, None, {}, 1, "size", None, None),
    ("96dpi_1280x720", (1280, 720), 96, None, {}, 1, "size", (128, None), None),
    ("96dpi_1280x1024", (1280, 1024), 96, None, {}, 1, None, (128, 128), None),
    # Desktop at 120 dpi: Qt scales by 1.25 and reports a 1024 x 819 screen; the window is placed at
    # (0, 25) in its units.
    ("120dpi_1280x1024", (1280, 1024), 120, 120, {}, 1.25, "dpi", (0, 31), None),
    # 800 x 600 at 120 dpi is 640 x 480 in Qt's units, smaller than 1024 x 768: still only the resolution box.
    ("120dpi_800x600", (800, 600), 120, 120, {}, 1.25, "dpi", None, "96dpi_640x480"),
    # An X server at 120 dpi whose desktop sets no resolution: Qt 6 takes 96 dpi and does not scale,
    # so the layout is as designed and nothing is said.
    ("Xserver_120dpi_ohne_Xft_dpi", (1280, 1024), 120, None, {}, 1, None, (128, 128), None),
    # 200 % on 2560 x 1440 (1280 x 720 in Qt's units), as desktops set it: the resolution box, not the
    # size box; the window is placed at (128, -24) in Qt's units.
    ("QT_SCALE_FACTOR_2_2560x1440", (2560, 1440), 96, None, {"QT_SCALE_FACTOR": "2"}, 2, "dpi", (256, None),
     "96dpi_1280x720"),
    ("QT_FONT_DPI_192_2560x1440", (2560, 1440), 96, None, {"QT_FONT_DPI": "192"}, 2, "dpi", (256, None),
     "96dpi_1280x720"),
]

# The same in English: name, the case it repeats, the command line.
ENGLISH_CASES = [
    ("englisch_96dpi_640x480", "96dpi_640x480", ("--sprache", "en")),
    ("englisch_120dpi_1280x1024", "120dpi_1280x1024", ("--sprache", "en")),
]

LINE = 10  # the resolution box has two lines more than the size box; at least this much taller


def run_case(binary, outdir, case, size_boxes, args=(), title="Informationen"):
    name, (w, h), dpi, xft_dpi, env, scale, box, origin, compare = case
    s = Session(binary, outdir, width=w, height=h, extra_env=env, name="start-" + name, dpi=dpi)
    failures = []
    try:
        if xft_dpi:
            s.set_resources("Xft.dpi:\t%d\n" % xft_dpi)
        # A box of any other title (the other language's) fails the start.
        s.start_program(boxes_to_answer=(title,), args=args)
        seen = s.answered_at_start
        heights = [bh / scale for _, bh in s.box_sizes_at_start]
        want = 0 if box is None else 1
        if len(seen) != want:
            failures.append("%s: %d boxes before the window, expected %d" % (name, len(seen), want))
        elif box == "size":
            size_boxes[name] = heights[0]
        elif compare is not None:
            ref = size_boxes.get(compare)
            if ref is None:
                failures.append("%s: no size box of %s to compare with" % (name, compare))
            elif not heights[0] >= ref + LINE:
                failures.append("%s: the box is %.1f high, the size box on a screen of the same size %.1f: "
                                "not the resolution box" % (name, heights[0], ref))
        if origin is not None:
            for o, g in zip(origin, s.origin):
                if o is not None and abs(o - g) > 1:
                    failures.append("%s: window at %s, expected %s" % (name, s.origin, origin))
                    break
        print("%s %-30s boxes %s (heights %s), window at %s, %d x %d" %
              ("FAIL" if failures else "ok  ", name, seen or "none", ["%.1f" % x for x in heights], s.origin,
               s.window_size[0], s.window_size[1]), flush=True)
    except Failure as e:
        failures.append("%s: %s" % (name, e))
        print("FAIL %s" % e, flush=True)
    finally:
        s.close()
    return failures


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    missing = tools_missing()
    if missing:
        print("SKIP: missing %s" % ", ".join(missing))
        return SKIP
    failures = []
    size_boxes = {}
    for case in CASES:
        failures += run_case(sys.argv[1], sys.argv[2], case, size_boxes)
    for name, repeats, args in ENGLISH_CASES:
        case = next(c for c in CASES if c[0] == repeats)
        failures += run_case(sys.argv[1], sys.argv[2], (name,) + case[1:], {}, args=args, title="Information")
    for f in failures:
        print("FAIL " + f)
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
