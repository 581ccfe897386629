#pragma once
#include "farbe.h"

// The three colour schemes: colour on white, colour on black, black on white.
struct Farbschema {
    Farbe u1, u2, uges;     // curve colours of u1 / U1, u2 / U2, u ges / U ges
    Farbe fenster;          // window (background) colour
    Farbe text, rahmen;     // texts and axes, diagram frames
    bool mono_knopf_sichtbar;  // B_mono is offered only on a white window
};

// The scheme chosen by the two flags; without colour the background flag plays no part.
Farbschema farbschema(bool farbig, bool weiss_hintergrund);

// Puts the scheme of zustand.farbig and zustand.weiss_hintergrund into the colour variables and the
// window colour of `zustand`, and returns it so the window can follow (background, B_mono).
Farbschema farbschema_setzen();
