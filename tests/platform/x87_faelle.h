#pragma once
// Operand pairs for the table test of the software x87 format: hard cases first (halfway sums and
// products, subnormal numbers, overflow, signed zeros, cancellation, infinities, NaN), then random
// operands of several kinds. Plain bit arithmetic on a fixed generator, so that every build and every
// machine produces the same pairs.
#include <cstdint>
#include <vector>

namespace x87_faelle {

struct Bits {
    std::uint64_t m;
    std::uint16_t se;
    bool operator==(const Bits&) const = default;
};

struct Paar {
    Bits a, b;
};

// SplitMix64: small and the same everywhere.
class Zufall {
public:
    explicit Zufall(std::uint64_t s) : s_(s) {}
    std::uint64_t operator()() {
        std::uint64_t z = (s_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int bis(int n) { return static_cast<int>((*this)() % static_cast<std::uint64_t>(n)); }

private:
    std::uint64_t s_;
};

constexpr std::uint64_t OBEN = 1ULL << 63;
constexpr int BIAS = 16383;

inline Bits zahl(std::uint64_t m, int e, bool neg = false) {  // m · 2^(e - 63), m with its top bit set
    return {m, static_cast<std::uint16_t>((neg ? 0x8000 : 0) | (e + BIAS))};
}

inline std::vector<Bits> besondere() {
    return {
        {0, 0},                           // +0
        {0, 0x8000},                      // -0
        {OBEN, 0x7fff},                   // +inf
        {OBEN, 0xffff},                   // -inf
        {OBEN | (1ULL << 62), 0xffff},    // the default NaN
        {OBEN | (1ULL << 62) | 12345, 0x7fff},
        {1, 0},                           // the smallest subnormal
        {OBEN - 1, 0},                    // the largest subnormal
        {OBEN, 1},                        // the smallest normal
        {~0ULL, 0x7ffe},                  // the largest finite
        {OBEN, BIAS},                     // 1
        {~0ULL, BIAS - 1},                // 1 - 2^-64
        {OBEN | 1, BIAS},                 // 1 + 2^-63
        {~0ULL, BIAS},                    // 2 - 2^-63
        {OBEN | (1ULL << 62), BIAS + 1},  // 3
        {0xc90fdaa22168c235ULL, BIAS + 1},  // π
        {OBEN, 0x8000 | BIAS},            // -1
        {0x1234567890abcdefULL, 0},       // a subnormal
        {OBEN, BIAS + 64},                // 2^64
        {OBEN, BIAS - 64},                // 2^-64
    };
}

inline std::vector<Paar> paare() {
    std::vector<Paar> p;
    const std::vector<Bits> b = besondere();
    for (const Bits& x : b)
        for (const Bits& y : b) p.push_back({x, y});
    Zufall z(0x5e7c7a0);
    // One random number with a full significand and an exponent in [von, von + anzahl); every call of
    // z stands in its own statement, so that every compiler draws in the same order.
    auto zufallszahl = [&z](int von, int anzahl, bool mit_vorzeichen) {
        const std::uint64_t m = OBEN | z();
        const int e = von + z.bis(anzahl);
        const bool neg = mit_vorzeichen && z.bis(2);
        return zahl(m, e, neg);
    };
    // Halfway sums: 1 + k · 2^-64 and odd multiples of half an ulp.
    for (int i = 0; i < 60; ++i) {
        const std::uint64_t m = OBEN | z();
        const int e = z.bis(40) - 20;
        const std::uint64_t klein = OBEN | (z() & 7);
        const int weiter = z.bis(3);
        p.push_back({zahl(m, e), zahl(klein, e - 64 - weiter)});
        p.push_back({zahl(m, e), zahl(OBEN, e - 64, true)});
        p.push_back({zahl(m | 1, e), zahl(OBEN, e - 64)});
    }
    // Products and quotients with few significant bits: exact, halfway and next to halfway.
    for (int i = 0; i < 150; ++i) {
        const int k1 = 1 + z.bis(40), k2 = 1 + z.bis(40);
        const std::uint64_t m1 = OBEN | ((z() >> (64 - k1)) << (63 - k1)), m2 = OBEN | ((z() >> (64 - k2)) << (63 - k2));
        const std::uint64_t letztes = static_cast<std::uint64_t>(z.bis(2));
        const int e1 = z.bis(20) - 10, e2 = z.bis(20) - 10;
        const bool neg = z.bis(2);
        p.push_back({zahl(m1 | letztes, e1), zahl(m2, e2, neg)});
    }
    // Cancellation: the same exponent or one apart, significands close.
    for (int i = 0; i < 120; ++i) {
        const std::uint64_t m = OBEN | z();
        const int e = z.bis(200) - 100;
        const std::uint64_t d = z() >> z.bis(64);
        const std::uint64_t m2 = (m - d) | OBEN;
        p.push_back({zahl(m, e), zahl(m2, e - z.bis(2))});
        p.push_back({zahl(m, e), zahl(m2, e, true)});
    }
    // Subnormal results and operands, underflow to zero.
    for (int i = 0; i < 120; ++i) {
        const int e1 = -16382 + z.bis(80) - 40, e2 = z.bis(140) - 70;
        const Bits a = zahl(OBEN | z(), e1 < -16382 ? -16382 : e1);
        p.push_back({a, zufallszahl(e2, 1, true)});
        p.push_back({{z() >> z.bis(64), static_cast<std::uint16_t>(z.bis(2) << 15)}, zahl(OBEN | z(), e2)});
    }
    // Overflow.
    for (int i = 0; i < 60; ++i) {
        const int e1 = 16383 - z.bis(80), e2 = z.bis(140) - 70;
        const Bits a = zahl(OBEN | z(), e1);
        p.push_back({a, zufallszahl(e2, 1, true)});
    }
    // Random operands: near 1, over the whole range, and with random exponents apart.
    for (int i = 0; i < 250; ++i) {
        p.push_back({zufallszahl(-4, 8, true), zufallszahl(-4, 8, true)});
        p.push_back({zufallszahl(-80, 160, true), zufallszahl(-80, 160, true)});
        p.push_back({zufallszahl(-16382, 32766, false), zufallszahl(-16382, 32766, true)});
    }
    return p;
}

}  // namespace x87_faelle

namespace x87_faelle {

// What the table records for one pair: the four operations, the square root of a, the comparison
// (-1, 0, 1, or 2 for unordered), a to double, a cut to a 64-bit integer (when it fits), and the
// conversions of a double and of a 64-bit integer made from the operands' bits.
struct Ergebnis {
    Bits summe, differenz, produkt, quotient, wurzel;
    int vergleich;
    std::uint64_t als_double;
    long long als_ganz;
    Bits aus_double, aus_ganz;
    bool operator==(const Ergebnis&) const = default;
};

inline double double_aus(const Paar& p) {  // a double with random bits, NaN and subnormals among them
    const std::uint64_t d = p.a.m ^ (p.b.m >> 1) ^ (std::uint64_t{p.b.se} << 48);
    double x;
    __builtin_memcpy(&x, &d, sizeof x);
    return x;
}
// Negated in unsigned arithmetic: -2^63 stays -2^63 instead of overflowing.
inline long long ganz_aus(const Paar& p) {
    const std::uint64_t u = p.b.m >> (p.a.m & 63);
    return static_cast<long long>(p.a.se & 0x8000 ? 0 - u : u);
}
// a fits a 64-bit integer when |a| < 2^63
inline bool passt_ganz(Bits a) { return (a.se & 0x7fff) < 16383 + 63; }

}  // namespace x87_faelle
