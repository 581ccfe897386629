#pragma once
#include <string>

#include "extended.h"

// The shape texts; every reader compares them exactly.
inline const std::string FORM_RECHTECK = "RECHTECK";
inline const std::string FORM_DREIECK = "DREIECK";
inline const std::string FORM_COS2 = "1 - cos\u00B2";

// Everything the user sets, as one value: the two pulses, the examined time function, the display
// mode, the frequency range and the colour scheme. The initialisers are the program's defaults, the
// one place they are written. The picture is a function of such a value; whoever shows settings owns
// one, and a second one beside it (an export, an example being checked) costs nothing.
struct Einstellungen {
    // Pulse values
    std::string impulsform1 = FORM_RECHTECK, impulsform2 = FORM_RECHTECK;
    int einfluss1 = 0, einfluss2 = 0;  // 0 unchanged, 1 differentiated
    int polung1 = +1, polung2 = -1;
    Extended U1abs = 1.0, U2abs = 1.0;  // peak values as entered, without sign
    Extended T1 = 1.0, T2 = 1.0;        // maximum widths
    Extended dT1 = 0.0, dT2 = 2.0;      // time shifts (pulse centres)

    int zeitfunktion = 0;  // 0 u1, 1 u2, 2 u ges
    int darstellung = 0;   // 0 magnitude+angle, 1 dB+angle, 2 real+imaginary

    // Display settings
    int wmin_faktor = -3, wmax_faktor = 3;  // the w axis runs from wmin_faktor · wo to wmax_faktor · wo
    bool weiss_hintergrund = true, farbig = true;

    // The signed amplitudes.
    Extended U1() const { return polung1 * U1abs; }
    Extended U2() const { return polung2 * U2abs; }

    bool operator==(const Einstellungen&) const = default;
};
