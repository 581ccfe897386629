#pragma once
#include <cmath>

#include "extended.h"
#include "einstellungen.h"

// The settings keep a peak value without sign and a polarity; a test that thinks in signed amplitudes
// sets both from one number. -0 gives the negative pulse of peak value 0, whose amplitude is -0 again.
inline void amplitude_setzen(Einstellungen& e, int impuls, Extended U) {
    (impuls == 1 ? e.polung1 : e.polung2) = ext::negativ(U) ? -1 : +1;
    (impuls == 1 ? e.U1abs : e.U2abs) = ext::betrag(U);
}
