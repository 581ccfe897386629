#pragma once
#include <string>

#include "kreiszahl.h"
#include "spektrum.h"
#include "zustand.h"

// Shared set-up of the spectrum tests: the default state and freshly reset extremes.
namespace spektrum_test {

// The program's own π and 2π (the x87 2π is 6.283185307179586477).
constexpr long double PI_L = PI;
constexpr long double ZWEI_PI_L = ZWEI_PI;

inline void extreme_zuruecksetzen() {
    betrag_min = winkel_min = db_min = real_min = imag_min = 1e10L;
    betrag_max = winkel_max = db_max = real_max = imag_max = -1e10L;
}

struct Puls {
    std::string form;
    int einfluss;
    long double U, T, dT;
};

inline void setze_impuls(int nummer, const Puls& p) {
    if (nummer == 1) {
        zustand.impulsform1 = p.form;
        zustand.einfluss1 = p.einfluss;
        zustand.U1 = p.U;
        zustand.T1 = p.T;
        zustand.dT1 = p.dT;
    } else {
        zustand.impulsform2 = p.form;
        zustand.einfluss2 = p.einfluss;
        zustand.U2 = p.U;
        zustand.T2 = p.T;
        zustand.dT2 = p.dT;
    }
}

}  // namespace spektrum_test
