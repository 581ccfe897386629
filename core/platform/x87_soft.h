#pragma once
#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>

// The x87 extended format in software: a 64-bit significand with an explicit integer bit, a 15-bit
// exponent (bias 16383), subnormal numbers, signed zeros, infinities and NaN, stored as the x87 unit
// stores it (significand word, then sign and exponent). Every operation is rounded once, to nearest
// with ties to even at 64 bits, exactly as the x87 unit rounds with precision control "extended":
// the result bits equal those of the unit, NaN included (an invalid operation gives the unit's
// default NaN, a NaN operand is passed on quieted, of two the one with the larger significand).
//
// Only 64-bit integer arithmetic is used: WebAssembly has it natively, while its 128-bit integers and
// the runtime's quadruple-precision routines are generic calls. A 64 × 64 → 128-bit product is formed
// from four 32-bit products, a 128 / 64-bit quotient from two 64 / 32-bit divisions.
// The general routines are kept out of line (noinline on a constexpr function draws a warning in GCC).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wattributes"
#endif

namespace x87 {

// A build with SPEKTRON_ZAEHLEN counts the operations of the format by kind (bench/redraw-zaehlen.sh:
// where the time of the redraw goes); any other build counts nothing and pays nothing.
struct Zaehlung {
    std::uint64_t add = 0, mul = 0, div = 0, wurzel = 0, vergleich = 0;
};
#ifdef SPEKTRON_ZAEHLEN
inline Zaehlung zaehlung;
#define SPEKTRON_ZAEHLE(art)                                   \
    do {                                                       \
        if (!std::is_constant_evaluated()) ++::x87::zaehlung.art; \
    } while (0)
#else
#define SPEKTRON_ZAEHLE(art) ((void)0)
#endif

namespace soft_detail {
constexpr int BIAS = 16383;
constexpr std::uint32_t EXP_MAX = 0x7fff;
constexpr std::uint64_t OBERSTES = 1ULL << 63;
constexpr std::uint64_t RUHIG = 1ULL << 62;  // the quiet bit of a NaN

struct U128 {
    std::uint64_t hi, lo;
};

constexpr U128 mul64(std::uint64_t a, std::uint64_t b) {
#ifdef X87_SOFT_MUL128  // for measuring only: the compiler's 128-bit product
    const unsigned __int128 p = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(p >> 64), static_cast<std::uint64_t>(p)};
#endif
    const std::uint64_t a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t mitte = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32), (mitte << 32) | (p00 & 0xffffffffu)};
}

// (u1 · 2^64 + u0) / v for u1 < v and v with its top bit set; the remainder in r.
constexpr std::uint64_t div128(std::uint64_t u1, std::uint64_t u0, std::uint64_t v, std::uint64_t& r) {
    constexpr std::uint64_t B = 1ULL << 32;
    const std::uint64_t vn1 = v >> 32, vn0 = v & 0xffffffffu;
    const std::uint64_t un1 = u0 >> 32, un0 = u0 & 0xffffffffu;
    std::uint64_t q1 = u1 / vn1, rhat = u1 - q1 * vn1;
    while (q1 >= B || q1 * vn0 > B * rhat + un1) {
        --q1;
        rhat += vn1;
        if (rhat >= B) break;
    }
    const std::uint64_t un21 = u1 * B + un1 - q1 * v;  // modulo 2^64: the true value is below v
    std::uint64_t q0 = un21 / vn1;
    rhat = un21 - q0 * vn1;
    while (q0 >= B || q0 * vn0 > B * rhat + un0) {
        --q0;
        rhat += vn1;
        if (rhat >= B) break;
    }
    r = un21 * B + un0 - q0 * v;
    return q1 * B + q0;
}

// (hi, lo) >> s for 1 <= s, with everything shifted out kept as a one in the lowest bit.
constexpr U128 rechts_klebend(U128 x, int s) {
    if (s < 64) return {x.hi >> s, (x.hi << (64 - s)) | (x.lo >> s) | ((x.lo << (64 - s)) != 0)};
    if (s == 64) return {0, x.hi | (x.lo != 0)};
    if (s < 128) return {0, (x.hi >> (s - 64)) | ((x.hi << (128 - s)) != 0) | (x.lo != 0)};
    return {0, (x.hi | x.lo) != 0};
}
}  // namespace soft_detail

class Soft {
    static constexpr std::uint32_t EXP_MAX = soft_detail::EXP_MAX;

public:
    std::uint64_t m = 0;   // significand; bit 63 is the integer bit
    std::uint32_t se = 0;  // bit 15 the sign, bits 0..14 the biased exponent

    constexpr Soft() = default;
    static constexpr Soft aus_bits(std::uint64_t m, std::uint32_t se) {
        Soft z;
        z.m = m;
        z.se = se & 0xffff;
        return z;
    }

    // Exact conversions.
    constexpr Soft(double d) : Soft(aus_double(d)) {}
    constexpr Soft(float f) : Soft(aus_double(f)) {}
    constexpr Soft(int i) : Soft(aus_ganz(i)) {}
    constexpr Soft(long i) : Soft(aus_ganz(i)) {}
    constexpr Soft(long long i) : Soft(aus_ganz(i)) {}
    constexpr Soft(unsigned u) : Soft(aus_nat(u, false)) {}
    constexpr Soft(unsigned long u) : Soft(aus_nat(u, false)) {}
    constexpr Soft(unsigned long long u) : Soft(aus_nat(u, false)) {}

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 113
    // From the IEEE quadruple-precision long double of WebAssembly, rounded to nearest-even: for the
    // literals of the tests (written with the suffix L for the desktop). A decimal literal is rounded
    // twice on the way (to 113, then to 64 bits); that differs from once only when the 113-bit value
    // lies exactly on a 64-bit midpoint, which none of the literals does (the tests check their bits).
    constexpr Soft(long double x) : Soft(aus_quad(x)) {}
#endif

    // m · 2^e2, exact for any 64-bit m (within the exponent range).
    static constexpr Soft mal_zweihoch(std::uint64_t m, int e2, bool negativ = false) {
        Soft z = aus_nat(m, negativ);
        if (m == 0) return z;
        return runden(negativ, static_cast<int>(z.se & EXP_MAX) + e2, z.m, 0);
    }

    // Conversions out: to double correctly rounded, to integers cut towards zero (a value beyond the
    // integer's range, or NaN, gives the unit's "integer indefinite", the smallest integer).
    constexpr explicit operator double() const { return zu_double(*this); }
    constexpr explicit operator float() const { return static_cast<float>(zu_double(*this)); }
    constexpr explicit operator long long() const { return zu_ganz(*this, 63); }
    constexpr explicit operator long() const { return static_cast<long>(zu_ganz(*this, sizeof(long) * 8 - 1)); }
    constexpr explicit operator int() const { return static_cast<int>(zu_ganz(*this, 31)); }
    constexpr explicit operator bool() const { return !ist_null(*this); }

    constexpr bool negativ() const { return (se >> 15) != 0; }
    constexpr std::uint32_t exponent() const { return se & EXP_MAX; }

    friend constexpr Soft operator-(Soft a) {
        a.se ^= 0x8000;
        return a;
    }
    friend constexpr Soft operator+(Soft a) { return a; }
    // The common case, both operands and the result normal numbers, is done inline; everything else
    // (and a sum whose leading bits cancel entirely) in the general routines below.
    [[gnu::always_inline]] friend constexpr Soft operator+(Soft a, Soft b) {
        SPEKTRON_ZAEHLE(add);
        return summe(a, b, b.se);
    }
    [[gnu::always_inline]] friend constexpr Soft operator-(Soft a, Soft b) {
        SPEKTRON_ZAEHLE(add);
        return summe(a, b, ist_nan(b) ? b.se : b.se ^ 0x8000);
    }
    [[gnu::always_inline]] friend constexpr Soft operator*(Soft a, Soft b) {
        SPEKTRON_ZAEHLE(mul);
        const std::uint32_t ea = a.se & EXP_MAX, eb = b.se & EXP_MAX;
        if (ea - 1 < EXP_MAX - 1 && eb - 1 < EXP_MAX - 1 && ((a.m & b.m) >> 63)) [[likely]] {
            soft_detail::U128 p = soft_detail::mul64(a.m, b.m);
            int e = static_cast<int>(ea + eb) - soft_detail::BIAS + 1;
            if (!(p.hi >> 63)) {
                p.hi = (p.hi << 1) | (p.lo >> 63);
                p.lo <<= 1;
                --e;
            }
            if (static_cast<unsigned>(e - 1) < EXP_MAX - 2) [[likely]]
                return runden_normal((a.se ^ b.se) & 0x8000, e, p.hi, p.lo);
        }
        if (((a.m | ea) == 0 && eb - 1 < EXP_MAX - 1) || ((b.m | eb) == 0 && ea - 1 < EXP_MAX - 1))
            return aus_bits(0, (a.se ^ b.se) & 0x8000);  // a zero times a normal number
        return multiplizieren(a, b);
    }
    [[gnu::always_inline]] friend constexpr Soft operator/(Soft a, Soft b) {
        SPEKTRON_ZAEHLE(div);
        const std::uint32_t ea = a.se & EXP_MAX, eb = b.se & EXP_MAX;
        if (ea - 1 < EXP_MAX - 1 && eb - 1 < EXP_MAX - 1 && ((a.m & b.m) >> 63)) [[likely]] {
            std::uint64_t r = 0, q;
            int e = static_cast<int>(ea) - static_cast<int>(eb) + soft_detail::BIAS;
            if (a.m < b.m) {
                q = soft_detail::div128(a.m, 0, b.m, r);
                --e;
            } else {
                q = soft_detail::div128(a.m >> 1, a.m << 63, b.m, r);
            }
            if (static_cast<unsigned>(e - 1) < EXP_MAX - 2) [[likely]] {
                const bool halb = r >= b.m - r;
                const std::uint64_t rest = halb ? r - (b.m - r) : r;
                return runden_normal((a.se ^ b.se) & 0x8000, e, q, (halb ? soft_detail::OBERSTES : 0) | (rest != 0));
            }
        }
        return teilen(a, b);
    }
    [[gnu::always_inline]] constexpr Soft& operator+=(Soft b) { return *this = *this + b; }
    [[gnu::always_inline]] constexpr Soft& operator-=(Soft b) { return *this = *this - b; }
    [[gnu::always_inline]] constexpr Soft& operator*=(Soft b) { return *this = *this * b; }
    [[gnu::always_inline]] constexpr Soft& operator/=(Soft b) { return *this = *this / b; }

    friend constexpr bool operator==(Soft a, Soft b) { return vergleich(a, b) == 0; }
    friend constexpr bool operator!=(Soft a, Soft b) { return vergleich(a, b) != 0; }
    friend constexpr bool operator<(Soft a, Soft b) { return vergleich(a, b) == -1; }
    friend constexpr bool operator>(Soft a, Soft b) { return vergleich(a, b) == 1; }
    friend constexpr bool operator<=(Soft a, Soft b) {
        const int v = vergleich(a, b);
        return v == -1 || v == 0;
    }
    friend constexpr bool operator>=(Soft a, Soft b) {
        const int v = vergleich(a, b);
        return v == 1 || v == 0;
    }

    static constexpr bool ist_nan(Soft a) { return a.exponent() == EXP_MAX && (a.m << 1) != 0; }
    static constexpr bool ist_unendlich(Soft a) { return a.exponent() == EXP_MAX && (a.m << 1) == 0; }
    static constexpr bool ist_null(Soft a) { return a.m == 0 && a.exponent() == 0; }

    // The square root, correctly rounded.
    static constexpr Soft wurzel(Soft a);

    // x rounded to an integer, ties to even, as (x + 1.5 · 2^63) - 1.5 · 2^63 gives it: read off the
    // bits for a canonical finite |x| < 2^62 (a result of zero is +0, as the two sums leave it), false
    // for any other x, which the caller takes through the two sums.
    static constexpr bool ganz_gerundet(Soft x, Soft& aus) {
        using namespace soft_detail;
        const std::uint32_t e = x.exponent();
        if (e == 0) {  // zero or subnormal: far below one half
            aus = aus_bits(0, 0);
            return true;
        }
        const int k = static_cast<int>(e) - BIAS;  // |x| = m · 2^(k - 63)
        if (k >= 62 || !(x.m >> 63)) return false;
        if (k < -1 || (k == -1 && x.m == OBERSTES)) {  // |x| <= 1/2
            aus = aus_bits(0, 0);
            return true;
        }
        std::uint64_t ganz = 1;
        if (k >= 0) {
            const int s = 63 - k;  // 2 ... 63
            ganz = x.m >> s;
            const std::uint64_t rest = x.m << (64 - s);
            if (rest > OBERSTES || (rest == OBERSTES && (ganz & 1))) ++ganz;
        }
        aus = aus_nat(ganz, x.negativ());
        return true;
    }

    // a · b = hi + lo exactly, hi the rounded product: the low half of the 128-bit product of the
    // significands is the rest. For normal operands whose product and rest stay well inside the
    // normal range; false otherwise (the caller splits the factors instead, which gives the same pair).
    static constexpr bool produkt_genau(Soft a, Soft b, Soft& hi, Soft& lo) {
        using namespace soft_detail;
        const int ea = static_cast<int>(a.exponent()), eb = static_cast<int>(b.exponent());
        if (!((a.m & b.m) >> 63) || ea < 200 || eb < 200 || ea > 32567 - 200 || eb > 32567 - 200) return false;
        int e = ea + eb - BIAS + 1;
        if (e < 400 || e > 32567 - 400) return false;
        U128 p = mul64(a.m, b.m);
        if (!(p.hi >> 63)) {
            p.hi = (p.hi << 1) | (p.lo >> 63);
            p.lo <<= 1;
            --e;
        }
        const std::uint32_t vz = (a.se ^ b.se) & 0x8000;
        hi = runden_normal(vz, e, p.hi, p.lo);
        const bool auf = p.lo > OBERSTES || (p.lo == OBERSTES && (p.hi & 1));
        // The rest in units of 2^(e - 127): p.lo, or p.lo - 2^64 after rounding up.
        if (p.lo == 0) lo = aus_bits(0, 0);
        else lo = mal_zweihoch(auf ? 0 - p.lo : p.lo, e - BIAS - 127, (vz != 0) != auf);
        return true;
    }

    // -1, 0, 1 for less, equal, greater; 2 when a NaN is involved.
    [[gnu::always_inline]] static constexpr int vergleich(Soft a, Soft b) {
        SPEKTRON_ZAEHLE(vergleich);
        const std::uint32_t ea0 = a.se & EXP_MAX, eb0 = b.se & EXP_MAX;
        if (ea0 - 1 < EXP_MAX - 1 && eb0 - 1 < EXP_MAX - 1) [[likely]] {  // both normal (or unnormal)
            if ((a.se ^ b.se) & 0x8000) return a.negativ() ? -1 : 1;
            const int v = ea0 != eb0 ? (ea0 < eb0 ? -1 : 1) : a.m != b.m ? (a.m < b.m ? -1 : 1) : 0;
            return a.negativ() ? -v : v;
        }
        if (ist_nan(a) || ist_nan(b)) return 2;
        if (ist_null(a) && ist_null(b)) return 0;
        const bool na = a.negativ(), nb = b.negativ();
        if (na != nb) return na ? -1 : 1;
        const std::uint32_t ea = a.exponent() | (a.exponent() == 0), eb = b.exponent() | (b.exponent() == 0);
        int v = ea != eb ? (ea < eb ? -1 : 1) : a.m != b.m ? (a.m < b.m ? -1 : 1) : 0;
        return na ? -v : v;
    }

    // The exact value (negativ, e, m) with m's top bit set, value m · 2^(e - BIAS - 63), rounded with
    // the 64 bits below m in lo (its top bit the round bit) to the format: subnormal below e = 1,
    // infinite from e = 0x7fff on.
    static constexpr Soft runden(bool negativ, int e, std::uint64_t m, std::uint64_t lo) {
        using namespace soft_detail;
        const std::uint32_t s = negativ ? 0x8000u : 0u;
        if (e >= 1) [[likely]] {
            if (lo > OBERSTES || (lo == OBERSTES && (m & 1))) {
                if (++m == 0) {
                    m = OBERSTES;
                    ++e;
                }
            }
            if (e >= static_cast<int>(EXP_MAX)) return aus_bits(OBERSTES, s | EXP_MAX);
            return aus_bits(m, s | static_cast<std::uint32_t>(e));
        }
        const U128 x = rechts_klebend({m, lo}, 1 - e);
        std::uint64_t r = x.hi;
        if (x.lo > OBERSTES || (x.lo == OBERSTES && (r & 1))) ++r;
        return aus_bits(r, s | (r >> 63 ? 1u : 0u));
    }

private:
    static constexpr Soft aus_nat(std::uint64_t u, bool negativ) {
        const std::uint32_t s = negativ ? 0x8000u : 0u;
        if (u == 0) return aus_bits(0, s);
        const int z = std::countl_zero(u);
        return aus_bits(u << z, s | static_cast<std::uint32_t>(soft_detail::BIAS + 63 - z));
    }
    static constexpr Soft aus_ganz(long long i) {
        return i < 0 ? aus_nat(0 - static_cast<std::uint64_t>(i), true) : aus_nat(static_cast<std::uint64_t>(i), false);
    }
    static constexpr Soft aus_double(double d) {
        using namespace soft_detail;
        const std::uint64_t b = __builtin_bit_cast(std::uint64_t, d);
        const std::uint32_t s = (b >> 63) ? 0x8000u : 0u;
        const int e = static_cast<int>((b >> 52) & 0x7ff);
        const std::uint64_t f = b & ((1ULL << 52) - 1);
        if (e == 0x7ff) return aus_bits(f == 0 ? OBERSTES : OBERSTES | RUHIG | (f << 11), s | EXP_MAX);
        if (e == 0) {
            if (f == 0) return aus_bits(0, s);
            const int z = std::countl_zero(f);
            return aus_bits(f << z, s | static_cast<std::uint32_t>(BIAS - 1011 - z));  // f · 2^-1074
        }
        return aus_bits(OBERSTES | (f << 11), s | static_cast<std::uint32_t>(e - 1023 + BIAS));
    }

#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 113
    static constexpr Soft aus_quad(long double x) {
        using namespace soft_detail;
        struct Q {
            std::uint64_t lo, hi;
        };
        const Q q = __builtin_bit_cast(Q, x);
        const bool neg = q.hi >> 63;
        const int e = static_cast<int>((q.hi >> 48) & 0x7fff);
        const std::uint64_t fh = q.hi & 0xffffffffffffULL;
        if (e == 0x7fff) {
            if ((fh | q.lo) == 0) return aus_bits(OBERSTES, (neg ? 0x8000u : 0u) | EXP_MAX);
            return aus_bits(OBERSTES | RUHIG | (fh << 15) | (q.lo >> 49), (neg ? 0x8000u : 0u) | EXP_MAX);
        }
        if (e == 0 && (fh | q.lo) == 0) return aus_bits(0, neg ? 0x8000u : 0u);
        std::uint64_t sh = (e ? (1ULL << 48) : 0) | fh, sl = q.lo;
        const int z = sh ? std::countl_zero(sh) : 64 + std::countl_zero(sl);
        if (z >= 64) {
            sh = sl << (z - 64);
            sl = 0;
        } else if (z > 0) {
            sh = (sh << z) | (sl >> (64 - z));
            sl <<= z;
        }
        return runden(neg, (e == 0 ? 1 : e) + 15 - z, sh, sl);
    }
#endif

    static constexpr double zu_double(Soft a) {
        using namespace soft_detail;
        const std::uint64_t s = static_cast<std::uint64_t>(a.negativ()) << 63;
        const int ea = static_cast<int>(a.exponent());
        if (ea == static_cast<int>(EXP_MAX)) {
            if ((a.m << 1) == 0) return __builtin_bit_cast(double, s | (0x7ffULL << 52));
            return __builtin_bit_cast(double, s | (0x7ffULL << 52) | (1ULL << 51) | ((a.m << 1) >> 12));
        }
        if (a.m == 0) return __builtin_bit_cast(double, s);
        int e = ea == 0 ? 1 : ea;
        std::uint64_t m = a.m;
        const int z = std::countl_zero(m);
        m <<= z;
        e -= z;
        int de = e - BIAS + 1023;  // the double's biased exponent
        // Keep 53 bits (or fewer for a subnormal double), round the rest.
        int weg = 11;
        if (de < 1) {
            weg += 1 - de;
            de = 0;
        }
        std::uint64_t r;
        if (weg >= 64) {
            r = 0;
            const bool mehr_als_halb = weg == 64 && m > OBERSTES;
            if (mehr_als_halb) r = 1;
        } else {
            r = m >> weg;
            const std::uint64_t rest = m & ((1ULL << weg) - 1), halb = 1ULL << (weg - 1);
            if (rest > halb || (rest == halb && (r & 1))) ++r;
        }
        if (de == 0) return __builtin_bit_cast(double, s | r);  // a rounding up to the smallest normal carries over
        if (r >> 53) {
            r >>= 1;
            ++de;
        }
        if (de >= 0x7ff) return __builtin_bit_cast(double, s | (0x7ffULL << 52));
        return __builtin_bit_cast(double, s | (static_cast<std::uint64_t>(de) << 52) | (r & ((1ULL << 52) - 1)));
    }

    static constexpr long long zu_ganz(Soft a, int bits) {
        using namespace soft_detail;
        const long long unbestimmt = static_cast<long long>(-(1ULL << (bits - 1)) - (1ULL << (bits - 1)));
        const int ea = static_cast<int>(a.exponent());
        if (ea == static_cast<int>(EXP_MAX)) return unbestimmt;
        const int k = ea - BIAS;  // the value is m · 2^(k - 63)
        if (k < 0 || a.m == 0) return 0;
        if (k > bits) return unbestimmt;
        const std::uint64_t betrag = a.m >> (63 - k);
        const std::uint64_t grenze = 1ULL << bits;  // 2^bits: only -2^bits itself is allowed
        if (betrag > grenze || (betrag == grenze && !a.negativ())) return unbestimmt;
        return a.negativ() ? static_cast<long long>(0 - betrag) : static_cast<long long>(betrag);
    }

    // A NaN result: one NaN operand quieted, of two the one with the larger significand.
    static constexpr Soft nan_von(Soft a, Soft b) {
        using namespace soft_detail;
        const bool an = ist_nan(a), bn = ist_nan(b);
        Soft r = an ? a : b;
        if (an && bn) {
            const bool ra = (a.m & RUHIG) != 0, rb = (b.m & RUHIG) != 0;
            if (ra != rb) r = ra ? a : b;  // a quiet NaN before a signalling one
            else if (a.m != b.m) r = a.m > b.m ? a : b;
            else r = a.negativ() ? b : a;
        }
        r.m |= RUHIG;
        return r;
    }
    static constexpr Soft standard_nan() { return aus_bits(soft_detail::OBERSTES | soft_detail::RUHIG, 0xffff); }

    // The exponent of a finite nonzero operand with its significand shifted until the top bit is set.
    static constexpr int normalisieren(Soft a, std::uint64_t& m) {
        const int e = static_cast<int>(a.exponent());
        if (a.m >> 63) {  // a pseudo-denormal number (exponent 0, integer bit set) counts as exponent 1
            m = a.m;
            return e == 0 ? 1 : e;
        }
        const int z = std::countl_zero(a.m);
        m = a.m << z;
        return (e == 0 ? 1 : e) - z;
    }

    static constexpr bool normal(Soft a) {
        const std::uint32_t e = a.exponent();
        return e - 1 < soft_detail::EXP_MAX - 1 && (a.m >> 63);
    }

    // a + b with b's sign and exponent word replaced by sb (b's sign flipped for a difference).
    [[gnu::always_inline]] static constexpr Soft summe(Soft a, Soft b, std::uint32_t sb) {
        using namespace soft_detail;
        const std::uint32_t sb_b = sb;
        const std::uint32_t ea = a.se & EXP_MAX, eb = sb & EXP_MAX;
        if (ea - 1 < EXP_MAX - 1 && eb - 1 < EXP_MAX - 1 && ((a.m & b.m) >> 63)) [[likely]] {
            std::uint64_t ma = a.m, mb = b.m;
            std::uint32_t sa = a.se;
            int e = static_cast<int>(ea), d = static_cast<int>(ea) - static_cast<int>(eb);
            if (d < 0 || (d == 0 && ma < mb)) {
                const std::uint64_t t = ma;
                ma = mb, mb = t;
                const std::uint32_t ts = sa;
                sa = sb, sb = ts;
                e = static_cast<int>(eb);
                d = -d;
            }
            // b's significand shifted into (hi, lo): exact up to 64 places, beyond with a sticky bit.
            std::uint64_t bh, bl;
            if (d == 0) bh = mb, bl = 0;
            else if (d < 64) bh = mb >> d, bl = mb << (64 - d);
            else if (d == 64) bh = 0, bl = mb;
            else if (d < 128) bh = 0, bl = (mb >> (d - 64)) | ((mb << (128 - d)) != 0);
            else bh = 0, bl = 1;
            const std::uint32_t vz = sa & 0x8000;
            if (((sa ^ sb) & 0x8000) == 0) {
                std::uint64_t hi = ma + bh, lo = bl;
                if (hi < ma) {
                    lo = (lo >> 1) | (lo & 1) | (hi << 63);
                    hi = (hi >> 1) | OBERSTES;
                    ++e;
                }
                if (static_cast<unsigned>(e - 1) < EXP_MAX - 2) [[likely]]
                    return runden_normal(vz, e, hi, lo);
            } else {
                std::uint64_t lo = 0 - bl;
                std::uint64_t hi = ma - bh - (bl != 0);
                if (hi != 0) {
                    const int z = std::countl_zero(hi);
                    if (z) {
                        hi = (hi << z) | (lo >> (64 - z));
                        lo <<= z;
                        e -= z;
                    }
                    if (static_cast<unsigned>(e - 1) < EXP_MAX - 2) [[likely]]
                        return runden_normal(vz, e, hi, lo);
                }
            }
        }
        // A zero added to a normal number (sums start at zero, most samples of a pulse are zero).
        if ((b.m | eb) == 0 && ea - 1 < EXP_MAX - 1 && (a.m >> 63)) return a;
        if ((a.m | ea) == 0 && eb - 1 < EXP_MAX - 1 && (b.m >> 63)) return Soft::aus_bits(b.m, sb_b);
        return addieren(a, Soft::aus_bits(b.m, sb_b));
    }
    // Rounding of a normal result whose exponent stays below the top even after a carry.
    [[gnu::always_inline]] static constexpr Soft runden_normal(std::uint32_t vz, int e, std::uint64_t m, std::uint64_t lo) {
        if (lo > soft_detail::OBERSTES || (lo == soft_detail::OBERSTES && (m & 1))) {
            if (++m == 0) {
                m = soft_detail::OBERSTES;
                ++e;
            }
        }
        return aus_bits(m, vz | static_cast<std::uint32_t>(e));
    }
    [[gnu::noinline]] static constexpr Soft addieren(Soft a, Soft b);
    [[gnu::noinline]] static constexpr Soft multiplizieren(Soft a, Soft b);
    [[gnu::noinline]] static constexpr Soft teilen(Soft a, Soft b);
    static constexpr Soft addieren_langsam(Soft a, Soft b);
};

constexpr Soft Soft::addieren_langsam(Soft a, Soft b) {
    using namespace soft_detail;
    if (ist_nan(a) || ist_nan(b)) return nan_von(a, b);
    if (ist_unendlich(a)) {
        if (ist_unendlich(b) && a.negativ() != b.negativ()) return standard_nan();
        return a;
    }
    if (ist_unendlich(b)) return b;
    if (ist_null(b)) {
        if (ist_null(a)) return aus_bits(0, a.negativ() && b.negativ() ? 0x8000 : 0);
        std::uint64_t m = 0;
        const int e = normalisieren(a, m);
        return runden(a.negativ(), e, m, 0);  // a subnormal operand comes back as it was
    }
    if (ist_null(a)) {
        std::uint64_t m = 0;
        const int e = normalisieren(b, m);
        return runden(b.negativ(), e, m, 0);
    }
    return {};  // not reached: both finite and nonzero go the common way
}

constexpr Soft Soft::addieren(Soft a, Soft b) {
    using namespace soft_detail;
    std::uint64_t ma = 0, mb = 0;
    int ea, eb;
    if (normal(a) && normal(b)) [[likely]] {
        ma = a.m, mb = b.m;
        ea = static_cast<int>(a.exponent()), eb = static_cast<int>(b.exponent());
    } else {
        if (ist_nan(a) || ist_nan(b) || ist_unendlich(a) || ist_unendlich(b) || ist_null(a) || ist_null(b))
            return addieren_langsam(a, b);
        ea = normalisieren(a, ma);
        eb = normalisieren(b, mb);
    }
    bool na = a.negativ();
    const bool nb = b.negativ();
    if (ea < eb || (ea == eb && ma < mb)) {
        const std::uint64_t tm = ma;
        ma = mb, mb = tm;
        const int te = ea;
        ea = eb, eb = te;
        na = nb;  // the sign of the larger
    }
    const int d = ea - eb;
    const U128 kb = d == 0 ? U128{mb, 0} : rechts_klebend({mb, 0}, d);
    if (a.negativ() == b.negativ()) {
        std::uint64_t hi = ma + kb.hi;
        std::uint64_t lo = kb.lo;
        if (hi < ma) {  // carry: one place to the right
            lo = (lo >> 1) | (lo & 1) | (hi << 63);
            hi = (hi >> 1) | OBERSTES;
            ++ea;
        }
        return runden(na, ea, hi, lo);
    }
    std::uint64_t lo = 0 - kb.lo;
    std::uint64_t hi = ma - kb.hi - (kb.lo != 0);
    if (hi == 0 && lo == 0) return aus_bits(0, 0);  // x - x is +0 when rounding to nearest
    int z = hi ? std::countl_zero(hi) : 64 + std::countl_zero(lo);
    if (z >= 64) {
        hi = lo << (z - 64);
        lo = 0;
    } else if (z > 0) {
        hi = (hi << z) | (lo >> (64 - z));
        lo <<= z;
    }
    return runden(na, ea - z, hi, lo);
}

constexpr Soft Soft::multiplizieren(Soft a, Soft b) {
    using namespace soft_detail;
    const bool n = a.negativ() != b.negativ();
    std::uint64_t ma = 0, mb = 0;
    int ea, eb;
    if (normal(a) && normal(b)) [[likely]] {
        ma = a.m, mb = b.m;
        ea = static_cast<int>(a.exponent()), eb = static_cast<int>(b.exponent());
    } else {
        if (ist_nan(a) || ist_nan(b)) return nan_von(a, b);
        if (ist_unendlich(a) || ist_unendlich(b)) {
            if (ist_null(a) || ist_null(b)) return standard_nan();
            return aus_bits(OBERSTES, (n ? 0x8000u : 0u) | EXP_MAX);
        }
        if (ist_null(a) || ist_null(b)) return aus_bits(0, n ? 0x8000u : 0u);
        ea = normalisieren(a, ma);
        eb = normalisieren(b, mb);
    }
    U128 p = mul64(ma, mb);
    int e = ea + eb - BIAS + 1;
    if (!(p.hi >> 63)) {
        p.hi = (p.hi << 1) | (p.lo >> 63);
        p.lo <<= 1;
        --e;
    }
    return runden(n, e, p.hi, p.lo);
}

constexpr Soft Soft::teilen(Soft a, Soft b) {
    using namespace soft_detail;
    const bool n = a.negativ() != b.negativ();
    const std::uint32_t s = n ? 0x8000u : 0u;
    std::uint64_t ma = 0, mb = 0;
    int ea, eb;
    if (normal(a) && normal(b)) [[likely]] {
        ma = a.m, mb = b.m;
        ea = static_cast<int>(a.exponent()), eb = static_cast<int>(b.exponent());
    } else {
        if (ist_nan(a) || ist_nan(b)) return nan_von(a, b);
        if (ist_unendlich(a)) return ist_unendlich(b) ? standard_nan() : aus_bits(OBERSTES, s | EXP_MAX);
        if (ist_unendlich(b)) return aus_bits(0, s);
        if (ist_null(b)) return ist_null(a) ? standard_nan() : aus_bits(OBERSTES, s | EXP_MAX);
        if (ist_null(a)) return aus_bits(0, s);
        ea = normalisieren(a, ma);
        eb = normalisieren(b, mb);
    }
    std::uint64_t r = 0, q;
    int e;
    if (ma < mb) {
        q = div128(ma, 0, mb, r);
        e = ea - eb + BIAS - 1;
    } else {
        q = div128(ma >> 1, ma << 63, mb, r);
        e = ea - eb + BIAS;
    }
    // The bit after q and whether anything follows it: 2r against mb.
    const bool halb = r >= mb - r;
    const std::uint64_t rest = halb ? r - (mb - r) : r;
    return runden(n, e, q, (halb ? OBERSTES : 0) | (rest != 0));
}

constexpr Soft Soft::wurzel(Soft a) {
    SPEKTRON_ZAEHLE(wurzel);
    using namespace soft_detail;
    if (ist_nan(a)) return nan_von(a, a);
    if (ist_null(a)) return a;
    if (a.negativ()) return standard_nan();
    if (ist_unendlich(a)) return a;
    std::uint64_t m = 0;
    const int e = normalisieren(a, m);
    const int k = e - BIAS;  // a = m · 2^(k - 63)
    // M = m · 2^s with k - 63 - s even; its root lies in [2^63, 2^64).
    const int s = (k & 1) ? 64 : 63;
    const U128 gross = s == 64 ? U128{m, 0} : U128{m >> 1, m << 63};
    // A first root from double (within a few thousand units), one correction step in double, then exact.
    const double md = static_cast<double>(gross.hi) * 0x1p64 + static_cast<double>(gross.lo);
    double wd;
    if (std::is_constant_evaluated()) {
        wd = 0x1p64;
        for (int i = 0; i < 8; ++i) wd = 0.5 * (wd + md / wd);
    } else {
        wd = __builtin_sqrt(md);
    }
    std::uint64_t r = wd >= 0x1p64 ? ~0ULL : static_cast<std::uint64_t>(wd);
    if (r < OBERSTES) r = OBERSTES;
    {
        const U128 q = mul64(r, r);  // M - r², signed, |M - r²| < 2^80
        const std::uint64_t dlo = gross.lo - q.lo, dhi = gross.hi - q.hi - (gross.lo < q.lo);
        const double diff = static_cast<double>(static_cast<std::int64_t>(dhi)) * 0x1p64 + static_cast<double>(dlo);
        const double schritt = diff / (2.0 * static_cast<double>(r));
        const std::int64_t k2 = static_cast<std::int64_t>(schritt);
        const std::uint64_t neu = r + static_cast<std::uint64_t>(k2);
        if (k2 >= 0 ? neu >= r : neu < r) r = neu < OBERSTES ? OBERSTES : neu;
        else if (k2 > 0) r = ~0ULL;
    }
    auto quadrat_kleiner_gleich = [&](std::uint64_t x) {  // x² <= M
        const U128 q = mul64(x, x);
        return q.hi < gross.hi || (q.hi == gross.hi && q.lo <= gross.lo);
    };
    while (!quadrat_kleiner_gleich(r)) --r;
    while (r != ~0ULL && quadrat_kleiner_gleich(r + 1)) ++r;
    // Round up when M - r² > r (the root is never exactly halfway).
    const U128 q = mul64(r, r);
    const std::uint64_t dlo = gross.lo - q.lo;
    const std::uint64_t dhi = gross.hi - q.hi - (gross.lo < q.lo);
    int er = BIAS + 63 + (k - 63 - s) / 2;
    if (dhi != 0 || dlo > r) {
        if (++r == 0) {
            r = OBERSTES;
            ++er;
        }
    }
    return aus_bits(r, static_cast<std::uint32_t>(er));
}

}  // namespace x87

template <>
struct std::numeric_limits<x87::Soft> {
    static constexpr bool is_specialized = true, is_signed = true, is_integer = false, is_exact = false;
    static constexpr bool has_infinity = true, has_quiet_NaN = true, has_signaling_NaN = true;
    static constexpr bool is_iec559 = false, is_bounded = true, is_modulo = false;
    static constexpr int radix = 2, digits = 64, digits10 = 18, max_digits10 = 21;
    static constexpr int min_exponent = -16381, max_exponent = 16384, min_exponent10 = -4931, max_exponent10 = 4932;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr x87::Soft min() { return x87::Soft::aus_bits(1ULL << 63, 1); }
    static constexpr x87::Soft max() { return x87::Soft::aus_bits(~0ULL, 0x7ffe); }
    static constexpr x87::Soft lowest() { return x87::Soft::aus_bits(~0ULL, 0xfffe); }
    static constexpr x87::Soft epsilon() { return x87::Soft::aus_bits(1ULL << 63, 16383 - 63); }
    static constexpr x87::Soft round_error() { return 0.5; }
    static constexpr x87::Soft infinity() { return x87::Soft::aus_bits(1ULL << 63, 0x7fff); }
    static constexpr x87::Soft quiet_NaN() { return x87::Soft::aus_bits(3ULL << 62, 0x7fff); }
    static constexpr x87::Soft signaling_NaN() { return x87::Soft::aus_bits((1ULL << 63) | 1, 0x7fff); }
    static constexpr x87::Soft denorm_min() { return x87::Soft::aus_bits(1, 0); }
};

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
