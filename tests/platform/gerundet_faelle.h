#pragma once
// The arguments of the checks of the correctly rounded sine, cosine, atan2 and common logarithm, the same
// in every build: 2^20 seeded random arguments per function (mostly in the exponent range the program
// uses, one in eight anywhere in the format, subnormals included) in chunks of 2^16, whose results are
// recorded from GNU MPFR as one checksum per chunk (mpfr_pruefsummen.inc), and the hard arguments
// (schwere_argumente.inc) with MPFR's results in full (mpfr_schwer.inc).
#include <cstdint>
#include <vector>

#include "arkustangens.h"
#include "sinus_kosinus.h"
#include "x87_faelle.h"
#include "zehnerlogarithmus.h"

namespace gerundet_faelle {
using x87_faelle::Bits;

enum Funktion { SIN, COS, ATAN2, LOG10, ANZAHL_FUNKTIONEN };
inline const char* const NAMEN[] = {"sin", "cos", "atan2", "log10"};

constexpr int ZUFALL_ANZAHL = 1 << 20;  // per function
constexpr int STUECK = 1 << 16;         // arguments per checksum

struct Fall {
    int f;
    Bits a, b;
};
struct Ergebnis {
    int f;
    Bits a, b, r;
};

inline Extended extended_aus(Bits b) { return ext::aus_bits(b.m, b.se); }
inline Bits bits_aus(Extended x) {
    const ext::Bits b = ext::bits(x);
    return {b.m, static_cast<std::uint16_t>(b.se)};
}

// One random number: a random significand with its top bit set (subnormal below the normal range),
// the exponent mostly in [-70, 70], one in eight anywhere from the subnormals to the largest.
inline Bits zufallszahl(x87_faelle::Zufall& z, bool positiv) {
    const std::uint64_t m = z() | (1ULL << 63);
    const std::uint64_t w = z();
    int e = (w & 7) == 0 ? static_cast<int>((w >> 3) % (16383 + 16445)) - 16445 : static_cast<int>((w >> 3) % 141) - 70;
    const bool neg = !positiv && ((w >> 40) & 1);
    const std::uint16_t s = neg ? 0x8000 : 0;
    if (e >= -16382) return {m, static_cast<std::uint16_t>((e + 16383) | s)};
    const int schieben = -16382 - e;  // 1 ... 63
    return {m >> schieben, s};
}

// The i-th random argument of a function (a chunk's generator starts at its own seed, so chunks are
// independent of each other).
inline Fall zufallsfall(int f, int i) {
    x87_faelle::Zufall z(0x5eed0000ULL + static_cast<std::uint64_t>(f) * 0x100000000ULL + static_cast<std::uint64_t>(i));
    Fall c{f, zufallszahl(z, f == LOG10), {0, 0}};
    if (f == ATAN2) c.b = zufallszahl(z, false);
    return c;
}

inline Bits rechnen(int f, Bits a, Bits b) {
    const Extended x = extended_aus(a), y = extended_aus(b);
    switch (f) {
    case SIN: return bits_aus(sinus(x));
    case COS: return bits_aus(kosinus(x));
    case ATAN2: return bits_aus(arkustangens2(x, y));
    default: return bits_aus(zehnerlogarithmus(x));
    }
}

// FNV-1a over the results' bits.
struct Pruefsumme {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    void dazu(Bits b) {
        for (int i = 0; i < 8; ++i) h = (h ^ ((b.m >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
        for (int i = 0; i < 2; ++i) h = (h ^ ((b.se >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
    }
};

inline const std::vector<Fall>& schwere_argumente() {
    static const std::vector<Fall> f = {
#include "schwere_argumente.inc"
    };
    return f;
}

}  // namespace gerundet_faelle
