"""A private X display with the real program on it, driven like a user drives it.

Starts Xvfb on a free display number (Xvfb picks it: -displayfd), starts the program on it with the xcb
platform, finds its main window, sends real input events through xdotool (XTEST) and reads the screen
back through Xlib (XGetImage on the root window, what any screenshot tool sees). Every process started
here dies with the session: on a normal end, on an exception, on SIGTERM/SIGINT/SIGHUP, and - through
PR_SET_PDEATHSIG - even when the test runner kills this interpreter outright on a timeout.

Standard library only.
"""

import atexit
import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import zlib

WHITE = (255, 255, 255)
BLACK = (0, 0, 0)
SILVER = (192, 192, 192)
GREY = (128, 128, 128)
BLUE = (0, 0, 255)
GREEN = (0, 128, 0)
RED = (255, 0, 0)
AQUA = (0, 255, 255)
LIME = (0, 255, 0)
SKY_BLUE = (166, 202, 240)
MONEY_GREEN = (192, 220, 192)

# Title of the main window; the regular expression is specific enough not to match Qt's hidden helper
# windows (xdotool matches names case-insensitively, and "Qt Selection Owner for spektron" exists too).
# With an example opened or saved the title is "SPEKTRON – <file>".
MAIN_WINDOW_NAME = "PROGRAMM? +SPEKTRON|^SPEKTRON – "  # German or English title

SKIP = 77  # CTest's SKIP_RETURN_CODE for a machine without an X server to test on


class Failure(Exception):
    pass


def rgb_text(c):
    return "RGB(%d, %d, %d)" % c


# --- child processes -------------------------------------------------------------------------------

_libc = ctypes.CDLL(ctypes.util.find_library("c") or "libc.so.6", use_errno=True)
_PR_SET_PDEATHSIG = 1


def _die_with_parent():
    _libc.prctl(_PR_SET_PDEATHSIG, signal.SIGTERM)


_children = []


def _stop(proc, grace=3.0):
    if proc.poll() is not None:
        return
    try:
        proc.terminate()
        proc.wait(grace)
    except subprocess.TimeoutExpired:
        proc.kill()
        proc.wait()
    except ProcessLookupError:
        pass


def _stop_all():
    while _children:
        _stop(_children.pop())


def _on_signal(signum, _frame):
    _stop_all()
    sys.exit(128 + signum)


atexit.register(_stop_all)
for _s in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
    signal.signal(_s, _on_signal)


def spawn(argv, env=None, log=None, pass_fds=()):
    proc = subprocess.Popen(argv, env=env, stdin=subprocess.DEVNULL, stdout=log or subprocess.DEVNULL,
                            stderr=subprocess.STDOUT if log else subprocess.DEVNULL, pass_fds=pass_fds,
                            preexec_fn=_die_with_parent)
    _children.append(proc)
    return proc


def stop(proc):
    _stop(proc)
    if proc in _children:
        _children.remove(proc)


BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def in_eigener_sitzung(script, *args):
    """Runs the script again inside a D-Bus session of its own (dbus-run-session), with SPEKTRON_IM_BUS=1
    and a runtime folder of its own: the accessibility bus's socket lies there (else in
    ~/.cache/at-spi/, where another run's bus would replace or remove it)."""
    with tempfile.TemporaryDirectory(prefix="spektron-a11y-") as laufzeit:
        env = dict(os.environ, SPEKTRON_IM_BUS="1", XDG_RUNTIME_DIR=laufzeit)
        return subprocess.call(["dbus-run-session", "--", sys.executable, os.path.abspath(script), *args], env=env)


def start_accessibility_bus(log):
    """Starts the accessibility bus (AT-SPI) for the D-Bus session the caller runs in and waits until it
    answers: a program started before would come up without it."""
    from gi.repository import Gio, GLib
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    launcher = spawn([BUS_LAUNCHER, "--launch-immediately"], env=env, log=log)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        if launcher.poll() is not None:
            raise Failure("the accessibility bus launcher ended with status %d" % launcher.returncode)
        eigner = session.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                   "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), GLib.VariantType("(b)"),
                                   Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
        if eigner:
            # Answers once the bus itself runs.
            session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                              GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, 30000, None)
            return launcher
        time.sleep(0.05)
    stop(launcher)
    raise Failure("the accessibility bus did not come up within 30 s")


def tools_missing():
    return [t for t in ("Xvfb", "xdotool") if shutil.which(t) is None] + \
           ([] if ctypes.util.find_library("X11") else ["libX11"])


# --- Xlib screen reading ---------------------------------------------------------------------------

class _XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int),
                ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int), ("red_mask", ctypes.c_ulong),
                ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong),
                ("obdata", ctypes.c_void_p), ("f", ctypes.c_void_p * 6)]


_xlib = None
_ignore_x_errors = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda _d, _e: 0)


def _load_xlib():
    global _xlib
    if _xlib is None:
        _xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        _xlib.XOpenDisplay.restype = ctypes.c_void_p
        _xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        _xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        _xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        _xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        _xlib.XGetImage.restype = ctypes.POINTER(_XImage)
        _xlib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                    ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        _xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        _xlib.XInternAtom.restype = ctypes.c_ulong
        _xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        _xlib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong,
                                          ctypes.c_int, ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
        # Xlib's default handler ends the process on any protocol error (e.g. a pixel off the screen);
        # the failed request returns NULL instead, which the callers report.
        _xlib.XSetErrorHandler(_ignore_x_errors)
    return _xlib


class Screenshot:
    """The whole screen as RGB bytes, row by row."""

    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = 3 * (y * self.width + x)
        return tuple(self.rgb[i:i + 3])

    def crop(self, x, y, w, h):
        x0, y0 = max(0, x), max(0, y)
        x1, y1 = min(self.width, x + w), min(self.height, y + h)
        rows = [self.rgb[3 * (r * self.width + x0):3 * (r * self.width + x1)] for r in range(y0, y1)]
        return Screenshot(x1 - x0, y1 - y0, b"".join(rows))

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.rgb[3 * self.width * r:3 * self.width * (r + 1)]
                       for r in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xffffffff)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(raw, 6)))
            f.write(chunk(b"IEND", b""))


# --- the session -----------------------------------------------------------------------------------

class Session:
    """One Xvfb server; the program is started on it with start_program()."""

    def __init__(self, binary, outdir, width=1280, height=1024, extra_env=None, name="e2e", dpi=96):
        self.binary = binary
        self.outdir = outdir
        self.name = name
        self.screen_size = (width, height)
        self.extra_env = extra_env or {}
        self.app = None
        self.window = None
        self.origin = (0, 0)
        self.scale = 1
        self._dpy = None
        self._applog = None
        os.makedirs(outdir, exist_ok=True)
        self._xlog = open(os.path.join(outdir, name + "-xvfb.log"), "w")
        self._applog_path = os.path.join(outdir, name + "-program.log")
        self.display = self._start_xvfb(width, height, dpi)

    # server
    def _start_xvfb(self, width, height, dpi):
        r, w = os.pipe()
        self.xvfb = spawn(["Xvfb", "-displayfd", str(w), "-screen", "0", "%dx%dx24" % (width, height),
                           "-dpi", str(dpi), "-nolisten", "tcp", "-noreset",
                           # No backing store: whatever comes back into view after being covered must
                           # be painted by the program, not restored by the server.
                           "-bs"], log=self._xlog, pass_fds=(w,))
        os.close(w)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or self.xvfb.poll() is not None:
                raise Failure("Xvfb did not start (see %s)" % self._xlog.name)
            ready, _, _ = select.select([r], [], [], left)
            if ready:
                part = os.read(r, 64)
                if not part:
                    raise Failure("Xvfb closed its display-number pipe (see %s)" % self._xlog.name)
                number += part
        os.close(r)
        display = ":" + number.decode().strip()
        self._dpy = _load_xlib().XOpenDisplay(display.encode())
        if not self._dpy:
            raise Failure("cannot open X display %s" % display)
        return display

    def set_resources(self, text):
        """Puts X resources on the root window (RESOURCE_MANAGER), as a desktop does at login, e.g.
        "Xft.dpi: 120" for a desktop set to 120 dpi. Takes effect for programs started afterwards."""
        xl = _load_xlib()
        data = text.encode()
        xl.XChangeProperty(self._dpy, xl.XDefaultRootWindow(self._dpy),
                           xl.XInternAtom(self._dpy, b"RESOURCE_MANAGER", 0), 31,  # XA_STRING
                           8, 0, data, len(data))  # PropModeReplace
        xl.XSync(self._dpy, 0)

    def env(self):
        env = dict(os.environ)
        for k in ("QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_AUTO_SCREEN_SCALE_FACTOR",
                  "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI", "WAYLAND_DISPLAY"):
            env.pop(k, None)
        env.update({"DISPLAY": self.display, "QT_QPA_PLATFORM": "xcb"})
        env.update(self.extra_env)
        return env

    def close(self):
        if self.app is not None:
            stop(self.app)
        if self._dpy:
            _load_xlib().XCloseDisplay(self._dpy)
            self._dpy = None
        stop(self.xvfb)
        self._xlog.close()
        if self._applog:
            self._applog.close()

    # tools
    def xdotool(self, *args, check=True):
        res = subprocess.run(["xdotool", *map(str, args)], env=self.env(), capture_output=True, text=True,
                             timeout=30)
        if check and res.returncode != 0:
            raise Failure("xdotool %s failed: %s" % (" ".join(map(str, args)), res.stderr.strip()))
        return res.stdout

    def find_windows(self, name_regex):
        out = self.xdotool("search", "--onlyvisible", "--name", name_regex, check=False)
        return [int(w) for w in out.split()]

    def geometry(self, window):
        vals = {}
        for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines():
            k, _, v = line.partition("=")
            vals[k] = int(v)
        return vals["X"], vals["Y"], vals["WIDTH"], vals["HEIGHT"]

    def program_log(self):
        try:
            with open(self._applog_path) as f:
                return f.read()[-2000:]
        except OSError:
            return ""

    # program
    def start_program(self, binary=None, timeout=30, boxes_to_answer=(), args=()):
        """Starts the program (with the command-line arguments args) and waits for its main window.
        Information boxes whose title is in boxes_to_answer (shown before the window, e.g. the display
        warnings) are answered with Return."""
        if self._applog:
            self._applog.close()
        self._applog = open(self._applog_path, "w")
        self.answered_at_start = []
        self.box_sizes_at_start = []  # (width, height) of each, in device pixels
        self.started_at = time.monotonic()
        self.app = spawn([binary or self.binary, *args], env=self.env(), log=self._applog)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.app.poll() is not None:
                raise Failure("the program ended at start with status %d:\n%s" %
                              (self.app.returncode, self.program_log()))
            for box in self.find_windows("^(Informationen|Fehler|Information|Error)$"):
                title = self.xdotool("getwindowname", box, check=False).strip()
                if title not in boxes_to_answer:
                    raise Failure("a box %r appeared at start, before the main window" % title)
                self.answered_at_start.append(title)
                self.box_sizes_at_start.append(self.geometry(box)[2:])
                self.answer_box(box)
                self.wait_box_gone(box, 5)
            wins = self.find_windows(MAIN_WINDOW_NAME)
            if wins:
                self.window = wins[-1]
                x, y, w, h = self.geometry(self.window)
                self.origin = (x, y)
                self.window_size = (w, h)
                self.mapped_at = time.monotonic()
                return self.window
            time.sleep(0.02)
        raise Failure("no window named like %r appeared within %d s" % (MAIN_WINDOW_NAME, timeout))

    def alive(self):
        return self.app is not None and self.app.poll() is None

    def wait_exit(self, timeout=10):
        try:
            return self.app.wait(timeout)
        except subprocess.TimeoutExpired:
            return None

    def vm_rss_kib(self):
        with open("/proc/%d/status" % self.app.pid) as f:
            for line in f:
                if line.startswith("VmRSS:"):
                    return int(line.split()[1])
        return None

    # screen
    def screenshot(self):
        xl = _load_xlib()
        w, h = self.screen_size
        img_p = xl.XGetImage(self._dpy, xl.XDefaultRootWindow(self._dpy), 0, 0, w, h, 0xffffffffffffffff,
                             2)  # ZPixmap
        if not img_p:
            raise Failure("XGetImage on the root window failed")
        img = img_p.contents
        if img.bits_per_pixel != 32:
            raise Failure("unexpected screen format: %d bits per pixel" % img.bits_per_pixel)
        bpl = img.bytes_per_line
        data = ctypes.string_at(img.data, bpl * h)
        ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)(img.f[1])(img_p)  # XDestroyImage
        # 32-bit TrueColor, little-endian: B, G, R, X per pixel.
        rgb = bytearray(w * h * 3)
        for y in range(h):
            row = data[y * bpl:y * bpl + 4 * w]
            out = rgb[3 * w * y:3 * w * (y + 1)]
            out[0::3] = row[2::4]
            out[1::3] = row[1::4]
            out[2::3] = row[0::4]
            rgb[3 * w * y:3 * w * (y + 1)] = out
        return Screenshot(w, h, bytes(rgb))

    def probe(self, points):
        """Colours of a few client pixels, read one by one: much cheaper than a whole screenshot."""
        xl = _load_xlib()
        root = xl.XDefaultRootWindow(self._dpy)
        out = []
        for x, y in points:
            sx, sy = self.to_screen(x, y)
            img_p = xl.XGetImage(self._dpy, root, sx, sy, 1, 1, 0xffffffffffffffff, 2)
            if not img_p:
                out.append(None)
                continue
            b = ctypes.string_at(img_p.contents.data, 4)
            ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p)(img_p.contents.f[1])(img_p)
            out.append((b[2], b[1], b[0]))
        return out

    def to_screen(self, x, y):
        """Client pixel (x, y) of the main window -> top-left device pixel on the screen."""
        return self.origin[0] + self.scale * x, self.origin[1] + self.scale * y

    # input, in client coordinates of the main window
    def click(self, x, y, button=1):
        self.move_pointer(x, y)
        self.xdotool("click", button)

    def open_menu(self, x, y, timeout=10):
        """Right-click at client pixel (x, y) and wait until the menu's window is on the screen: keys
        sent before it is there would go to the window under it."""
        before = self.visible_windows()
        self.click(x, y, button=3)
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if self.visible_windows() - before:
                return
            time.sleep(0.02)
        raise Failure("no menu opened within %d s after the right click at %r" % (timeout, (x, y)))

    def visible_windows(self):
        out = self.xdotool("search", "--onlyvisible", "--classname", ".", check=False)
        return {int(w) for w in out.split()}

    def move_pointer(self, x, y):
        sx, sy = self.to_screen(x, y)
        # The middle of the logical pixel when scaled
        sx += self.scale // 2
        sy += self.scale // 2
        # "mousemove --sync" waits for a motion that never comes when the pointer is already there.
        here = dict(kv.split(":") for kv in self.xdotool("getmouselocation").split() if ":" in kv)
        if (int(here.get("x", -1)), int(here.get("y", -1))) != (sx, sy):
            self.xdotool("mousemove", "--sync", sx, sy)

    def type_text(self, text):
        self.xdotool("type", "--delay", 30, text)

    def key(self, *keys):
        self.xdotool("key", "--delay", 30, *keys)

    def answer_box(self, box):
        """Answers a modal message box with Return, as a user does; gives it the keyboard first if it
        does not have it (there is no window manager to do that)."""
        focus = self.xdotool("getwindowfocus", check=False).strip()
        if not focus or int(focus) != box:
            self.xdotool("windowfocus", "--sync", box, check=False)
        self.key("Return")

    def wait_box(self, title, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            boxes = self.find_windows("^%s$" % title)
            if boxes:
                return boxes[-1]
            if not self.alive():
                raise Failure("the program ended while waiting for the box %r:\n%s" % (title, self.program_log()))
            time.sleep(0.05)
        return None

    def wait_box_gone(self, box, timeout=10):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if box not in self.find_windows("."):
                return True
            time.sleep(0.05)
        return False


# --- pixel checks ----------------------------------------------------------------------------------

class Px:
    """One pixel of the client area and the colour it must (or must not) have."""

    def __init__(self, x, y, colour, what, not_=False, device=False):
        self.x, self.y, self.colour, self.what, self.not_ = x, y, colour, what, not_
        self.device = device  # x, y are device pixels from the window's origin (scaled screens)

    def ok(self, got):
        return (got != self.colour) if self.not_ else (got == self.colour)

    def expected(self):
        return ("anything but " if self.not_ else "") + rgb_text(self.colour)


def not_px(x, y, colour, what):
    return Px(x, y, colour, what, not_=True)


def _safe(name):
    return "".join(c if c.isalnum() or c in "-_" else "_" for c in name).strip("_")


class Checker:
    """Runs the pixel checks of one step: polls the screen until every check holds (a redraw may still
    be on its way), else reports each failing pixel and keeps the failing screenshot."""

    def __init__(self, session):
        self.s = session
        self.failures = []
        self.steps = 0

    def expect(self, step, checks, timeout=10.0):
        self.steps += 1
        start = time.monotonic()
        deadline = start + timeout
        while True:
            if not self.s.alive():
                raise Failure("step %r: the program is no longer running (status %s):\n%s" %
                              (step, self.s.app.returncode, self.s.program_log()))
            shot = self.s.screenshot()
            bad = []
            for c in checks:
                got = self._read(shot, c)
                if not c.ok(got):
                    bad.append((c, got))
            if not bad:
                print("ok   %-58s %3d pixels  %5.2f s" % (step, len(checks), time.monotonic() - start), flush=True)
                return shot
            if time.monotonic() >= deadline:
                break
            time.sleep(0.1)
        path = os.path.join(self.s.outdir, "%s-fail-%02d-%s.png" % (self.s.name, self.steps, _safe(step)))
        shot.save_png(path)
        lines = ["FAIL %s (screenshot: %s; window at %d,%d; client pixel (x,y) is screen pixel (%s))" %
                 (step, path, self.s.origin[0], self.s.origin[1],
                  "x+%d, y+%d" % self.s.origin if self.s.scale == 1 else
                  "%d*x+%d, %d*y+%d" % (self.s.scale, self.s.origin[0], self.s.scale, self.s.origin[1]))]
        for c, got in bad:
            lines.append("       %s pixel (%d, %d) %s: expected %s, got %s" %
                         ("device" if c.device else "client", c.x, c.y, c.what, c.expected(),
                          rgb_text(got) if got else "off screen"))
        msg = "\n".join(lines)
        print(msg, flush=True)
        self.failures.append(msg)
        return shot

    def _read(self, shot, c):
        if c.device:
            return shot.pixel(self.s.origin[0] + c.x, self.s.origin[1] + c.y)
        sx, sy = self.s.to_screen(c.x, c.y)
        return shot.pixel(sx, sy)

    def note(self, step, ok, detail):
        self.steps += 1
        if ok:
            print("ok   %s" % step, flush=True)
        else:
            msg = "FAIL %s: %s" % (step, detail)
            print(msg, flush=True)
            self.failures.append(msg)
