#pragma once
#include <string>

#include "spektrum.h"
#include "zustand.h"

// Shared set-up of the spectrum tests: the default state and freshly reset extremes.
namespace spektrum_test {

constexpr long double PI_L = 3.14159265358979323846264338327950288L;
constexpr long double ZWEI_PI_L = 6.283185307179586477L;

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
