#!/usr/bin/env python3
# Writes schwere_argumente.inc: the hard arguments of the correctly rounded functions (mpmath, run by
# hand): the extended numbers nearest to k·π/2 and their neighbours, for every exponent the significand
# that comes closest to a multiple of π/2 (from the continued fraction of 2^e · 2/π mod 1), the edges
# of the kernels' tables and of the reduction, tiny, subnormal and huge arguments, atan2 in every
# quadrant with extreme ratios, log10 next to 1 and at the powers of ten.
# Usage: tests/platform/schwere_argumente.py > tests/platform/schwere_argumente.inc
import mpmath
from mpmath import mp, mpf

mp.prec = 17000
PI2 = mp.pi / 2
ZDP = 2 / mp.pi
SIN, COS, ATAN2, LOG10 = 0, 1, 2, 3
faelle = []


def ext(x):
    """x rounded to the extended format (nearest-even): (m, se), normal range only."""
    if x == 0:
        return (0, 0)
    neg = x < 0
    x = abs(x)
    e = int(mpmath.floor(mpmath.log(x, 2)))
    m = x / mpf(2) ** (e - 63)
    while m >= 2**64:
        e += 1
        m /= 2
    while m < 2**63:
        e -= 1
        m *= 2
    f = int(mpmath.floor(m))
    rest = m - f
    if rest > 0.5 or (rest == 0.5 and f & 1):
        f += 1
    if f == 2**64:
        f = 2**63
        e += 1
    return (f, (e + 16383) | (0x8000 if neg else 0))


def nachbar(b, k):
    m, se = b
    m += k
    if m >= 2**64:
        m = 2**63
        se += 1
    if m < 2**63:
        m = 2**64 - 1
        se -= 1
    return (m, se)


def dazu(f, a, b=(0, 0)):
    faelle.append((f, a, b))


def beide_winkel(a):
    dazu(SIN, a)
    dazu(COS, a)
    m, se = a
    dazu(SIN, (m, se | 0x8000))


EINS = (2**63, 16383)
# k·π/2 and neighbours
ks = list(range(1, 400)) + [10**j * d for j in range(3, 19) for d in (1, 3, 7)] + [2**j + 1 for j in range(10, 62, 3)]
for k in ks:
    a = ext(k * PI2)
    for d in (-1, 0, 1):
        beide_winkel(nachbar(a, d))
# the closest significands per exponent: q in [2^63, 2^64) with q · θ nearest an integer, θ = 2^(e-63)·2/π mod 1
for e in list(range(0, 80)) + list(range(80, 16384, 97)) + [16383]:
    theta = mpmath.frac(ZDP * mpf(2) ** (e - 63))
    # continued fraction convergents of θ
    p0, q0, p1, q1 = 0, 1, 1, 0
    x = theta
    beste = None
    for _ in range(200):
        if x == 0:
            break
        a = int(mpmath.floor(x))
        p0, q0, p1, q1 = p1, q1, a * p1 + p0, a * q1 + q0
        if q1 >= 2**64:
            break
        if q1 >= 2**63:
            beste = q1
        x = 1 / (x - a)
    kandidaten = []
    if beste:
        kandidaten.append(beste)
    # the largest multiple of the last convergent below 2^64, and 2^63 + a convergent
    if q1 and q1 < 2**64 and q0:
        m = (2**64 - 1) // q0 * q0
        if m >= 2**63:
            kandidaten.append(m)
    for q in kandidaten:
        beide_winkel((q, e + 16383))
# edges: the reduction's switch at 0.75, π/4, the table's nodes i/64 ± 1/128, tiny and huge
for x in [mpf(3) / 4, mp.pi / 4] + [mpf(2 * i + 1) / 128 for i in range(0, 52)]:
    a = ext(x)
    for d in (-1, 0, 1):
        beide_winkel(nachbar(a, d))
for b in [(2**63, 16383 - 32), nachbar((2**63, 16383 - 32), -1), (2**63, 16383 - 31), (1, 0), (2**63, 1),
          (2**64 - 1, 0x7ffe), (2**63, 0x7ffe), (0xc90fdaa22168c235, 16383 + 16000), (2**63 + 12345, 16383 - 20)]:
    beide_winkel(b)
# atan2: every sign, extreme ratios, ratios at the nodes tan(i/64 ± 1/128), the diagonal
betraege = [EINS, (2**63, 16383 - 16000), (2**64 - 1, 0x7ffe), (1, 0), (0xb504f333f9de6484, 16383 + 40), (2**63 + 1, 16383 - 8)]
for ya in betraege:
    for xa in betraege:
        for sy in (0, 0x8000):
            for sx in (0, 0x8000):
                dazu(ATAN2, (ya[0], ya[1] | sy), (xa[0], xa[1] | sx))
for i in range(0, 52):
    t = mpmath.tan(mpf(2 * i + 1) / 128)
    y = ext(t * 7)
    for d in (-1, 0, 1):
        for sx in (0, 0x8000):
            dazu(ATAN2, nachbar(y, d), (0xe << 60, (16383 + 1) | sx))
            dazu(ATAN2, (0xe << 60, 16383 + 1), (nachbar(y, d)[0], nachbar(y, d)[1] | sx))
for d in (-2, -1, 0, 1, 2):
    dazu(ATAN2, nachbar(EINS, d), EINS)
    dazu(ATAN2, nachbar(EINS, d), (2**63, 0x8000 | 16383))
# subnormal and underflowing angles
for ex in (8440, 8443, 8444, 8445, 8446, 8450):
    for sx in (0, 0x8000):
        dazu(ATAN2, (2**63 + 3, 16383 - 8000), (2**63, (16383 + ex) | sx))
        dazu(ATAN2, (2**64 - 5, 16383 - 8000), (2**63 + 7, (16383 + ex) | sx))
# the desktop's first try of sine and cosine: its reduction's switch of the sum at 2^10 and the multiples
# of π/2 there
for d in (-1, 0, 1):
    beide_winkel(nachbar((2**63, 16383 + 10), d))
for k in range(648, 656):
    a = ext(k * PI2)
    for d in (-1, 0, 1):
        beide_winkel(nachbar(a, d))
# the desktop's first try of atan2: the ends of its nodes j/128 (taken at q (1 - 2^-40)), the ends of its
# range (2^-8000, 2^8000), and arguments where its rounding test does not decide (found by searching)
for i in range(0, 128):
    t = mpf(2 * i + 1) / 256 / (1 - mpf(2) ** -40)
    y = ext(t * mpf(7) / 2)
    for d in (-1, 0, 1):
        for sx in (0, 0x8000):
            dazu(ATAN2, nachbar(y, d), (0xe << 60, (16383 + 1) | sx))
            dazu(ATAN2, (0xe << 60, 16383 + 1), (nachbar(y, d)[0], nachbar(y, d)[1] | sx))
for r in [(2**63, 16383 + 8000), (2**63, 16383 - 8000)]:
    for d in (-1, 0, 1):
        for andere in [EINS, (0xc90fdaa22168c235, 16383 + 7990), (0xc90fdaa22168c235, 16383 - 7990)]:
            dazu(ATAN2, nachbar(r, d), andere)
            dazu(ATAN2, andere, (nachbar(r, d)[0], nachbar(r, d)[1] | 0x8000))
for a, b in [((0x8a562206c5e0f275, 0x3ff8), (0xa9befd527d54c50d, 0x3fed)), ((0x931bedbc459758dd, 0x3fff), (0x945fa250b4209993, 0x3ff8)), ((0xc29427a5a75da75b, 0x400d), (0xf093c80d1b02d223, 0x3fed)), ((0xe255472f7499cdd3, 0x3ff1), (0xd3cabeb4038176b7, 0x3fee)), ((0xeefe91af6c9dc2bf, 0x3ffd), (0x97778934e9f8c30f, 0x4003)), ((0x9087bd60e7be2a96, 0x3ff5), (0xe9e2727cf34aead1, 0x3ffa)), ((0xa3166c5b17962947, 0x3ffb), (0xe7d2bb276e884a69, 0x4007)), ((0xb51dce45c48cf7ec, 0x400b), (0xedf01d598ccc5097, 0x3ff8)), ((0x8576074ec28e93db, 0x4006), (0xdc5a677b09c920b0, 0x3ffd)), ((0xc0ddb2a7fb091347, 0x3ff1), (0xf2b53c5658492d1c, 0x3ff4)), ((0x909fbbc48eb82714, 0x3ff0), (0x82d54495ce0616d1, 0x4009)), ((0x8290e45ce7bc4cb3, 0x3ffb), (0x9c35bcf75567596f, 0x400e))]:
    for sy in (0, 0x8000):
        for sx in (0, 0x8000):
            dazu(ATAN2, (a[0], a[1] | sy), (b[0], b[1] | sx))
# log10: the powers of two (u = 0 in the first try) and arguments where its rounding test does not decide
for k in (1, -1, 3, -40, 64, -16382, 16383):
    dazu(LOG10, (2**63, 16383 + k))
for a in [(0xf6044aa1ec1e5f02, 0x3ff8), (0xbaca1d4e50fea923, 0x4000), (0x960fbf1020fdcb0e, 0x4004), (0xd55a4dd52ab65040, 0x4012), (0xeeefd1bc2750ebe2, 0x3ff3), (0xcccecd2f06963cf6, 0x3ffb), (0xbbe318953c320629, 0x3feb), (0xc41b400c98efbd81, 0x4010), (0xa5e7a2bdcc3438aa, 0x3ff1), (0xeddb864b6266b995, 0x3ff4), (0xc323ed549d7478f5, 0x4010), (0x9338a74915b5bcc7, 0x4004)]:
    dazu(LOG10, a)
# log10: next to 1, the powers of ten and their neighbours, the edge at √2, tiny and huge
for d in list(range(1, 40)) + [2**k for k in range(6, 63, 4)]:
    dazu(LOG10, nachbar(EINS, d))
    dazu(LOG10, nachbar(EINS, -d))
for k in range(-30, 40):
    a = ext(mpf(10) ** k)
    for d in (-2, -1, 0, 1, 2):
        dazu(LOG10, nachbar(a, d))
for x in [mpmath.sqrt(2), mpmath.sqrt(mpf(1) / 2)] + [1 + mpf(2 * i + 1) / 256 for i in range(-20, 27)]:
    a = ext(x)
    for d in (-1, 0, 1):
        dazu(LOG10, nachbar(a, d))
for b in [(1, 0), (2**62, 0), (2**63, 1), (2**64 - 1, 0x7ffe), (2**63, 16383 + 1000), (2**63 + 1, 16383 - 1000)]:
    dazu(LOG10, b)

print("// Written by schwere_argumente.py; do not edit. {function (0 sin, 1 cos, 2 atan2, 3 log10), a, b}.")
for f, a, b in faelle:
    print("{%d,{0x%x,0x%x},{0x%x,0x%x}}," % (f, a[0], a[1], b[0], b[1]))
