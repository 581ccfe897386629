#pragma once
#include "einstellungen.h"
#include "extended.h"

// Equality of the bits, not of the values: +0 and -0 differ, and a NaN equals itself. What a kept
// sample was computed from is compared this way, since two equal values of different bits (the two
// zeros) can give different results.
inline bool gleiche_bits(Extended a, Extended b) {
    const ext::Bits x = ext::bits(a), y = ext::bits(b);
    return x.m == y.m && (x.se & 0xffff) == (y.se & 0xffff);
}

inline bool gleiche_bits(const Impuls& a, const Impuls& b) {
    return a.impulsform == b.impulsform && a.einfluss == b.einfluss && a.polung == b.polung &&
           gleiche_bits(a.Uabs, b.Uabs) && gleiche_bits(a.T, b.T) && gleiche_bits(a.dT, b.dT);
}

inline bool gleiche_bits(const Einstellungen& a, const Einstellungen& b) {
    return a == b && gleiche_bits(a.impulse[0], b.impulse[0]) && gleiche_bits(a.impulse[1], b.impulse[1]);
}
