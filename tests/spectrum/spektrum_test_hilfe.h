#pragma once
#include <string>

#include "extended.h"
#include "amplitude.h"
#include "einstellungen.h"
#include "kreiszahl.h"
#include "spektrum.h"

// Shared set-up of the spectrum tests: pulses set into settings, and freshly reset extremes.
namespace spektrum_test {

// The program's own π and 2π (the x87 2π is 6.283185307179586477).
constexpr Extended PI_L = PI;
constexpr Extended ZWEI_PI_L = ZWEI_PI;

// The extremes as a sweep starts them, so that the first sample sets each of them.
inline void extreme_zuruecksetzen(Spektrum& s) {
    s.betrag_min = s.winkel_min = s.db_min = s.real_min = s.imag_min = 1e10L;
    s.betrag_max = s.winkel_max = s.db_max = s.real_max = s.imag_max = -1e10L;
}

struct Puls {
    std::string form;
    int einfluss;
    Extended U, T, dT;  // U signed: the polarity and the peak value together
};

inline void setze_impuls(Einstellungen& e, int nummer, const Puls& p) {
    amplitude_setzen(e, nummer, p.U);
    if (nummer == 1) {
        e.impulsform1 = p.form;
        e.einfluss1 = p.einfluss;
        e.T1 = p.T;
        e.dT1 = p.dT;
    } else {
        e.impulsform2 = p.form;
        e.einfluss2 = p.einfluss;
        e.T2 = p.T;
        e.dT2 = p.dT;
    }
}

}  // namespace spektrum_test
