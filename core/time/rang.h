#pragma once
#include <compare>
#include <cstdint>
#include <cstring>

#include "extended.h"

// The format's order as integers, without a comparison of the format (which the software format pays
// for): for a and b not NaN, a < b exactly when rang(a) < rang(b), and equal values (+0 and -0 too)
// have equal ranks. It holds for the values the format's operations and the read numbers give, which
// are canonical: the integer bit is set exactly when the exponent is not 0, so a magnitude orders as
// (exponent, significand); a negative value takes the complement of both, below every other.
struct Rang {
    std::uint32_t hoch;
    std::uint64_t tief;
    friend constexpr auto operator<=>(const Rang&, const Rang&) = default;
};

// The bits of a value read where it is stored: on the desktop, the bits of a value just formed in the
// x87 unit would take a store and a reload, which costs more than the comparison it replaces.
inline ext::Bits gespeicherte_bits(const Extended& x) {
    ext::Bits b{};
    std::uint16_t se = 0;
    std::memcpy(&b.m, &x, 8);
    std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, 2);
    b.se = se;
    return b;
}

// Either zero (a canonical one: exponent and significand 0).
inline bool ist_null(const Extended& x) {
    const ext::Bits b = gespeicherte_bits(x);
    return (b.se & 0x7fff) == 0 && b.m == 0;
}

inline Rang rang(const Extended& x) {
    const ext::Bits b = gespeicherte_bits(x);
    const std::uint32_t e = b.se & 0x7fff;
    if (e == 0 && b.m == 0) return {0x8000, 0};
    if (b.se & 0x8000) return {0x7fff - e, ~b.m};
    return {0x8000 + e, b.m};
}
