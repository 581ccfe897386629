#!/usr/bin/env python3
"""Random states against the drawing and computing rules, recomputed independently of the program.

Usage: regelpruefung.py <zustand_aufnahme binary> [number of states] [seed]

For each random state (every shape, form, polarity, time function, display mode, w range, both decimal
separators, the three colour schemes) the program's recorded redraw is compared with:
  - every text (formula lines, captions, labels) and its place, byte for byte;
  - every frame, tick, grid line, axis and arrow (one-pixel lines and rectangles), in drawing order;
  - the time curve: each of its 7501 points by the mapping rules from the pulses' values;
  - the spectrum: the stored values at a few frequencies against a numerical Fourier integral of the
    time function (mpmath), magnitude, dB value and angle of every sample from its parts, and both
    curves by the mapping rules from the stored samples and the display ranges.
Extended-precision arithmetic of the rules is mirrored with mpmath at 64 bits; where only a double
evaluation is at hand (the time curve), a point whose rounding lies within 1e-9 of a half or whose
instant lies at a pulse edge counts as undecided, not as an error.
Exit status 0 when nothing deviates; every deviation is listed.
"""

import json
import math
import random
import subprocess
import sys
from fractions import Fraction

try:
    import mpmath
    from mpmath import mp, mpf, mpc
except ImportError:  # pragma: no cover
    print("python3-mpmath missing")
    sys.exit(77)

SKIP = 77

# --- numbers -----------------------------------------------------------------------------------------


def from_hex(s):
    """A C hex float (%La) as (Fraction, negative zero)."""
    neg = s.startswith("-")
    if neg:
        s = s[1:]
    assert s.startswith("0x"), s
    mant, _, exp = s[2:].partition("p")
    whole, _, frac = mant.partition(".")
    value = Fraction(int(whole + frac, 16)) * Fraction(2) ** (int(exp) - 4 * len(frac))
    return (-value if neg else value), (neg and value == 0)


def hx(s):
    return from_hex(s)[0]


def ext(q):
    """An exact value as a 64-bit mpf (exact for values of the program)."""
    return mpf(q.numerator) / q.denominator if isinstance(q, Fraction) else mpf(q)


def frac(x):
    if isinstance(x, Fraction):
        return x
    if isinstance(x, int):
        return Fraction(x)
    sign, m, e, _ = x._mpf_
    if not m:
        return Fraction(0)
    q = Fraction(int(m)) * Fraction(2) ** int(e) if e >= 0 else Fraction(int(m), 2 ** int(-e))
    return -q if sign else q


def rnd(q):
    """Nearest integer, halves to even."""
    return round(frac(q))


SEP = "."


def N(x, negzero=False):
    """The "%.4e" number text: d<sep>dddE+ddd. A zero is written without a sign, a negative zero too
    (the program's reading of "an optional minus sign": a shift of -0 reads "t - 0.000E+000")."""
    q = frac(x)
    if q == 0:
        return "0" + SEP + "000E+000"
    sign = "-" if q < 0 else ""
    a = abs(q)
    e = 0
    while a >= 10 ** (e + 1):
        e += 1
    while a < Fraction(10) ** e:
        e -= 1
    r = round(a / Fraction(10) ** e * 1000)
    if r == 10000:
        r, e = 1000, e + 1
    return "%s%d%s%03dE%s%03d" % (sign, r // 1000, SEP, r % 1000, "+" if e >= 0 else "-", abs(e))


def F51(x):
    """The "%5.1f" text."""
    q = frac(x)
    r = round(abs(q) * 10)
    t = ("-" if q < 0 and r != 0 else "") + "%d%s%d" % (r // 10, SEP, r % 10)
    return t.rjust(5)


def ival(k):
    return str(k)


# --- the state ---------------------------------------------------------------------------------------

FORMS = ["RECHTECK", "DREIECK", "1 - cos\u00b2"]
WHITE, BLACK, SILVER, GREY = 0xffffff, 0, 0xc0c0c0, 0x808080
BLUE, GREEN, RED, AQUA, LIME = 0x0000ff, 0x008000, 0xff0000, 0x00ffff, 0x00ff00


def scheme(farbig, weiss):
    if not farbig:
        return dict(u=[BLACK, BLACK, BLACK], text=BLACK, rahmen=GREY, fenster=WHITE)
    if weiss:
        return dict(u=[BLUE, GREEN, RED], text=BLACK, rahmen=SILVER, fenster=WHITE)
    return dict(u=[AQUA, LIME, RED], text=WHITE, rahmen=GREY, fenster=BLACK)


def typed_number(r, lo, hi, allow_zero=False):
    """A number as a user types it: a few digits, sometimes an exponent."""
    k = r.random()
    if allow_zero and k < 0.08:
        return r.choice(["0", "-0", "0.0"])
    if k < 0.3:
        v = r.choice([0.5, 1, 2, 2.5, 3, 0.25, 0.1, 10, 1e-10, 1e-5, 50, 100, 0.3, 7])
    elif k < 0.7:
        v = round(r.uniform(lo, hi), r.choice([0, 1, 2, 3, 4]))
    else:
        v = float("%.3g" % (10 ** r.uniform(-10, 2)))
    v = min(max(v, lo), hi)
    if v == 0 and not allow_zero:
        v = hi
    return repr(v)


def random_state(r):
    s = {}
    s["form1"], s["form2"] = r.randrange(3), r.randrange(3)
    s["einfluss1"], s["einfluss2"] = r.randrange(2), r.randrange(2)
    s["polung1"], s["polung2"] = r.choice([1, -1]), r.choice([1, -1])
    s["U1abs"] = typed_number(r, 0, 100, allow_zero=True).lstrip("-")
    s["U2abs"] = typed_number(r, 0, 100, allow_zero=True).lstrip("-")
    if float(s["U1abs"]) == 0 and float(s["U2abs"]) == 0:
        s["U2abs"] = "1"
    s["T1"] = typed_number(r, 1e-10, 10)
    s["T2"] = typed_number(r, 1e-10, 10)
    for k in ("dT1", "dT2"):
        v = typed_number(r, 0, 50, allow_zero=True)
        s[k] = v if r.random() < 0.5 or v.startswith("-") else "-" + v
    s["zeitfunktion"] = r.randrange(3)
    s["darstellung"] = r.randrange(3)
    s["wmin"] = -r.randrange(6)
    s["wmax"] = r.randrange(1, 11)
    s["trenner"] = r.choice([".", ","])
    s["farbig"] = int(r.random() < 0.8)
    s["weiss"] = int(r.random() < 0.7)
    return s


def state_line(s):
    return " ".join(str(s[k]) for k in ("form1", "form2", "einfluss1", "einfluss2", "polung1", "polung2", "U1abs",
                                          "U2abs", "T1", "T2", "dT1", "dT2", "zeitfunktion", "darstellung", "wmin",
                                          "wmax", "trenner", "farbig", "weiss"))


# --- formula texts -----------------------------------------------------------------------------------

PI = None  # extended pi, set in main
ZWEI_PI = None


def formel_zeit(form, abgeleitet, titel, pol, U, T, dT, dT_neg0):
    s = "+ " if pol == 1 else "- "
    u, t = ext(U), ext(T)
    T2 = t / 2
    neg = dT < 0
    adT = abs(dT)
    if form == 0 and not abgeleitet:
        return (titel + s + N(U) + "    für  -" + N(T2) + (" < t + " if neg else " < t - ") + N(adT) + " < +" +
                N(T2) + "        sonst 0")
    if form == 0:
        d = ext(dT)
        out = titel
        for i, e in enumerate((d - T2, d + T2)):
            sign = (" + " if pol == 1 else " - ") if i == 0 else (" - " if pol == 1 else " + ")
            e = frac(e)
            if e > 0:
                tail = " · delta ( t - " + N(e) + " )"
            elif e == 0:
                tail = " · delta ( t )"
            else:
                tail = " · delta ( t + " + N(abs(e)) + " )"
            out += sign + N(U) + tail
        return out
    if form == 1 and not abgeleitet:
        if not neg:
            return (titel + s + N(U) + " · [ 1 - | t - " + N(dT, dT_neg0) + " | / " + N(T2) + " ]   für  | t - " +
                    N(dT, dT_neg0) + " | < " + N(T2) + "        sonst 0")
        return (titel + s + N(U) + " · [ 1 - | t + " + N(adT) + " | / " + N(T2) + " ]   für  | t + " + N(adT) +
                " | < " + N(T2) + "        sonst 0")
    if form == 1:
        g = (2 * u) / t
        if not neg:
            return (titel + s + N(g) + " · sgn [ " + N(dT, dT_neg0) + " - t ]    für  | t - " + N(dT, dT_neg0) +
                    " | < " + N(T2) + "        sonst 0")
        return (titel + s + N(g) + " · sgn [ -" + N(adT) + " - t ]   für  | t + " + N(adT) + " | < " + N(T2) +
                "        sonst 0")
    if not abgeleitet:
        return (titel + s + N(u / 2) + " · [ 1 + cos ( " + N(2 / t) + " · pi · | t - " + N(dT, dT_neg0) +
                (" | ) ]   für   | t + " + N(adT) if neg else " | ) ]   für   | t - " + N(dT, dT_neg0)) +
                " | < " + N(T2) + "        sonst 0")
    s2 = "- " if pol == 1 else "+ "
    return (titel + s2 + N((PI * u) / t) + " · sin ( 2 · pi · " + N(1 / t) + "  · ( t - " + N(dT, dT_neg0) +
            " ) )   für   | t - " + N(dT, dT_neg0) + " | < " + N(T2) + "        sonst 0")


def formel_spektrum(form, abgeleitet, titel, pol, U, T, dT):
    u, t = ext(U), ext(T)
    p = "+" if pol == 1 else "-"
    q2 = (t / ZWEI_PI) ** 2
    if form == 0 and not abgeleitet:
        main = " ( j w ) = %s " % p + N(u * t) + " · si ( w · " + N(t / 2) + " )"
    elif form == 0:
        main = " ( j w ) = %s j · " % p + N(2 * u) + " · sin ( w · " + N(t / 2) + " )"
    elif form == 1 and not abgeleitet:
        main = " ( j w ) = %s " % p + N((u * t) / 2) + " · si ² ( w · " + N(t / 4) + " )"
    elif form == 1:
        main = " ( j w ) = %s j w · " % p + N((u * t) / 2) + " · si ² ( w · " + N(t / 4) + " )"
    elif not abgeleitet:
        main = (" ( j w ) = %s " % p + N((u * t) / 2) + " · si ( w · " + N(t / 2) + " ) / ( 1 - w² · " + N(q2) +
                " )")
    else:
        main = (" ( j w ) = %s j · " % p + N(U) + " · sin ( w · " + N(t / 2) + " ) / ( 1 - w² · " + N(q2) + " )")
    if dT > 0:
        shift = " · exp ( - j w · " + N(dT) + " )"
    elif dT < 0:
        shift = " · exp ( + j w · " + N(abs(dT)) + " )"
    else:
        shift = ""
    return titel + main + shift


# --- the time function (doubles, with undecided points) ----------------------------------------------

class Undecided(Exception):
    pass


def near(a, b, scale):
    return abs(a - b) <= 1e-12 * scale


def beitrag(form, abgeleitet, U, T, dT, t, dt, t_groesse):
    """One pulse's value at t in doubles; Undecided where t lies so close to an edge that the rounding
    of t_min + j · dt (terms of size t_groesse) could put it on either side."""
    d = t - dT
    sc = abs(t) + abs(dT) + T + t_groesse + 1e-300
    if not abgeleitet:
        if near(abs(d), T / 2, sc):
            raise Undecided()
        if abs(d) > T / 2:
            return 0.0
        if form == 0:
            return U
        if form == 1:
            return U * (1 - 2 * abs(d) / T)
        return (U / 2) * (1 + math.cos(2 * math.pi * abs(d) / T))
    if form == 0:
        v = 0.0
        for e, s in ((dT - T / 2, U), (dT + T / 2, -U)):
            if near(abs(t - e), dt, sc):
                raise Undecided()
            if abs(t - e) < dt:
                v += s
        return v
    if form == 1:
        for e in (dT - T / 2, dT, dT + T / 2):
            if near(t, e, sc):
                raise Undecided()
        v = 0.0
        if dT - T / 2 < t <= dT:
            v += 2 * U / T
        if dT <= t < dT + T / 2:
            v -= 2 * U / T
        return v
    for e in (dT - T / 2, dT + T / 2):
        if near(t, e, sc):
            raise Undecided()
    if dT - T / 2 <= t < dT + T / 2:
        return -(math.pi * U / T) * math.sin(2 * math.pi * d / T)
    return 0.0


# --- the check of one recorded state -----------------------------------------------------------------

class Report:
    def __init__(self):
        self.errors = []
        self.undecided = 0
        self.checked = {"texts": 0, "lines": 0, "time points": 0, "spectral values": 0, "spectrum points": 0}

    def err(self, state, what):
        self.errors.append("%s\n    state: %s" % (what, state))


def y_map(v, lo, hi, bottom, height):
    """bottom - R((v - lo) / (hi - lo) * height), each step rounded to 64 bits."""
    return bottom - rnd(((ext(v) - ext(lo)) / (ext(hi) - ext(lo))) * height)


def check(rec, rep, r):
    global SEP
    fields = rec["eingabe"].split()
    st = dict(zip(("form1", "form2", "einfluss1", "einfluss2", "polung1", "polung2", "U1abs", "U2abs", "T1", "T2",
                   "dT1", "dT2", "zeitfunktion", "darstellung", "wmin", "wmax", "trenner", "farbig", "weiss"), fields))
    for k in ("form1", "form2", "einfluss1", "einfluss2", "polung1", "polung2", "zeitfunktion", "darstellung", "wmin",
              "wmax", "farbig", "weiss"):
        st[k] = int(st[k])
    SEP = st["trenner"]
    label = rec["eingabe"]
    W = rec["werte"]
    U1abs, U2abs, T1, T2 = hx(W["U1abs"]), hx(W["U2abs"]), hx(W["T1"]), hx(W["T2"])
    dT1, dT1_neg0 = from_hex(W["dT1"])
    dT2, dT2_neg0 = from_hex(W["dT2"])
    t_min_p, t_max_p, u_min_p, u_max_p = (hx(W[k]) for k in ("t_min", "t_max", "u_min", "u_max"))
    col = scheme(st["farbig"], st["weiss"])
    zf, ds, wmin, wmax = st["zeitfunktion"], st["darstellung"], st["wmin"], st["wmax"]
    pulses = [dict(form=st["form1"], abg=st["einfluss1"] == 1, pol=st["polung1"], Uabs=U1abs, T=T1, dT=dT1,
                   neg0=dT1_neg0),
              dict(form=st["form2"], abg=st["einfluss2"] == 1, pol=st["polung2"], Uabs=U2abs, T=T2, dT=dT2,
                   neg0=dT2_neg0)]
    for p in pulses:
        p["U"] = p["pol"] * p["Uabs"]

    ops = rec["ops"]
    thin = [o for o in ops if o[0] in ("R", "T") or (o[0] == "L" and o[5] <= 1)]
    exp = []  # expected: ("R", x1, y1, x2, y2, pen) / ("L", x1, y1, x2, y2, pen) / ("T", x, y, text)

    def L(x1, y1, x2, y2, c):
        exp.append(("L", x1, y1, x2, y2, c))

    def T(x, y, text):
        exp.append(("T", x, y, text))

    # time range
    for p in pulses:
        half = ext(p["T"]) / 2
        p["anfang"], p["ende"] = frac(ext(p["dT"]) - half), frac(ext(p["dT"]) + half)
    if U1abs == 0:
        t_min, t_max = pulses[1]["anfang"], pulses[1]["ende"]
    elif U2abs == 0:
        t_min, t_max = pulses[0]["anfang"], pulses[0]["ende"]
    else:
        t_min = min(pulses[0]["anfang"], pulses[1]["anfang"])
        t_max = max(pulses[0]["ende"], pulses[1]["ende"])
    t_min = 0 if t_min >= 0 else t_min
    t_max = 0 if t_max <= 0 else t_max
    if (t_min, t_max) != (t_min_p, t_max_p):
        rep.err(label, "time range %s .. %s, rules give %s .. %s" % (float(t_min_p), float(t_max_p), float(t_min),
                                                                       float(t_max)))

    exp.append(("R", 0, 0, 1024, 768, col["fenster"]))
    exp.append(("R", 400, 70, 901, 191, col["rahmen"]))
    for a in ((400, 70, 390, 70), (400, 190, 390, 190), (400, 190, 400, 198), (900, 190, 900, 198)):
        L(*a, col["rahmen"])
    T(350, 200, "t min = " + N(t_min))
    T(850, 200, "t max = " + N(t_max))
    titles = [("Impuls 1 :  u1  ( t ) = ", "Impuls 1 :  U1  "), ("Impuls 2 :  u2  ( t ) = ", "Impuls 2 :  U2  ")]
    for i, p in enumerate(pulses):
        shown = (zf in (0, 2)) if i == 0 else (zf in (1, 2))
        if shown and p["Uabs"] != 0:
            T(260, 15 * i, formel_zeit(p["form"], p["abg"], titles[i][0], p["pol"], p["Uabs"], p["T"], p["dT"],
                                       p["neg0"]))
            T(260, 260 + 15 * i, formel_spektrum(p["form"], p["abg"], titles[i][1], p["pol"], p["Uabs"], p["T"],
                                                 p["dT"]))
    T(410 if zf == 2 else 460, 295, [
        "In den Bildern ist die Spektraldichte-Funktion       U1 ( j w )      dargestellt.",
        "In den Bildern ist die Spektraldichte-Funktion       U2 ( j w )      dargestellt.",
        "In den Bildern ist die Spektraldichte-Funktion       U ges ( j w ) = U1 ( j w ) + U2 ( j w )       dargestellt."
    ][zf])

    # time curve: values in doubles
    tmin_f, tmax_f = float(t_min), float(t_max)
    dt = (tmax_f - tmin_f) / 7500
    umin, umax = 1e10, -1e10
    undecided_rows = False
    rows = [[], [], []]
    for k in (1, 2, 3):
        for j in range(7501):
            t = tmin_f + j * dt
            v = 0.0
            try:
                parts = []
                for i, p in enumerate(pulses):
                    if (k == 1 and i == 1) or (k == 2 and i == 0):
                        continue
                    parts.append((p["abg"], beitrag(p["form"], p["abg"], float(p["U"]), float(p["T"]),
                                                    float(p["dT"]), t, dt, abs(tmin_f) + abs(tmax_f))))
                v = sum(b for a, b in sorted(parts, key=lambda x: x[0]))
            except Undecided:
                v = None
                undecided_rows = True
            rows[k - 1].append(v)
            if v is not None:
                umax, umin = max(umax, v), min(umin, v)
    sc = max(abs(umax), abs(umin), 1e-300)
    if not undecided_rows and not (abs(float(u_min_p) - umin) <= 1e-12 * sc and abs(float(u_max_p) - umax) <= 1e-12 * sc):
        rep.err(label, "u range %r .. %r, rules give %r .. %r" % (float(u_min_p), float(u_max_p), umin, umax))
    leer = u_max_p == u_min_p
    wide = [o for o in ops if o[0] in ("L", "M") and o[5] == 3]
    tcurve, spektrum_ops = wide[:7506], wide[7506:]
    if not leer:
        y0 = y_map(0, u_min_p, u_max_p, 190, 120)
        ucol = col["u"][zf]
        want = [("M", 390, y0), ("L", 400, y0)]
        pts = []
        for j in range(7501):
            v = rows[zf][j]
            x = 400 + rnd(Fraction(j * 500, 7500))
            if v is None:
                pts.append((x, None))
                continue
            q = (v - float(u_min_p)) / (float(u_max_p) - float(u_min_p)) * 120
            if abs(q - math.floor(q) - 0.5) < 1e-9 * max(1.0, abs(q)):
                pts.append((x, None))
            else:
                pts.append((x, 190 - round(q)))
        got = [(o[0], o[3], o[4]) if o[0] == "L" else (o[0], o[1], o[2]) for o in tcurve]
        expect_tail = [("L", 900, y0), ("M", 900, y0), ("L", 910, y0)]
        if len(got) != 2 + 7501 + 3:
            rep.err(label, "time curve has %d operations, rules give %d" % (len(got), 7506))
        else:
            bad = []
            if got[:2] != want or got[-3:] != expect_tail:
                bad.append("stubs %s %s, rules give %s %s" % (got[:2], got[-3:], want, expect_tail))
            for j, (x, y) in enumerate(pts):
                g = got[2 + j]
                if g[1] != x or (y is not None and g[2] != y):
                    bad.append("sample %d at (%d, %d), rules give (%d, %s)" % (j, g[1], g[2], x, y))
                elif y is None:
                    rep.undecided += 1
                else:
                    rep.checked["time points"] += 1
            for o in tcurve:
                if o[6] != ucol:
                    bad.append("curve colour %06x, rules give %06x" % (o[6], ucol))
                    break
            if bad:
                rep.err(label, "time curve: " + "; ".join(bad[:4]) + (" (%d in all)" % len(bad)))
        x0 = 400 + rnd((ext(0) - ext(t_min)) / (ext(t_max) - ext(t_min)) * 500)
        T(260, 35, ["Betrachtet wird die Zeitfunktion       u1 ( t )", "Betrachtet wird die Zeitfunktion       u2 ( t )",
                    "Betrachtet wird die Zeitfuktion        u ges ( t ) = u1 ( t ) + u2 ( t )"][zf])
        L(380, y0, 921, y0, col["text"])
        L(921, y0, 915, y0 - 6, col["text"])
        L(921, y0, 915, y0 + 6, col["text"])
        T(915, y0 + 10, "t")
        L(x0, 195, x0, 55, col["text"])
        L(x0, 55, x0 - 6, 61, col["text"])
        L(x0, 55, x0 + 6, 61, col["text"])
    else:
        # an empty value range: what the axes show is the program's choice; take its t axis row
        T(260, 35, ["Betrachtet wird die Zeitfunktion       u1 ( t )", "Betrachtet wird die Zeitfunktion       u2 ( t )",
                    "Betrachtet wird die Zeitfuktion        u ges ( t ) = u1 ( t ) + u2 ( t )"][zf])
        rep.undecided += 1
    T(270, 184, "u min = " + N(u_min_p))
    T(270, 64, "u max = " + N(u_max_p))

    # spectrum: wo and the grid
    wos = []
    for p in pulses:
        wos.append((2 * PI if p["form"] == 0 else 4 * PI) / ext(p["T"]))
    wo = wos[1] if wos[1] >= wos[0] else wos[0]
    ctl = rec["controls"]
    if ctl.get("l_wo") != "1. Nullstelle im Spektrum bei   wo = " + N(wo):
        rep.err(label, "l_wo %r, rules give %r" % (ctl.get("l_wo"), "1. Nullstelle im Spektrum bei   wo = " + N(wo)))
    for name, v in (("E_U1abs", U1abs), ("E_U2abs", U2abs)):
        if ctl.get(name) != " " + N(v):
            rep.err(label, "%s %r, rules give %r" % (name, ctl.get(name), " " + N(v)))
    S = rec["spektrum"]
    ns = list(range(100 * wmin, 100 * wmax + 100))
    # the sign of a zero part decides an angle of +180 or -180 degrees
    zero_sign = {k: dict(zip(ns, (-1.0 if v.startswith("-") else 1.0 for v in S[k]))) for k in ("realteil", "imagteil")}
    arr = {k: [hx(v) for v in S[k]] for k in S}
    for k in arr:
        arr[k] = dict(zip(ns, arr[k]))
    # the sweep computes the dB values and the angles only for the display modes that show them
    gezeigt = {0: {"winkel"}, 1: {"winkel", "betrag_db"}, 2: set()}[ds]
    for k in ("betrag_db", "winkel"):
        if (k in arr) != (k in gezeigt):
            rep.err(label, "samples: %s %s" % (k, "missing" if k in gezeigt else "computed though not shown"))
            return

    # stored values against the numerical Fourier integral, at a few frequencies
    counting = [i for i in (0, 1) if (i == 0 and zf in (0, 2)) or (i == 1 and zf in (1, 2))]
    picks = set(r.sample(ns, 3))
    if 0 in ns:
        picks.add(0)
    for n in sorted(picks):
        k, j = divmod(n, 100)
        w = (j * mpf("0.01") + k) * wo * mpf("1.0001")
        wf = frac(w)
        if any(abs(float(w)) * float(pulses[i]["T"]) > 300 for i in counting):
            continue  # too many periods over one pulse for the quadrature
        with mp.workprec(120):
            total = mpc(0)
            scale = mpf(0)
            phase_err = mpf(0)
            for i in counting:
                p = pulses[i]
                val, sc_ = fourier(p, ext_hi(wf))
                total += val
                scale += sc_
                phase_err += abs(ext_hi(wf) * ext_hi(p["dT"])) + abs(ext_hi(wf) * ext_hi(p["T"]))
            re_p, im_p = arr["realteil"][n], arr["imagteil"][n]
            tol = scale * (mpf("1e-12") + phase_err * mpf(2) ** -60) + mpf("1e-300")
            dre = abs(ext_hi(re_p) - total.real)
            dim = abs(ext_hi(im_p) - total.imag)
            rep.checked["spectral values"] += 1
            if dre > tol or dim > tol:
                rep.err(label, "n = %d, w = %s: stored %s %+sj, integral %s %+sj (tolerance %s)" % (
                    n, mpmath.nstr(w, 12), float(re_p), float(im_p), mpmath.nstr(total.real, 15),
                    mpmath.nstr(total.imag, 15), mpmath.nstr(tol, 3)))

    # magnitude, dB and angle of each sample from its parts; the extremes and display ranges
    ext_min = {k: Fraction(10 ** 10) for k in ("betrag", "winkel", "db", "real", "imag")}
    ext_max = {k: Fraction(-10 ** 10) for k in ext_min}
    bad = []
    raw_db = {}
    for n in ns:
        re_, im_, a = arr["realteil"][n], arr["imagteil"][n], arr["betrag"][n]
        a_rule = max(mpmath.sqrt(ext(re_) ** 2 + ext(im_) ** 2), mpf("1e-100"))
        if abs(ext(a) - a_rule) > 2 * mpf(2) ** -63 * a_rule:
            bad.append("betrag[%d] %s, rules %s" % (n, float(a), float(a_rule)))
        if re_ == 0 and im_ == 0:
            ang_rule = mpf(0)
        elif im_ == 0 or re_ == 0:
            ang_rule = mpf(math.degrees(math.atan2(float(im_) if im_ else 0.0 * zero_sign["imagteil"][n],
                                                   float(re_) if re_ else 0.0 * zero_sign["realteil"][n])))
        else:
            ang_rule = mpmath.atan2(ext(im_), ext(re_)) * 180 / mp.pi
        ang = arr["winkel"][n] if "winkel" in arr else None
        if ang is not None and abs(ext(ang) - ang_rule) > mpf("1e-15") * 180:
            # an imaginary part of exactly zero: the sign of the zero decides +180 / -180
            bad.append("winkel[%d] %s, rules %s (re %s, im %s)" % (n, float(ang), float(ang_rule), float(re_),
                                                                   float(im_)))
        raw_db[n] = 20 * mpmath.log10(ext(a))
        for key, v in (("betrag", a), ("winkel", ang), ("real", re_), ("imag", im_)):
            if v is None:
                continue
            ext_min[key] = min(ext_min[key], v)
            ext_max[key] = max(ext_max[key], v)
    if bad:
        rep.err(label, "samples: " + "; ".join(bad[:4]) + " (%d in all)" % len(bad))
    db_max_raw = max(raw_db.values())
    bad = []
    for n in (ns if "betrag_db" in arr else []):
        want = raw_db[n] - db_max_raw
        want = mpf(-60) if want < -60 else want
        if abs(ext(arr["betrag_db"][n]) - want) > mpf("1e-15") * 100:
            bad.append("betrag_db[%d] %s, rules %s" % (n, float(arr["betrag_db"][n]), float(want)))
    if bad:
        rep.err(label, "dB samples: " + "; ".join(bad[:4]) + " (%d in all)" % len(bad))
    bmin, bmax = ext_min["betrag"], ext_max["betrag"]
    if bmax == bmin:
        bmax, bmin = frac(ext(bmax) + mpf("1e-10")), frac(ext(bmin) - mpf("1e-10"))
    if bmin < frac(mpf("1e-10")):
        bmin = Fraction(0)
    rmin, rmax = ext_min["real"], ext_max["real"]
    imin, imax = ext_min["imag"], ext_max["imag"]
    e10 = frac(mpf("1e-10"))
    rmax = e10 if rmax < e10 else rmax
    rmin = -e10 if rmin > -e10 else rmin
    imax = e10 if imax < e10 else imax
    imin = -e10 if imin > -e10 else imin

    # frequency axes
    for X in (310, 700):
        exp.append(("R", X, 335, X + 301, 646, col["rahmen"]))
        xk = {kk: X + rnd((ext(kk - wmin) / ext(wmax - wmin)) * 300) for kk in range(wmin, wmax + 1)}
        for kk in range(wmin, wmax + 1):
            L(xk[kk], 335, xk[kk], 645, col["rahmen"])
        for kk in range(wmin, wmax + 1):
            L(xk[kk], 650, xk[kk], 640, col["text"])
            if kk < wmax:
                T(xk[kk] - 3, 655, ival(kk))
            else:
                T(xk[kk] - 25, 655, "-> w/wo")
        L(xk[0], 330, xk[0], 650, col["text"])

    def xn(X, n):
        return X + rnd((ext(n - 100 * wmin) / ext(100 * (wmax - wmin))) * 300)

    curves = []

    def kurve(a, lo, hi, X):
        curves.append((X, [(xn(X, n), y_map(a[n], lo, hi, 645, 310)) for n in range(100 * wmin, 100 * wmax + 1)],
                       y_map(a[100 * wmin], lo, hi, 645, 310)))

    def lin_achse(X, lo, hi):
        L(X - 5, 335, X + 5, 335, col["text"])
        T(X - 65, 328, N(hi))
        L(X - 5, 645, X + 5, 645, col["text"])
        T(X - 65, 638, N(lo))
        y0 = y_map(0, lo, hi, 645, 310)
        L(X - 5, y0, X + 310, y0, col["text"])

    def winkel_achse(X):
        for i in range(-4, 5):
            y = y_map(45 * i, -180, 180, 645, 310)
            L(X - 3, y, X + 300, y, col["rahmen"])
            T(X - 35, y - 7, ival(45 * i) + " \u00b0")
        y0 = y_map(0, -180, 180, 645, 310)
        L(X - 8, y0, X + 310, y0, col["text"])

    if ds == 0:
        T(320, 316, "Betrag der gewählten Spektraldichtefunktion")
        T(710, 316, "Winkel der gewählten Spektraldichtefunktion")
        kurve(arr["betrag"], bmin, bmax, 310)
        lin_achse(310, bmin, bmax)
        kurve(arr["winkel"], -180, 180, 700)
        winkel_achse(700)
    elif ds == 1:
        T(260, 316, "Auf des Maximum bezogener Betrag der gewählten Spektraldichte-Funktion")
        T(710, 316, "Winkel der gewählten Spektraldichte-Funktion")
        kurve(arr["betrag_db"], -60, 0, 310)
        for Ld in range(-50, 1, 10):
            y = y_map(Ld, -60, 0, 645, 310)
            L(307, y, 610, y, col["rahmen"])
            T(260, y - 7, F51(Ld) + " dB")
        T(495, 335, "Maximum = " + N(bmax))
        L(302, 645, 620, 645, col["text"])
        L(305, 335, 315, 335, col["text"])
        T(260, 328, F51(0) + " dB")
        L(305, 645, 315, 645, col["text"])
        T(260, 638, F51(-60) + " dB")
        kurve(arr["winkel"], -180, 180, 700)
        winkel_achse(700)
    else:
        T(320, 316, "Realteil der gewählten Spektraldichte-Funktion")
        T(710, 316, "Imaginärteil der gewählten Spektraldichte-Funktion")
        kurve(arr["realteil"], rmin, rmax, 310)
        lin_achse(310, rmin, rmax)
        kurve(arr["imagteil"], imin, imax, 700)
        lin_achse(700, imin, imax)
        T(635, y_map(0, imin, imax, 645, 310) - 7, N(0))

    # compare texts, thin lines and rectangles in drawing order
    got = []
    for o in thin:
        if o[0] == "T":
            got.append(("T", o[1], o[2], o[8]))
        elif o[0] == "R":
            got.append(("R", o[1], o[2], o[3], o[4], o[6]))
        else:
            got.append(("L", o[1], o[2], o[3], o[4], o[6]))
    if leer:  # the program's own choice for the axes of an empty value range
        got = [g for g in got if not (g[0] == "L" and (g[1] in (380, 921) or g[2] in (195, 55))) and
               not (g[0] == "T" and g[3] == "t")]
    for o in thin:
        if o[0] == "T" and o[7] != col["text"]:
            rep.err(label, "text %r in colour %06x" % (o[8], o[7]))
            break
    rep.checked["texts"] += sum(1 for e in exp if e[0] == "T")
    rep.checked["lines"] += sum(1 for e in exp if e[0] != "T")
    if got != exp:
        for i in range(max(len(got), len(exp))):
            a = got[i] if i < len(got) else None
            b = exp[i] if i < len(exp) else None
            if a != b:
                rep.err(label, "drawing operation %d: drawn %r\n    rules give %r" % (i, a, b))
                break

    # spectrum curves: each a move and 100 (wmax - wmin) + 1 lines
    per = 100 * (wmax - wmin) + 2
    if len(spektrum_ops) != 2 * per:
        rep.err(label, "spectrum curves have %d operations, rules give %d" % (len(spektrum_ops), 2 * per))
        return
    for c, (X, pts, ystart) in enumerate(curves):
        seq = spektrum_ops[c * per:(c + 1) * per]
        gotp = [(o[3], o[4]) for o in seq[1:]]
        if seq[0][0] != "M" or (seq[0][1], seq[0][2]) != (X, ystart) or gotp != pts:
            diffs = [(100 * wmin + k, g, p) for k, (g, p) in enumerate(zip(gotp, pts)) if g != p]
            rep.err(label, "spectrum curve at X = %d: start %s, rules %s; %d points differ, first (n, drawn, rules) %s"
                    % (X, (seq[0][1], seq[0][2]), (X, ystart), len(diffs), diffs[:3]))
        if any(o[6] != col["u"][zf] for o in seq):
            rep.err(label, "spectrum curve at X = %d not in the colour of the function" % X)
        rep.checked["spectrum points"] += len(pts)


def ext_hi(q):
    return mpf(q.numerator) / q.denominator if isinstance(q, Fraction) else mpf(q)


def fourier(p, w):
    """The density of one pulse at w by numerical integration over its extent, and a scale for the
    tolerance. A differentiated rectangle (two impulses) is j w times the rectangle's integral."""
    U, T, dT = ext_hi(p["U"]), ext_hi(p["T"]), ext_hi(p["dT"])
    form, abg = p["form"], p["abg"]
    a, b = dT - T / 2, dT + T / 2

    def u(t):
        s = t - dT
        if form == 0:
            return U
        if form == 1:
            if not abg:
                return U * (1 - 2 * abs(s) / T)
            return 2 * U / T if s < 0 else -2 * U / T
        if not abg:
            return U / 2 * (1 + mpmath.cos(2 * mp.pi * s / T))
        return -(mp.pi * U / T) * mpmath.sin(2 * mp.pi * s / T)

    periods = abs(w) * T / (2 * mp.pi)
    pieces = max(2, int(periods * 2) + 2)
    pts = [a + (b - a) * i / pieces for i in range(pieces + 1)]
    if form == 1:
        pts = sorted(set(pts + [dT]))
    val = mpmath.quad(lambda t: u(t) * mpmath.expj(-w * t), pts)
    if form == 0 and abg:
        val = mpc(0, 1) * w * val
    scale = abs(U) * max(T, 1) * (2 + abs(w) * T)  # bounds |F| and |G| of every shape
    return val, scale


def main():
    global PI, ZWEI_PI
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    tool = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 300
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 20261216
    mp.prec = 64
    PI = +mp.pi
    ZWEI_PI = 2 * PI
    r = random.Random(seed)
    states = [random_state(r) for _ in range(count)]
    inp = "".join(state_line(s) + "\n" for s in states)
    res = subprocess.run([tool], input=inp, capture_output=True, text=True)
    if res.returncode != 0:
        print("the recording tool failed:", res.stderr)
        return 1
    rep = Report()
    for line in res.stdout.splitlines():
        rec = json.loads(line)
        with mp.workprec(64):
            try:
                check(rec, rep, r)
            except Exception as e:  # a fault in the checker shows as a deviation with its state
                import traceback
                rep.err(rec["eingabe"], "checker failed: %s\n%s" % (e, traceback.format_exc()))
    print("%d states; checked %s; undecided time points %d" % (count, rep.checked, rep.undecided))
    for e in rep.errors:
        print("DEVIATION " + e)
    print("%d deviations" % len(rep.errors))
    return 1 if rep.errors else 0


if __name__ == "__main__":
    sys.exit(main())
