#pragma once
#include <string>

#include "farbe.h"

// The shape texts; every reader compares them exactly.
inline const std::string FORM_RECHTECK = "RECHTECK";
inline const std::string FORM_DREIECK = "DREIECK";
inline const std::string FORM_COS2 = "1 - cos\u00B2";

// The program-wide state: the two pulses, the display settings, the colours and the quantities one
// redraw hands to the next drawing step. It exists once (`zustand`); the control handlers write it,
// the redraw cycle and the computing and drawing routines read it.
struct Zustand {
    // Pulse values
    std::string impulsform1 = FORM_RECHTECK, impulsform2 = FORM_RECHTECK;
    int polung1 = +1, polung2 = -1;
    long double U1abs = 1.0L, U2abs = 1.0L;  // peak values as entered, without sign
    long double U1 = 1.0L, U2 = -1.0L;        // signed amplitudes, brought up to date by the redraw
    long double T1 = 1.0L, T2 = 1.0L;         // maximum widths
    long double dT1 = 0.0L, dT2 = 2.0L;       // time shifts (pulse centres)

    // The selected items of the radio groups. The core stores a selection when a face reports it and
    // hands every selection it makes itself back to the face, so they always equal what the controls show.
    int einfluss1 = 0, einfluss2 = 0;  // RG_einfluss1/2: 0 unchanged, 1 differentiated
    int zeitfunktion = 0;              // RG_zeitfunktion: 0 u1, 1 u2, 2 u ges
    int darstellung = 0;               // RG_spektrum: 0 magnitude+angle, 1 dB+angle, 2 real+imaginary

    // Display settings
    int wmin_faktor = -3, wmax_faktor = 3;
    bool weiss_hintergrund = true, farbig = true;
    Farbe farbe_u1 = farben::blau, farbe_u2 = farben::gruen, farbe_uges = farben::rot;
    Farbe farbe_text = farben::schwarz, farbe_rahmen = farben::silber;
    Farbe fenster_farbe = farben::weiss;  // the window (background) colour

    // Quantities of the picture, recomputed by every redraw
    long double t_min = 0.0L, t_max = 1.0L;
    long double u_min = -1.0L, u_max = 1.0L;
    int x_null = 0, y_null = 0;
};

extern Zustand zustand;
