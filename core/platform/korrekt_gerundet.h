#pragma once
// The exact parts of the correctly rounded sine, cosine, atan2 and common logarithm: each function is
// evaluated in fixed point on K words together with a bound of its relative error, and rounded to the
// extended format only when the bound decides the rounding (the exact value then lies on the same side
// of every midpoint as the approximation). K = 2 (128 bits, error below 2^-100) decides all but about
// one argument in 2^34; the rest go to K = 4 (256 bits, error below 2^-230). The same integer
// operations run in every build, so the bits are the same everywhere, and they are the exact value
// rounded once to nearest-even.
//
// The error bounds, per function (u = 2^(2 - 64K), the last bit of a Fest<K>; every operation truncates
// and errs by less than u; the tables are cut to 256 bits, below u):
// - Reduction: x · 2/π from a window of 64W bits of 2/π; the bits left out add less than 2^(66 - 64W) to
//   the fraction f of the quadrant, so f is within 2^(67 + z - 64W) relative when it has z leading zeros.
//   The fast step (W = 4) takes it only for z <= 79 (2^-110), the second (W = 8) for z <= 205 (2^-240);
//   an extended number lies no closer than about 2^-90 to a multiple of π/2. r = f · π/2 adds 3u.
// - sin, cos of |r| <= 0.8: r = i/64 + b, |b| <= 1/128, sin b = b · S(b²), cos b = C(b²) by Horner in
//   b² up to b^14 (K = 2; the first term left out below 2^-134) or b^26 (K = 4; below 2^-270); then
//   sin(i/64 ± |b|) and cos(...) from the tables: at most 30u absolute besides r's own relative error,
//   on results >= sin(1/128) > 2^-7 (or with relative error when i = 0): relative below 2^-110 for K = 2.
// - atan2: t = min/max of |y|, |x|; the vector (max, min) turned by -i/64 (i = the nearest node of
//   atan t), u = y'/x' with a reciprocal within 2^-121 (K = 2), atan u = u · A(u²) up to u^19 (|u| <
//   2^-6.9: first term left out below 2^-139 relative); the angles i/64, π/2, π added exactly: below
//   2^-112 relative on results >= 2^-7.5, with relative error for i = 0.
// - log10: m in [√½, √2) times a 64-bit R ≈ 1/(1 + i/128) (exact 128-bit product), ln(1 + u), |u| <
//   2^-7.49, by Horner up to u^19 (K = 2; left out below 2^-134 relative) or u^36 (K = 4); plus
//   ln(1/R) from the table, times log10 e, plus e · log10 2 (its constant's truncation times |e| <= 2^14):
//   below 2^-108 relative on results >= 2^-9.3 (when e != 0 the result is >= 0.15), relative for i = 0.
#include <array>
#include <cstddef>
#include <cstdint>

#include "extended.h"
#include "festkomma.h"
#include "funktionstafeln.h"

namespace genau {
using namespace festkomma;

template <int K> struct Schritt;  // the relative precision each step guarantees, in bits
template <> struct Schritt<2> {
    static constexpr int GENAU = 100, FENSTER = 4, NULLEN = 79, SIN_GRAD = 6, ATAN_GRAD = 9, LOG_GRAD = 18;
    static constexpr bool LETZTER = false;
};
template <> struct Schritt<4> {
    static constexpr int GENAU = 230, FENSTER = 8, NULLEN = 205, SIN_GRAD = 12, ATAN_GRAD = 18, LOG_GRAD = 35;
    static constexpr bool LETZTER = true;
};

// The value m · 2^e, relative error below 2^-genau, rounded to nearest-even into x (with the sign), if
// the bound decides the rounding; subnormal results are rounded at their own last place. The last step
// (erzwingen) rounds its approximation whatever the bound says.
template <int K> inline bool runden(Fest<K> m, int e, bool neg, int genau, Extended& x, bool erzwingen = false) {
    const int z = fuehrende_nullen(m);
    if (z == 64 * K) return false;
    m = links(m, z);
    int biased = e - z + 64 * K - 1 + 16383;
    int fehler = 64 * K - genau;  // the error in last bits of m, as a power of two
    const std::uint32_t vorzeichen = neg ? 0x8000u : 0u;
    if (biased < 1) {
        const int s = 1 - biased;
        biased = 0;
        if (s >= 64) {
            // at most 2^-16445, the smallest subnormal: below half of it ±0, else the smallest (a value
            // that close to 2^-16446 is left to the last step)
            if (s == 64 && m.w[0] == 1ULL << 63 && !erzwingen) return false;
            x = ext::aus_bits(s == 64 ? 1 : 0, vorzeichen);
            return true;
        }
        m = rechts(m, s);
        fehler = fehler - s < 1 ? 1 : fehler - s + 1;
    }
    // The tail below the first word against the midpoint: decided when they differ by at least twice
    // the error, that is when the difference has a bit at or above bit fehler + 1 (bit 0 the last).
    Fest<K> tail = m;
    tail.w[0] = 0;
    Fest<K> halb{};
    halb.w[1] = 1ULL << 63;
    bool unter = false;
    const Fest<K> d = abstand(tail, halb, unter);
    const int grenze = fehler + 1;
    bool entschieden = false;
    for (int i = 1; i < K && !entschieden; ++i) {
        const int unten = 64 * (K - 1 - i);  // the bit index of word i's lowest bit
        if (unten + 63 < grenze) continue;
        entschieden = (grenze <= unten ? d.w[i] : d.w[i] >> (grenze - unten)) != 0;
    }
    if (!entschieden && !erzwingen) return false;
    std::uint64_t r = m.w[0];
    const bool auf = !unter ? !ist_null(d) || (r & 1) : false;  // above the midpoint, or on it and odd
    if (auf) {
        if (++r == 0) {
            r = 1ULL << 63;
            ++biased;
        } else if (biased == 0 && (r >> 63)) {
            biased = 1;  // a subnormal rounded up to the smallest normal
        }
    }
    if (biased >= 0x7fff) return false;  // no function here comes near
    x = ext::aus_bits(r, static_cast<std::uint32_t>(biased) | vorzeichen);
    return true;
}

// A positive number as mantissa m in [1, 2) and exponent: the value m · 2^e.
template <int K> struct Gleit {
    Fest<K> m;
    int e;
};
template <int K> inline Gleit<K> normiert(const Fest<K>& f, int e) {
    const int z = fuehrende_nullen(f);  // 1 for [1, 2)
    return {z >= 1 ? links(f, z - 1) : rechts(f, 1), e - (z - 1)};
}
// The 64-bit significand s (top bit set) as a Fest value s / 2^63 in [1, 2).
template <int K> constexpr Fest<K> aus_signifikand(std::uint64_t s) {
    Fest<K> f{};
    f.w[0] = s >> 1;
    f.w[1] = s << 63;
    return f;
}

// The significand with its top bit set and the exponent of a finite nonzero x: |x| = s · 2^(e - 63).
inline void zerlegen(Extended x, std::uint64_t& s, int& e) {
    const ext::Bits b = ext::bits(x);
    s = b.m;
    e = static_cast<int>(b.se & 0x7fff) - 16383;
    if ((b.se & 0x7fff) == 0) {  // subnormal
        const int z = __builtin_clzll(s);
        s <<= z;
        e = -16382 - z;
    }
}

// The coefficients' tables as doubles, for the tails of the fast step.
template <int L> constexpr std::array<double, L> als_doubles(const funktionstafeln::Vier (&t)[L]) {
    std::array<double, L> d{};
    for (int i = 0; i < L; ++i) d[i] = static_cast<double>(t[i][0]) * 0x1p-62 + static_cast<double>(t[i][1]) * 0x1p-126;
    return d;
}
inline constexpr auto KEHR_FAKULTAET_D = als_doubles(funktionstafeln::KEHR_FAKULTAET);
inline constexpr auto KEHRWERT_D = als_doubles(funktionstafeln::KEHRWERT);

// Σ_{k=0..T} (-1)^k c_k x^k (wechselnd) or Σ c_k x^k, c_k = tafel[erster + schritt k], for small x > 0, by
// Horner; alternating, every partial value stays positive (c_k > x c_(k+1) ...). In the fast step the
// levels from L on are taken in double: their error (below 2^-52 of them), times x^L, stays below
// 2^-120 for the L chosen by each function.
template <int K, int ERSTER, int SCHRITT, int T, int L, std::size_t N>
inline Fest<K> horner(const Fest<K>& x, const funktionstafeln::Vier (&tafel)[N], const std::array<double, N>& tafel_d, bool wechselnd) {
    auto c = [&](int k) { return aus_tafel<K>(tafel[ERSTER + SCHRITT * k]); };
    int k = T;
    Fest<K> t;
    if constexpr (K == 2 && L >= 1 && L <= T) {
        const double xd = als_double(x);
        double q = tafel_d[ERSTER + SCHRITT * T];
        if (wechselnd)
            for (k = T - 1; k >= L; --k) q = tafel_d[ERSTER + SCHRITT * k] - xd * q;
        else
            for (k = T - 1; k >= L; --k) q = tafel_d[ERSTER + SCHRITT * k] + xd * q;
        const Fest<K> xq = aus_double<K>(xd * q);
        t = wechselnd ? minus(c(L - 1), xq) : plus(c(L - 1), xq);
        k = L - 1;
    } else {
        t = c(T);
    }
    if (wechselnd)
        for (--k; k >= 0; --k) t = minus(c(k), mal(x, t));
    else
        for (--k; k >= 0; --k) t = plus(c(k), mal(x, t));
    return t;
}

// ---- sine and cosine ----

struct Quadrant {
    unsigned n;  // the quadrant number mod 4 (of |x|)
    bool r_neg;  // the remainder is negative
};

// |x| = n · π/2 + r, |r| <= π/4 (a little beyond near the ends), with r as mantissa and exponent; false
// where the fraction has too many leading zeros for this step's bound.
template <int K> inline bool reduzieren(std::uint64_t s, int k, Gleit<K>& r, Quadrant& q) {
    constexpr int W = Schritt<K>::FENSTER;
    if (k < -1 || (k == -1 && s < 0xc000000000000000ULL)) {  // |x| < 0.75: r = x
        r = {aus_signifikand<K>(s), k};
        q = {0, false};
        return true;
    }
    const int i0 = k - 64 < 1 ? 1 : k - 64;  // the first bit of 2/π that counts (bits from 1)
    auto holen = [](int i) -> std::uint64_t {  // the 64 bits i ... i + 63
        const int w = (i - 1) / 64, b = (i - 1) % 64;
        const std::uint64_t a = funktionstafeln::ZWEI_DURCH_PI[w];
        return b == 0 ? a : (a << b) | (funktionstafeln::ZWEI_DURCH_PI[w + 1] >> (64 - b));
    };
    // P = s · window, W + 1 words, most significant first.
    std::uint64_t p[W + 1] = {};
    for (int j = W - 1; j >= 0; --j) {
        const Doppel t = produkt(s, holen(i0 + 64 * j));
        std::uint64_t u = p[j + 1] + t.lo;
        std::uint64_t c = u < t.lo;
        p[j + 1] = u;
        p[j] = t.hi + c;  // p[j] is still zero
    }
    // The binary point lies sp bits above the bottom of P (64 W - 2 ... 64 W + 64): the quadrant is the
    // two bits above it; shifted left by the rest, the fraction fills P from the top.
    constexpr int BITS = 64 * (W + 1);
    const int sp = i0 + 64 * W + 62 - k;
    const int l = BITS - sp;  // 0 ... 66
    auto hoch = [&](int i) -> std::uint64_t { return i > W ? 0 : p[i]; };  // the bits of P from bit sp on, 64 at a time
    const int ws = l / 64, bs = l % 64;
    unsigned n;
    {
        // bits sp, sp + 1: at l - 1 and l - 2 from the top... the two bits just above the point
        const std::uint64_t oben = l >= 64 ? (bs == 0 ? p[ws - 1] : (p[ws - 1] << bs) | (p[ws] >> (64 - bs))) : (bs == 0 ? 0 : p[0] >> (64 - bs));
        n = static_cast<unsigned>(oben & 3u);
    }
    for (int i = 0; i <= W; ++i) {
        const std::uint64_t a = hoch(i + ws), b = hoch(i + ws + 1);
        p[i] = bs == 0 ? a : (a << bs) | (b >> (64 - bs));
    }
    const bool minus = p[0] >> 63;
    if (minus) {  // 1 - fraction: the remainder towards the next quadrant
        ++n;
        std::uint64_t borg = 0;
        for (int i = W; i >= 0; --i) {
            const std::uint64_t v = 0 - p[i] - borg;
            borg = (p[i] != 0 || borg) ? 1 : 0;
            p[i] = v;
        }
    }
    int erstes = 0;
    while (erstes <= W && p[erstes] == 0) ++erstes;
    if (erstes > W) return false;
    const int nullen = 64 * erstes + __builtin_clzll(p[erstes]);  // leading zeros of the fraction
    if (nullen > Schritt<K>::NULLEN && !Schritt<K>::LETZTER) return false;
    // K words from the leading one on, shifted to bit 62: the fraction is f · 2^(-1 - nullen), f in [1, 2)
    const int wn = nullen / 64, bn = nullen % 64;
    Fest<K> f{};
    for (int i = 0; i < K; ++i) {
        const std::uint64_t a = hoch(i + wn), b = hoch(i + wn + 1);
        f.w[i] = bn == 0 ? a : (a << bn) | (b >> (64 - bn));
    }
    f = rechts(f, 1);
    Fest<K> m = mal(f, aus_tafel<K>(funktionstafeln::PI_HALBE));  // in [π/2, π)
    r = normiert(m, -1 - nullen);
    q = {n & 3u, minus};
    return true;
}

// sin r and cos r for 0 < r <= 0.82 (r as mantissa and exponent): the sine as mantissa and exponent,
// the cosine in fixed point.
template <int K> inline void sin_cos_kern(const Gleit<K>& r, Gleit<K>& sin_r, Fest<K>& cos_r) {
    constexpr int T = Schritt<K>::SIN_GRAD;
    const Fest<K> rf = r.e <= 0 ? (-r.e >= 64 * K ? null<K>() : rechts(r.m, -r.e)) : r.m;
    const unsigned i = static_cast<unsigned>((rf.w[0] + (1ULL << 55)) >> 56);  // the nearest i/64
    bool b_neg = false;
    const Fest<K> b = i == 0 ? rf : abstand(rf, bruch<K>(i, 6), b_neg);
    const Fest<K> z = mal(b, b);
    const Fest<K> sp = horner<K, 1, 2, T, 4>(z, funktionstafeln::KEHR_FAKULTAET, KEHR_FAKULTAET_D, true);
    const Fest<K> cp = horner<K, 0, 2, T, 4>(z, funktionstafeln::KEHR_FAKULTAET, KEHR_FAKULTAET_D, true);
    if (i == 0) {
        sin_r = normiert(mal(r.m, sp), r.e);
        cos_r = cp;
        return;
    }
    const Fest<K> sb = mal(b, sp);
    const Fest<K> sa = aus_tafel<K>(funktionstafeln::SINUS[i]), ca = aus_tafel<K>(funktionstafeln::KOSINUS[i]);
    const Fest<K> sa_cb = mal(sa, cp), ca_sb = mal(ca, sb), ca_cb = mal(ca, cp), sa_sb = mal(sa, sb);
    sin_r = normiert(b_neg ? minus(sa_cb, ca_sb) : plus(sa_cb, ca_sb), 0);
    cos_r = b_neg ? plus(ca_cb, sa_sb) : minus(ca_cb, sa_sb);
}

// sin x and cos x (x finite, |x| >= 2^-32), whichever are asked for; false if this step's bound does
// not decide one of them.
template <int K> inline bool sin_cos(Extended x, Extended* s, Extended* c) {
    std::uint64_t sig = 0;
    int k = 0;
    zerlegen(x, sig, k);
    Gleit<K> r{};
    Quadrant q{};
    if (!reduzieren<K>(sig, k, r, q)) return false;
    Gleit<K> sr{};
    Fest<K> cr{};
    sin_cos_kern<K>(r, sr, cr);
    const int g = Schritt<K>::GENAU;
    // sin |x| = ±sin r or ±cos r by the quadrant; sin r takes r's sign
    const bool x_neg = ext::negativ(x);
    if (s) {
        bool ok;
        switch (q.n) {
        case 0: ok = runden(sr.m, sr.e - (64 * K - 2), q.r_neg != x_neg, g, *s, Schritt<K>::LETZTER); break;
        case 1: ok = runden(cr, -(64 * K - 2), x_neg, g, *s, Schritt<K>::LETZTER); break;
        case 2: ok = runden(sr.m, sr.e - (64 * K - 2), !q.r_neg != x_neg, g, *s, Schritt<K>::LETZTER); break;
        default: ok = runden(cr, -(64 * K - 2), !x_neg, g, *s, Schritt<K>::LETZTER); break;
        }
        if (!ok) return false;
    }
    if (c) {
        switch (q.n) {
        case 0: return runden(cr, -(64 * K - 2), false, g, *c, Schritt<K>::LETZTER);
        case 1: return runden(sr.m, sr.e - (64 * K - 2), !q.r_neg, g, *c, Schritt<K>::LETZTER);
        case 2: return runden(cr, -(64 * K - 2), true, g, *c, Schritt<K>::LETZTER);
        default: return runden(sr.m, sr.e - (64 * K - 2), q.r_neg, g, *c, Schritt<K>::LETZTER);
        }
    }
    return true;
}

// ---- atan2 ----

// The node of atan t for t in [0, 1]: a double approximation (its error far below 1/128 only widens |u|
// by as much; the result does not depend on the node).
inline unsigned atan_knoten(double t) {
    const double z = t * t;
    const double a = t * (1 + z * (-0.3333314528 + z * (0.1999355085 + z * (-0.1420889944 + z * (0.1065626393 + z * (-0.0752896400 + z * (0.0429096138 + z * (-0.0161657367 + z * 0.0028662257))))))));
    return static_cast<unsigned>(a * 64 + 0.5);
}

// atan2 of a = |y| and b = |x| (finite, nonzero), the quadrant by the signs.
template <int K> inline bool arkustangens(Extended a, Extended b, bool y_neg, bool x_neg, Extended& w) {
    constexpr int T = Schritt<K>::ATAN_GRAD;
    std::uint64_t sa = 0, sb = 0;
    int ea = 0, eb = 0;
    zerlegen(a, sa, ea);
    zerlegen(b, sb, eb);
    const bool tausch = ea > eb || (ea == eb && sa > sb);  // |y| > |x|: atan2 = π/2 - atan(|x|/|y|)
    if (tausch) std::swap(sa, sb), std::swap(ea, eb);
    const int d = ea - eb;  // <= 0: t = (sa / sb) · 2^d <= 1
    const unsigned i = d < -9 ? 0 : atan_knoten(static_cast<double>(sa) / static_cast<double>(sb) / static_cast<double>(1 << -d));
    const Fest<K> X = aus_signifikand<K>(sb);
    // φ = atan t: with relative error as mantissa and exponent for i = 0, else in fixed point
    Gleit<K> phi_g{};
    Fest<K> phi{};
    bool relativ = false;
    Fest<K> u{};  // |u| in fixed point, or the mantissa of u for i = 0
    int u_e = 0;
    bool u_neg = false;
    if (i == 0) {
        // u = t = (sa / sb) · 2^d
        const Gleit<K> q = normiert(mal(aus_signifikand<K>(sa), kehrwert(X)), d);  // (1/2, 2) → [1, 2)
        u = q.m;
        u_e = q.e;
        relativ = true;
    } else {
        const Fest<K> Y = -d >= 64 * K - 2 ? null<K>() : rechts(aus_signifikand<K>(sa), -d);
        const Fest<K> st = aus_tafel<K>(funktionstafeln::SINUS[i]), ct = aus_tafel<K>(funktionstafeln::KOSINUS[i]);
        // (X, Y) turned by -i/64: X' = X c + Y s, Y' = Y c - X s; X' in [0.69, 2.83]
        const Fest<K> Xs = plus(mal(X, ct), mal(Y, st));
        const Fest<K> Ys = abstand(mal(Y, ct), mal(X, st), u_neg);
        const bool halb = Xs.w[0] >> 63;  // X' >= 2: the reciprocal of X'/2
        const Fest<K> inv = kehrwert(halb ? rechts(Xs, 1) : Xs);
        u = halb ? rechts(mal(Ys, inv), 1) : mal(Ys, inv);
    }
    // A(z) = 1 - z/3 + z²/5 - ... by Horner, every partial value positive (z < 2^-13.8)
    const Fest<K> uf = relativ ? (u_e <= 0 ? (-u_e >= 64 * K - 2 ? null<K>() : rechts(u, -u_e)) : u) : u;
    const Fest<K> z = mal(uf, uf);
    const Fest<K> p = horner<K, 1, 2, T, 5>(z, funktionstafeln::KEHRWERT, KEHRWERT_D, true);
    const int g = Schritt<K>::GENAU;
    if (relativ) {
        phi_g = normiert(mal(u, p), u_e);
        if (!tausch && !x_neg) return runden(phi_g.m, phi_g.e - (64 * K - 2), y_neg, g, w, Schritt<K>::LETZTER);
        phi = -phi_g.e >= 64 * K - 2 ? null<K>() : rechts(phi_g.m, -phi_g.e);
    } else {
        const Fest<K> au = mal(uf, p);
        phi = u_neg ? minus(bruch<K>(i, 6), au) : plus(bruch<K>(i, 6), au);
    }
    const Fest<K> ph = aus_tafel<K>(funktionstafeln::PI_HALBE), pi = aus_tafel<K>(funktionstafeln::PI);
    Fest<K> v;
    if (!tausch) v = x_neg ? minus(pi, phi) : phi;
    else v = x_neg ? plus(ph, phi) : minus(ph, phi);
    return runden(v, -(64 * K - 2), y_neg, g, w, Schritt<K>::LETZTER);
}

// ---- the common logarithm ----

// log10 x for finite x > 0 that is no power of ten.
template <int K> inline bool zehnerlog(Extended x, Extended& w) {
    constexpr int T = Schritt<K>::LOG_GRAD;
    std::uint64_t s = 0;
    int e = 0;
    zerlegen(x, s, e);  // x = (s / 2^63) · 2^e
    const bool halbiert = s > 0xb504f333f9de6484ULL;  // s / 2^63 >= √2: m = s / 2^64, e + 1
    if (halbiert) ++e;
    int i;
    if (!halbiert) i = static_cast<int>((s - (1ULL << 63) + (1ULL << 55)) >> 56);
    else i = -static_cast<int>(((0 - s) + (1ULL << 56)) >> 57);
    const std::uint64_t R = funktionstafeln::LOG_R[i - funktionstafeln::LOG_ERSTER];
    // v = m · R / 2^63 = s · R / 2^126 (or / 2^127): the exact product in words 0 and 1
    const Doppel pr = produkt(s, R);
    Fest<K> v{};
    v.w[0] = pr.hi;
    v.w[1] = pr.lo;
    if (halbiert) v = rechts(v, 1);  // for i = 0 (R = 2^63) the lowest bit is zero
    bool u_neg = false;
    const Fest<K> u = abstand(v, eins<K>(), u_neg);
    // ln(1 + u) = u · H: H = 1 - u/2 + u²/3 - ... (u > 0) or 1 + u/2 + u²/3 + ... (u = -|u|)
    const Fest<K> h = horner<K, 1, 1, T, 9>(u, funktionstafeln::KEHRWERT, KEHRWERT_D, !u_neg);
    const int g = Schritt<K>::GENAU;
    const Fest<K> log10e = aus_tafel<K>(funktionstafeln::LOG10_E);
    if (i == 0 && e == 0) {
        if (ist_null(u)) return false;  // x = 1 is handled before
        const Gleit<K> un = normiert(u, 0);
        const Gleit<K> l = normiert(mal(mal(un.m, h), log10e), un.e);
        return runden(l.m, l.e - (64 * K - 2), u_neg, g, w, Schritt<K>::LETZTER);
    }
    // ln m = ±ln(1/R) + ln(1 + u), times log10 e
    const Fest<K> lu = mal(u, h);
    const Fest<K> lr = aus_tafel<K>(funktionstafeln::LOG_LN[i - funktionstafeln::LOG_ERSTER]);
    bool lm_neg = false;
    Fest<K> lm;
    if ((i < 0) == u_neg) {
        lm = plus(lr, lu);
        lm_neg = u_neg;
    } else {
        bool umgekehrt = false;  // |lu| > |lr|
        lm = abstand(lr, lu, umgekehrt);
        lm_neg = umgekehrt ? u_neg : i < 0;
    }
    const Fest<K> t2 = mal(lm, log10e);
    // e · log10 2 + t2 on K + 1 words (the top word for the integer part)
    Fest<K + 1> a{}, b{};
    for (int j = 0; j < K; ++j) a.w[j + 1] = funktionstafeln::LOG10_2[j], b.w[j + 1] = t2.w[j];
    const bool e_neg = e < 0;
    a = mal_ganz(a, static_cast<std::uint64_t>(e_neg ? -e : e));
    Fest<K + 1> summe;
    bool neg;
    if (e == 0) {
        summe = b;
        neg = lm_neg;
    } else if (e_neg == lm_neg) {
        summe = plus(a, b);
        neg = e_neg;
    } else {
        bool umgekehrt = false;
        summe = abstand(a, b, umgekehrt);
        neg = umgekehrt ? lm_neg : e_neg;
    }
    return runden(summe, -(64 * K - 2), neg, g, w, Schritt<K>::LETZTER);
}

}  // namespace genau
