#pragma once
#include "einstellungen.h"
#include "farbe.h"

// The three colour schemes: colour on white, colour on black, black on white.
struct Farbschema {
    Farbe u1, u2, uges;     // curve colours of u1 / U1, u2 / U2, u ges / U ges
    Farbe fenster;          // window (background) colour
    Farbe text, rahmen;     // texts and axes, diagram frames
    bool mono_knopf_sichtbar;  // B_mono is offered only on a white window
    Farbe vergleich;           // a held reference: neither a curve colour nor the frame's

    Farbe kurve(Zeitfunktion f) const { return f == Zeitfunktion::u1 ? u1 : f == Zeitfunktion::u2 ? u2 : uges; }
};

// The scheme chosen by the two flags; without colour the background flag plays no part.
Farbschema farbschema(bool farbig, bool weiss_hintergrund);
inline Farbschema farbschema(const Einstellungen& e) { return farbschema(e.farbig, e.weiss_hintergrund); }
