#pragma once
#include <compare>
#include <cstdint>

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

inline Rang rang(Extended x) {
    const ext::Bits b = ext::bits(x);
    const std::uint32_t e = b.se & 0x7fff;
    if (e == 0 && b.m == 0) return {0x8000, 0};
    if (b.se & 0x8000) return {0x7fff - e, ~b.m};
    return {0x8000 + e, b.m};
}
