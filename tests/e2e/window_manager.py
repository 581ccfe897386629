#!/usr/bin/env python3
"""The real program under a real window manager (openbox) on a private X server of 1280 x 1024.

Usage: window_manager.py <spektron binary> <directory for logs and failing screenshots> [thin|thick]
       (thin: openbox's own theme, a frame of 1/1/20/1 pixels; thick: a theme with wide borders and a tall
       title bar, so that 1024 x 740 would cut the controls off and the window grows instead)

1. Size: the outer size with the manager's frame is 1024 x 740 where the frame leaves the controls room
   (client at least 1010 x 712, so no control is cut off).
2. Position: the frame's top-left corner follows the centring rule, ((1280 - 1024) / 2, (1024 - 28 - 740) / 2)
   = (128, 128).
3. The first picture is complete although the manager resized the client after it was shown, and a
   further redraw (the colour scheme switched there and back) changes no pixel of the drawing area.
4. Minimising and restoring through the manager keeps the picture.
5. A click on the frame's close button (the manager sends WM_DELETE_WINDOW) ends the program with
   status 0.
"""

import os
import re
import shutil
import subprocess
import sys
import time

import user_session as U
import window_layout as L
from xsession import AQUA, BLACK, GREY, SKIP, WHITE, Checker, Failure, Session, spawn, tools_missing

SCREEN = (1280, 1024)
# The drawing area outside every control: the time diagram with its formulas, the spectrum diagrams.
DRAWING_AREAS = [(240, 0, 770, 216), (240, 258, 770, 410)]


def xprop(s, *args):
    return subprocess.run(["xprop", *map(str, args)], env=s.env(), capture_output=True, text=True, timeout=10).stdout


THICK_THEME = "SpektronDick"


def thick_theme(home):
    """openbox's default theme with 8-pixel borders and a title bar of about 50 pixels, and a
    configuration that selects it."""
    with open("/usr/share/themes/Clearlooks/openbox-3/themerc") as f:
        theme = f.read()
    theme = re.sub(r"(?m)^border\.width:.*$", "border.width: 8", theme)
    theme = re.sub(r"(?m)^padding\.height:.*$", "padding.height: 16", theme)
    d = os.path.join(home, ".themes", THICK_THEME, "openbox-3")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "themerc"), "w") as f:
        f.write(theme)
    with open("/etc/xdg/openbox/rc.xml") as f:
        rc = f.read()
    rc = rc.replace("<name>Clearlooks</name>", "<name>%s</name>" % THICK_THEME, 1)
    d = os.path.join(home, "config", "openbox")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "rc.xml"), "w") as f:
        f.write(rc)


def start_openbox(s, outdir, frame):
    """Starts openbox on the session's display with its own home (no user settings) and waits until it
    manages the screen."""
    home = os.path.join(outdir, "openbox-home-" + frame)
    shutil.rmtree(home, ignore_errors=True)
    os.makedirs(home)
    if frame == "thick":
        thick_theme(home)
    env = s.env()
    env.update({"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
                "XDG_CACHE_HOME": os.path.join(home, "cache")})
    log = open(os.path.join(outdir, "window_manager-%s-openbox.log" % frame), "w")
    wm = spawn(["openbox", "--sm-disable"], env=env, log=log)
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        if "window id" in xprop(s, "-root", "_NET_SUPPORTING_WM_CHECK"):
            return wm
        if wm.poll() is not None:
            break
        time.sleep(0.05)
    raise Failure("openbox did not start (see %s)" % log.name)


def client_origin(s, window):
    """The client area's top-left corner on the screen (xdotool counts the frame offset twice for a
    reparented window, xwininfo does not)."""
    out = subprocess.run(["xwininfo", "-id", str(window)], env=s.env(), capture_output=True, text=True,
                         timeout=10).stdout
    vals = {}
    for line in out.splitlines():
        k, _, v = line.strip().partition(":")
        vals[k] = v.strip()
    return (int(vals["Absolute upper-left X"]), int(vals["Absolute upper-left Y"]),
            int(vals["Width"]), int(vals["Height"]))


def frame_extents(s, window, timeout=10):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = xprop(s, "-id", window, "_NET_FRAME_EXTENTS")
        if "=" in out:
            return tuple(int(v) for v in out.split("=")[1].split(","))  # left, right, top, bottom
        time.sleep(0.05)
    raise Failure("the window manager set no _NET_FRAME_EXTENTS")


def settled_geometry(s, window):
    """Client geometry once it has stopped changing (the manager and the program may still adjust it)."""
    last, same_since = None, time.monotonic()
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        g = client_origin(s, window) + frame_extents(s, window)
        if g != last:
            last, same_since = g, time.monotonic()
        elif time.monotonic() - same_since > 0.5:
            return g
        time.sleep(0.05)
    return last


def drawing_area(shot, origin):
    return [shot.crop(origin[0] + x, origin[1] + y, w, h).rgb for x, y, w, h in DRAWING_AREAS]


def first_difference(a, b):
    for (x, y, w, h), pa, pb in zip(DRAWING_AREAS, a, b):
        if pa != pb:
            for i in range(0, len(pa), 3):
                if pa[i:i + 3] != pb[i:i + 3]:
                    p = i // 3
                    return "client pixel (%d, %d): %s, then %s" % (x + p % w, y + p // w, tuple(pa[i:i + 3]),
                                                                 tuple(pb[i:i + 3]))
    return None


def run(s, outdir, frame):
    c = Checker(s)
    start_openbox(s, outdir, frame)
    window = s.start_program()
    cx, cy, cw, ch, left, right, top, bottom = settled_geometry(s, window)
    s.origin = (cx, cy)

    outer = (cw + left + right, ch + top + bottom)
    want_client = (max(1024 - left - right, 1010), max(740 - top - bottom, 712))
    c.note("client %d x %d with frame %d/%d/%d/%d: outer %d x %d" % (cw, ch, left, right, top, bottom, *outer),
           (cw, ch) == want_client, "the client should be %d x %d" % want_client)
    c.note("controls not cut off", cw >= 1010 and ch >= 712, "client %d x %d is smaller than 1010 x 712" % (cw, ch))
    if frame == "thick":
        c.note("the frame leaves no room for 1024 x 740", outer[0] > 1024 and outer[1] > 740,
               "the thick theme did not take effect: frame %d/%d/%d/%d" % (left, right, top, bottom))
    frame_pos = (cx - left, cy - top)
    want_pos = ((SCREEN[0] - 1024) // 2, (SCREEN[1] - 28 - 740) // 2)
    c.note("frame at %s by the centring rule" % (want_pos,), frame_pos == want_pos, "frame at %s" % (frame_pos,))

    def inside(checks):  # a client narrower than 1024 x 740 shows the picture up to its edges
        return [p for p in checks if p.x < cw and p.y < ch]

    picture = inside(U.default_picture())
    first = c.expect("first picture under the window manager", picture, timeout=20)
    before = drawing_area(first, s.origin)

    U.press(s, L.B_hinter)
    c.expect("Invertieren", inside(U.default_picture(u1=AQUA, text=WHITE, rahmen=GREY, background=BLACK)))
    U.press(s, L.B_hinter)
    again = c.expect("Invertieren again", picture)
    diff = first_difference(before, drawing_area(again, s.origin))
    c.note("a further redraw changes no pixel of the drawing area", diff is None, diff)

    s.xdotool("windowminimize", "--sync", window)
    # The window manager sets WM_STATE after it has unmapped the window; on a loaded machine that
    # can come after xdotool's --sync returns.
    ende = time.monotonic() + 10
    state = xprop(s, "-id", window, "WM_STATE")
    while "Iconic" not in state and time.monotonic() < ende:
        time.sleep(0.05)
        state = xprop(s, "-id", window, "WM_STATE")
    c.note("minimised (iconic)", "Iconic" in state, state.strip())
    time.sleep(0.3)
    s.xdotool("windowactivate", "--sync", window)
    restored = c.expect("restored", picture)
    diff = first_difference(before, drawing_area(restored, s.origin))
    c.note("restored picture equals the first", diff is None, diff)

    # The close button is the rightmost of the title bar (layout "NLIMC"), its right edge 3 pixels inside
    # the border, about 12 pixels wide, in the middle of the bar's height.
    button = (cx + cw - 9, cy - top + top // 2)
    s.xdotool("mousemove", "--sync", *button)
    s.xdotool("click", 1)
    status = s.wait_exit(10)
    c.note("closed by the frame's close button with status 0", status == 0,
           "status %s%s" % (status, "" if status is not None else " (still running)"))
    return c.failures


def main():
    if len(sys.argv) not in (3, 4) or sys.argv[3:] not in ([], ["thin"], ["thick"]):
        print(__doc__)
        return 2
    frame = sys.argv[3] if len(sys.argv) == 4 else "thin"
    missing = tools_missing() + [t for t in ("openbox", "xprop", "xwininfo") if shutil.which(t) is None]
    if missing:
        print("SKIP: missing %s" % ", ".join(missing))
        return SKIP
    outdir = sys.argv[2]
    s = Session(sys.argv[1], outdir, width=SCREEN[0], height=SCREEN[1], name="window_manager_" + frame)
    try:
        failures = run(s, outdir, frame)
    except Failure as e:
        failures = [str(e)]
        print("FAIL %s" % e)
    finally:
        s.close()
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
