#!/usr/bin/env python3
# Writes core/platform/funktionstafeln.h: the constants of the correctly rounded sine, cosine, atan2 and
# common logarithm, to 256 bits, from mpmath at a far higher precision (run by hand after a change).
# Usage: scripts/funktionstafeln.py > core/platform/funktionstafeln.h
import mpmath
from mpmath import mp, mpf

WORTE = 4          # 64-bit words per constant
mp.prec = 17800    # enough for the 2/π bits of the largest argument


def fest(x):
    """x in [0, 4) as WORTE words with the binary point two bits below the top (truncated)."""
    assert 0 <= x < 4
    n = int(mpmath.floor(x * mpf(2) ** (64 * WORTE - 2)))
    return [(n >> (64 * (WORTE - 1 - j))) & (2**64 - 1) for j in range(WORTE)]


def zeile(ws):
    return "{" + ", ".join("0x%016xULL" % w for w in ws) + "}"


aus = []
aus.append("#pragma once")
aus.append("// Written by scripts/funktionstafeln.py (mpmath); do not edit. Each constant as four 64-bit words,")
aus.append("// most significant first, the binary point two bits below the top (values in [0, 4)), cut.")
aus.append("#include <cstdint>")
aus.append("")
aus.append("namespace funktionstafeln {")
aus.append("using Vier = std::uint64_t[4];")

# 2/π: bits 64j+1 ... 64j+64 after the point.
zdp = 2 / mp.pi
anz = 280
n = int(mpmath.floor(zdp * mpf(2) ** (64 * anz)))
woerter = [(n >> (64 * (anz - 1 - j))) & (2**64 - 1) for j in range(anz)]
aus.append("// The binary digits of 2/π: word j holds the bits 64j + 1 ... 64j + 64 after the point.")
aus.append("inline constexpr std::uint64_t ZWEI_DURCH_PI[%d] = {" % anz)
for j in range(0, anz, 4):
    aus.append("    " + " ".join("0x%016xULL," % w for w in woerter[j:j + 4]))
aus.append("};")

mp.prec = 600
aus.append("inline constexpr Vier PI_HALBE = %s;" % zeile(fest(mp.pi / 2)))
aus.append("inline constexpr Vier PI = %s;" % zeile(fest(mp.pi)))
KNOTEN = 53
aus.append("// sin(i/64) and cos(i/64), i = 0 ... %d." % (KNOTEN - 1))
aus.append("inline constexpr Vier SINUS[%d] = {" % KNOTEN)
for i in range(KNOTEN):
    aus.append("    %s," % zeile(fest(mpmath.sin(mpf(i) / 64))))
aus.append("};")
aus.append("inline constexpr Vier KOSINUS[%d] = {" % KNOTEN)
for i in range(KNOTEN):
    aus.append("    %s," % zeile(fest(mpmath.cos(mpf(i) / 64))))
aus.append("};")
FAK = 44
aus.append("// 1/n!, n = 0 ... %d, and 1/n, n = 1 ... %d (entry 0 unused)." % (FAK - 1, FAK - 1))
aus.append("inline constexpr Vier KEHR_FAKULTAET[%d] = {" % FAK)
for k in range(FAK):
    aus.append("    %s," % zeile(fest(1 / mpmath.factorial(k))))
aus.append("};")
aus.append("inline constexpr Vier KEHRWERT[%d] = {" % FAK)
for k in range(FAK):
    aus.append("    %s," % zeile(fest(mpf(1) / k if k else mpf(0))))
aus.append("};")

# The logarithm: m in [√½, √2) next to 1 + i/128, R_i = floor(2^63 · 128 / (128 + i)) (R_i / 2^63 ≈ 1 / (1 + i/128)),
# and -ln(R_i / 2^63) with its sign.
LO, HI = -38, 54
aus.append("// The logarithm's nodes i = %d ... %d: R = floor(2^63 · 128 / (128 + i)) and |ln(R / 2^63)|," % (LO, HI))
aus.append("// whose sign is that of i.")
aus.append("inline constexpr int LOG_ERSTER = %d;" % LO)
aus.append("inline constexpr std::uint64_t LOG_R[%d] = {" % (HI - LO + 1))
rs = []
for i in range(LO, HI + 1):
    r = (2**63 * 128) // (128 + i)
    assert r < 2**64
    rs.append(r)
for j in range(0, len(rs), 4):
    aus.append("    " + " ".join("0x%016xULL," % w for w in rs[j:j + 4]))
aus.append("};")
aus.append("inline constexpr Vier LOG_LN[%d] = {" % (HI - LO + 1))
for i, r in zip(range(LO, HI + 1), rs):
    v = -mpmath.log(mpf(r) / mpf(2) ** 63)
    assert (v > 0) == (i > 0) or i == 0
    aus.append("    %s," % zeile(fest(abs(v))))
aus.append("};")
aus.append("// The same nodes' |log10(R / 2^63)| (the desktop's first try adds them without a product).")
aus.append("inline constexpr Vier LOG10_R[%d] = {" % (HI - LO + 1))
for i, r in zip(range(LO, HI + 1), rs):
    aus.append("    %s," % zeile(fest(abs(mpmath.log10(mpf(r) / mpf(2) ** 63)))))
aus.append("};")
aus.append("inline constexpr Vier LOG10_E = %s;  // 1 / ln 10" % zeile(fest(1 / mpmath.log(10))))
aus.append("inline constexpr Vier LOG10_2 = %s;" % zeile(fest(mpmath.log10(2))))
# atan(j/128) for the desktop's first try of atan2.
ARKUS = 129
aus.append("// atan(j/128), j = 0 ... %d." % (ARKUS - 1))
aus.append("inline constexpr Vier ARKUS[%d] = {" % ARKUS)
for j in range(ARKUS):
    aus.append("    %s," % zeile(fest(mpmath.atan(mpf(j) / 128))))
aus.append("};")
aus.append("}  // namespace funktionstafeln")
print("\n".join(aus))
