#pragma once
// Arguments for the recorded results of the program's own sine, cosine, atan2 and common logarithm:
// the same bits are expected in every build. Small and large arguments, multiples of π/2 and their
// neighbours, the arguments of the spectrum (w · T / 2 up to about 10^13), signed zeros.
#include <vector>

#include "arkustangens.h"
#include "sinus_kosinus.h"
#include "x87_faelle.h"
#include "zehnerlogarithmus.h"

namespace x87_faelle {

struct FunktionsErgebnis {
    Bits sin, cos, atan2, log10;
};

inline Extended als_extended(Bits b) { return ext::aus_bits(b.m, b.se); }
inline Bits als_bits(Extended x) {
    const ext::Bits b = ext::bits(x);
    return {b.m, static_cast<std::uint16_t>(b.se)};
}

inline std::vector<Paar> funktions_argumente() {
    std::vector<Paar> p;
    Zufall z(0xf00d);
    auto zahl_e = [&z](int von, int anzahl) {  // each draw in its own statement: the same order everywhere
        const std::uint64_t m = OBEN | z();
        const int e = von + z.bis(anzahl);
        const bool neg = z.bis(2);
        return zahl(m, e, neg);
    };
    for (int i = 0; i < 120; ++i) p.push_back({zahl_e(-6, 8), zahl_e(-6, 8)});
    for (int i = 0; i < 80; ++i) p.push_back({zahl_e(19, 30), zahl_e(-30, 60)});
    for (int i = 0; i < 40; ++i) p.push_back({zahl_e(0, 16000), zahl_e(-16000, 32000)});
    for (int k = 1; k < 40; ++k) {  // k · π/2 and a neighbour
        const Extended x = k * ext::mal_zweihoch(0xc90fdaa22168c235, -63);
        p.push_back({als_bits(x), als_bits(-x)});
        p.push_back({als_bits(x * 1024), als_bits(x * 1e-20)});
    }
    for (const Bits& b : besondere())
        for (const Bits& c : {besondere()[0], besondere()[1], besondere()[10], besondere()[16]}) p.push_back({b, c});
    return p;
}

inline FunktionsErgebnis funktionen(const Paar& p) {
    const Extended a = als_extended(p.a), b = als_extended(p.b);
    return {als_bits(sinus(a)), als_bits(kosinus(a)), als_bits(arkustangens2(a, b)), als_bits(zehnerlogarithmus(a))};
}

}  // namespace x87_faelle
