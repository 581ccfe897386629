// The frequency sweep and the display ranges that the diagrams are scaled by.
#include "spektrum_diagramm.h"

namespace {
constexpr Extended START_MIN = 1e10, START_MAX = -1e10;
constexpr Extended DB_BODEN = -60;      // the dB diagram shows 60 dB below the maximum
// the smallest distance a range end keeps from 0: 1e-10 in the format
constexpr Extended KLEINSTER = ext::mal_zweihoch(0xdbe6fecebdedd5bf, -97);
// grid points sit just off the zeros at multiples of wo: 1.0001 in the format
constexpr Extended STRECKUNG = ext::mal_zweihoch(0x800346dc5d638866, -63);
constexpr Extended HUNDERTSTEL = ext::mal_zweihoch(0xa3d70a3d70a3d70a, -70);  // 0.01 in the format

void zuruecksetzen(Spektrum& s) {
    s.betrag_min = s.winkel_min = s.db_min = s.real_min = s.imag_min = START_MIN;
    s.betrag_max = s.winkel_max = s.db_max = s.real_max = s.imag_max = START_MAX;
}

// Magnitudes in dB relative to the largest sampled one, floored at -60 dB.
void db_normieren(const Einstellungen& e, Spektrum& s) {
    s.db_min = DB_BODEN;
    s.db_bezug = s.db_max;
    for (int n = 100 * e.wmin_faktor; n <= 100 * e.wmax_faktor + 99; ++n) {
        s.betrag_db[n] = s.betrag_db[n] - s.db_max;
        if (s.betrag_db[n] < s.db_min) s.betrag_db[n] = s.db_min;
    }
    s.db_max = 0;
}
}  // namespace

// Every range gets a non-zero span, so that the vertical mapping never divides by zero.
void anzeigebereiche_bestimmen(Spektrum& s) {
    if (s.betrag_max == s.betrag_min) {
        s.betrag_max = s.betrag_max + KLEINSTER;
        s.betrag_min = s.betrag_min - KLEINSTER;
    }
    if (s.betrag_min < KLEINSTER) s.betrag_min = 0;

    s.winkel_min = -180;
    s.winkel_max = 180;

    // Real and imaginary scales always contain 0.
    if (s.real_max < KLEINSTER) s.real_max = KLEINSTER;
    if (s.real_min > -KLEINSTER) s.real_min = -KLEINSTER;
    if (s.imag_max < KLEINSTER) s.imag_max = KLEINSTER;
    if (s.imag_min > -KLEINSTER) s.imag_min = -KLEINSTER;
}

// 100 samples per multiple of wo from w min up to 99 samples beyond w max; those last samples are
// not drawn but take part in the scaling.
void spektrum_abtasten(const Einstellungen& e, Spektrum& s, Extended wo, Dichtevorrat* vorrat, Spalten spalten) {
    zuruecksetzen(s);
    s.spalten = spalten;
    const auto abtasten = [&](auto&& berechnen) {
        for (int k = e.wmin_faktor; k <= e.wmax_faktor; ++k) {
            for (int j = 0; j <= 99; ++j) {
                const Extended w = (j * HUNDERTSTEL + k) * wo * STRECKUNG;
                berechnen(100 * k + j, w);
            }
        }
    };
    if (vorrat)
        abtasten([&](int n, Extended w) { spektrum_berechnen(e, s, n, w, *vorrat, spalten); });
    else
        abtasten([&](int n, Extended w) { spektrum_berechnen(e, s, n, w, spalten); });
    if (spalten.db) db_normieren(e, s);
    else s.db_min = s.db_max = s.db_bezug = 0;
    anzeigebereiche_bestimmen(s);
}
