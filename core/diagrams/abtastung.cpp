// The frequency sweep and the display ranges that the diagrams are scaled by.
#include "spektrum_diagramm.h"
#include "zustand.h"

namespace {
constexpr long double START_MIN = 1e10L, START_MAX = -1e10L;
constexpr long double DB_BODEN = -60;      // the dB diagram shows 60 dB below the maximum
constexpr long double KLEINSTER = 1e-10L;  // the smallest distance a range end keeps from 0
constexpr long double STRECKUNG = 1.0001L;  // grid points sit just off the zeros at multiples of wo

void zuruecksetzen() {
    betrag_min = winkel_min = db_min = real_min = imag_min = START_MIN;
    betrag_max = winkel_max = db_max = real_max = imag_max = START_MAX;
}

int erstes_n() { return 100 * zustand.wmin_faktor; }
int letztes_n() { return 100 * zustand.wmax_faktor + 99; }

// Magnitudes in dB relative to the largest sampled one, floored at -60 dB.
void db_normieren() {
    db_min = DB_BODEN;
    for (int n = erstes_n(); n <= letztes_n(); ++n) {
        betrag_db[n] = betrag_db[n] - db_max;
        if (betrag_db[n] < db_min) betrag_db[n] = db_min;
    }
    db_max = 0;
}
}  // namespace

// Every range gets a non-zero span, so that the vertical mapping never divides by zero.
void anzeigebereiche_bestimmen() {
    if (betrag_max == betrag_min) {
        betrag_max = betrag_max + KLEINSTER;
        betrag_min = betrag_min - KLEINSTER;
    }
    if (betrag_min < KLEINSTER) betrag_min = 0;

    winkel_min = -180;
    winkel_max = 180;

    // Real and imaginary scales always contain 0.
    if (real_max < KLEINSTER) real_max = KLEINSTER;
    if (real_min > -KLEINSTER) real_min = -KLEINSTER;
    if (imag_max < KLEINSTER) imag_max = KLEINSTER;
    if (imag_min > -KLEINSTER) imag_min = -KLEINSTER;
}

// 100 samples per multiple of wo from w min up to 99 samples beyond w max; those last samples are
// not drawn but take part in the scaling.
void spektrum_abtasten(long double wo) {
    zuruecksetzen();
    for (int k = zustand.wmin_faktor; k <= zustand.wmax_faktor; ++k) {
        for (int j = 0; j <= 99; ++j) {
            const long double w = (j * 0.01L + k) * wo * STRECKUNG;
            spektrum_berechnen(100 * k + j, w);
        }
    }
    db_normieren();
    anzeigebereiche_bestimmen();
}
