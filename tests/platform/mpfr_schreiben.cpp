// Writes the records of GNU MPFR's correctly rounded values for the checks of every build (run by hand
// after a change of the arguments; mpfr_tests checks that the records still are MPFR's):
//   mpfr_schreiben pruefsummen > tests/platform/mpfr_pruefsummen.inc   one checksum per chunk of 2^16
//                                                                      random arguments
//   mpfr_schreiben schwer > tests/platform/mpfr_schwer.inc             the hard arguments and the ones
//                                                                      found closest to a midpoint, in full
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "mpfr_referenz.h"

namespace {
using namespace gerundet_faelle;

void zahl(Bits b) { std::printf("{0x%" PRIx64 ",0x%x}", b.m, b.se); }

// Of n seeded candidates of a function, the k whose exact values lie closest to a midpoint.
std::vector<Fall> naechste_zur_mitte(int f, int n, int k) {
    std::vector<std::pair<double, Fall>> beste;
    x87_faelle::Zufall z(0xa11ce + static_cast<std::uint64_t>(f));
    for (int i = 0; i < n; ++i) {
        Fall c{f, {}, {0, 0}};
        const std::uint64_t m = z() | (1ULL << 63);
        const int e = static_cast<int>(z() % 60) - 30;
        c.a = {m, static_cast<std::uint16_t>(16383 + e)};
        if (f == ATAN2) c.b = {z() | (1ULL << 63), static_cast<std::uint16_t>(16383 + static_cast<int>(z() % 60) - 30)};
        if (f == LOG10 && i % 2) c.a = {(1ULL << 63) | (z() >> 20), 16383};  // next to 1
        beste.push_back({mpfr_referenz::abstand_zur_mitte(f, c.a, c.b), c});
        if (static_cast<int>(beste.size()) > 4 * k) {
            std::sort(beste.begin(), beste.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
            beste.resize(k);
        }
    }
    std::sort(beste.begin(), beste.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    beste.resize(k);
    std::vector<Fall> r;
    for (const auto& b : beste) r.push_back(b.second);
    return r;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "pruefsummen") == 0) {
        std::printf("// Written by mpfr_schreiben from GNU MPFR's values; do not edit. {function, chunk, checksum}.\n");
        for (int f = 0; f < ANZAHL_FUNKTIONEN; ++f)
            for (int s = 0; s < ZUFALL_ANZAHL / STUECK; ++s) {
                Pruefsumme p;
                for (int i = s * STUECK; i < (s + 1) * STUECK; ++i) {
                    const Fall c = zufallsfall(f, i);
                    p.dazu(mpfr_referenz::gerundet(f, c.a, c.b));
                }
                std::printf("{%d,%d,0x%016" PRIx64 "ULL},\n", f, s, p.h);
            }
        return 0;
    }
    if (argc > 1 && std::strcmp(argv[1], "schwer") == 0) {
        std::printf("// Written by mpfr_schreiben from GNU MPFR's values; do not edit. {function, a, b, result}:\n");
        std::printf("// the hard arguments, then per function those of 400000 candidates closest to a midpoint.\n");
        std::vector<Fall> alle = schwere_argumente();
        for (int f = 0; f < ANZAHL_FUNKTIONEN; ++f)
            for (const Fall& c : naechste_zur_mitte(f, 400000, 24)) alle.push_back(c);
        for (const Fall& c : alle) {
            std::printf("{%d,", c.f);
            zahl(c.a), std::printf(","), zahl(c.b), std::printf(","), zahl(mpfr_referenz::gerundet(c.f, c.a, c.b));
            std::printf("},\n");
        }
        return 0;
    }
    std::fprintf(stderr, "usage: mpfr_schreiben pruefsummen | schwer\n");
    return 2;
}
