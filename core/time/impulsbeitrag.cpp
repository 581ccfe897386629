/*
 * Computes from one pulse's amplitude, width and shift the edges, slope and factors that do not
 * depend on time, for sampling to reuse.
 */
#include "impulsbeitrag.h"

namespace zeit {
Impulsterme impulsterme(const Impuls& impuls) {
    Impulsterme p;
    const Extended U = impuls.U(), T = impuls.T, dT = impuls.dT;
    p.impulsform = impuls.impulsform;
    p.abgeleitet = impuls.abgeleitet();
    p.U = U;
    p.T = T;
    p.dT = dT;
    p.halbe_breite = T / 2;
    p.anfang = dT - T / 2;
    p.ende = dT + T / 2;
    p.halbe_hoehe = U / 2;
    p.steigung = 2 * U / T;
    p.sinus_faktor = -(PI * U / T);
    return p;
}
}  // namespace zeit
