/*
 * Picks one of three colour sets from two flags and copies its six colours into the shared
 * `zustand`; the flag for the button travels only in the return value.
 */
#include "farben.h"

#include "zustand.h"

Farbschema farbschema(bool farbig, bool weiss_hintergrund) {
    using namespace farben;
    if (!farbig) return {schwarz, schwarz, schwarz, weiss, schwarz, grau, true};
    if (weiss_hintergrund) return {blau, gruen, rot, weiss, schwarz, silber, true};
    return {aqua, lime, rot, schwarz, weiss, grau, false};
}

Farbschema farbschema_setzen() {
    Zustand& z = zustand;
    const Farbschema s = farbschema(z.farbig, z.weiss_hintergrund);
    z.farbe_u1 = s.u1;
    z.farbe_u2 = s.u2;
    z.farbe_uges = s.uges;
    z.fenster_farbe = s.fenster;
    z.farbe_text = s.text;
    z.farbe_rahmen = s.rahmen;
    return s;
}
