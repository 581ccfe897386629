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
    Impulsform form;
    int einfluss;  // 0 unchanged, 1 differentiated
    Extended U, T, dT;  // U signed: the polarity and the peak value together
};

// Pulse k (0 or 1) of e.
inline void setze_impuls(Einstellungen& e, std::size_t k, const Puls& p) {
    Impuls& i = e.impulse[k];
    amplitude_setzen(i, p.U);
    i.impulsform = p.form;
    i.einfluss = static_cast<Einfluss>(p.einfluss);
    i.T = p.T;
    i.dT = p.dT;
}
}  // namespace spektrum_test
