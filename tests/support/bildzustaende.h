/*
 * Provides named changes to the settings, each producing one picture to compare. A user of the
 * table passes an Einstellungen to a row's setzen and then draws it. The functions set only some
 * fields and leave the rest alone, so each case needs freshly constructed settings; otherwise
 * values from an earlier case remain.
 */
#pragma once
#include "einstellungen.h"

// A few pictures that between them draw every kind of line, fill and text of the redraw: the desktop's
// image canvas and the page's painter are both checked against them. `kennung` names a case on a
// command line and in file names.
struct Bildzustand {
    const char* kennung;
    const char* name;
    // A plain function pointer: the lambdas in the table convert to it only as long as they
    // capture nothing.
    void (*setzen)(Einstellungen&);
};

// With T = 10 and centres at -1 and 1 the bells span -6 to 4 and -4 to 6, so they overlap in the
// sum.
inline void zwei_glocken(Einstellungen& z) {
    z.impulse[0].impulsform = z.impulse[1].impulsform = Impulsform::cos2;
    z.impulse[0].T = z.impulse[1].T = 10;
    z.impulse[0].dT = -1, z.impulse[1].dT = 1;
    z.zeitfunktion = Zeitfunktion::uges;
    z.wmin_faktor = -5, z.wmax_faktor = 10;
}

inline const Bildzustand BILDZUSTAENDE[] = {
    {"start", "start-up", [](Einstellungen&) {}},
    {"glocken", "two bells, u ges, widest range", zwei_glocken},
    {"glocken_db", "two bells, dB and angle",
     [](Einstellungen& z) { zwei_glocken(z), z.darstellung = Darstellung::betrag_db; }},
    {"glocken_re_im", "two bells, real and imaginary part",
     [](Einstellungen& z) { zwei_glocken(z), z.darstellung = Darstellung::real_imag; }},
    {"spitzen", "spikes of a differentiated rectangle",
     [](Einstellungen& z) {
         z.impulse[0].einfluss = Einfluss::abgeleitet, z.zeitfunktion = Zeitfunktion::uges, z.impulse[1].T = 0.3L;
     }},
    {"dreieck_glocke_abgeleitet", "differentiated triangle and bell",
     [](Einstellungen& z) {
         z.impulse[0].impulsform = Impulsform::dreieck, z.impulse[0].einfluss = Einfluss::abgeleitet;
         z.impulse[1].impulsform = Impulsform::cos2, z.impulse[1].einfluss = Einfluss::abgeleitet;
         z.zeitfunktion = Zeitfunktion::uges, z.darstellung = Darstellung::real_imag, z.impulse[1].dT = 0.4L;
     }},
    {"schmal_und_breit", "narrow pulse far from a wide one",
     [](Einstellungen& z) {
         // Pulse 1 is only 1e-5 wide at -50, while pulse 2 reaches from 45 to 55, a width ratio of
         // one to a million.
         z.impulse[0].impulsform = Impulsform::dreieck, z.impulse[0].T = 1e-5L, z.impulse[0].dT = -50;
         z.impulse[1].T = 10, z.impulse[1].dT = 50, z.impulse[1].Uabs = 100;
         z.zeitfunktion = Zeitfunktion::u2, z.wmin_faktor = 0, z.wmax_faktor = 10;
     }},
    {"steil_schwarz", "steep triangle, u2 on black",
     [](Einstellungen& z) {
         // Each flank of the triangle takes T / 2 = 0.005.
         z.impulse[1].impulsform = Impulsform::dreieck, z.impulse[1].T = 0.01L, z.zeitfunktion = Zeitfunktion::u2;
         z.weiss_hintergrund = false;
     }},
    {"glocke_schwarzweiss", "bell in black and white",
     [](Einstellungen& z) {
         // The bell spans 1.3 - 1.5 = -0.2 to 2.8, so it is not symmetric about zero.
         z.impulse[0].impulsform = Impulsform::cos2, z.impulse[0].T = 3, z.impulse[0].dT = 1.3L, z.farbig = false;
         z.darstellung = Darstellung::betrag_db;
     }},
};
