#pragma once
#include <string>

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
    long double U1abs = 1.0L, U2abs = 1.0L;  // peak values as entered, without sign
    long double T1 = 1.0L, T2 = 1.0L;        // maximum widths
    long double dT1 = 0.0L, dT2 = 2.0L;      // time shifts (pulse centres)

    int zeitfunktion = 0;  // 0 u1, 1 u2, 2 u ges
    int darstellung = 0;   // 0 magnitude+angle, 1 dB+angle, 2 real+imaginary

    // Display settings
    int wmin_faktor = -3, wmax_faktor = 3;  // the w axis runs from wmin_faktor · wo to wmax_faktor · wo
    bool weiss_hintergrund = true, farbig = true;

    // The signed amplitudes.
    long double U1() const { return polung1 * U1abs; }
    long double U2() const { return polung2 * U2abs; }

    bool operator==(const Einstellungen&) const = default;
};
