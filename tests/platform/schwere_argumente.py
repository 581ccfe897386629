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
