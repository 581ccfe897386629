#pragma once
#include <cmath>

#include "extended.h"
#include "einstellungen.h"

// The settings keep a peak value without sign and a polarity; a test that thinks in signed amplitudes
// sets both from one number. -0 gives the negative pulse of peak value 0, whose amplitude is -0 again.
inline void amplitude_setzen(Impuls& p, Extended U) {
    p.polung = ext::negativ(U) ? Polung::negativ : Polung::positiv;
    p.Uabs = ext::betrag(U);
}

// A pulse from the numbers of a table row: polarity ±1, peak value as entered, form 0 unchanged or 1
// differentiated.
inline Impuls impuls_aus(Impulsform impulsform, int polung, Extended Uabs, Extended T, Extended dT, int form) {
    Impuls p;
    p.impulsform = impulsform;
    p.einfluss = form == 1 ? Einfluss::abgeleitet : Einfluss::unveraendert;
    p.polung = polung < 0 ? Polung::negativ : Polung::positiv;
    p.Uabs = Uabs;
    p.T = T;
    p.dT = dT;
    return p;
}

// The polarity of a sign as tables write it (+1, -1).
inline Polung polung_aus(int vorzeichen) { return vorzeichen < 0 ? Polung::negativ : Polung::positiv; }

// One pulse's structure as a number 0 .. 11: shape code % 3, form (code / 3) % 2, polarity positive
// below 6.
inline void struktur_setzen(Impuls& p, int code) {
    p.impulsform = static_cast<Impulsform>(code % 3);
    p.einfluss = static_cast<Einfluss>((code / 3) % 2);
    p.polung = code < 6 ? Polung::positiv : Polung::negativ;
}
