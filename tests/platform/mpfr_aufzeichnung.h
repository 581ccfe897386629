#pragma once
// What MPFR gave, as recorded in the tree: the checksum of each chunk of random arguments and the
// results of the hard arguments in full (written by mpfr_schreiben), read by the tests of both builds.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "gerundet_faelle.h"

namespace mpfr_aufzeichnung {
using gerundet_faelle::Bits;
using gerundet_faelle::Ergebnis;

struct Pruefsummeneintrag {
    int f, stueck;
    std::uint64_t h;
};
inline const Pruefsummeneintrag PRUEFSUMMEN[] = {
#include "mpfr_pruefsummen.inc"
};
inline const Ergebnis SCHWER[] = {
#include "mpfr_schwer.inc"
};

inline std::string text(Bits b) {
    char s[40];
    std::snprintf(s, sizeof s, "%04x:%016" PRIx64, b.se, b.m);
    return s;
}
}  // namespace mpfr_aufzeichnung
