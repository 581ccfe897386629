#pragma once
#include <cstring>

#include "einstellungen.h"

// What both fuzz targets check of settings: equality with the numbers bit for bit (so that -0 and +0
// differ), and that every setting lies where the controls and edits can put it.
namespace fuzz {

inline bool bitgleich(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

inline bool gleiche_einstellungen(const Einstellungen& a, const Einstellungen& b) {
    for (std::size_t k = 0; k < a.impulse.size(); ++k) {
        const Impuls &p = a.impulse[k], &q = b.impulse[k];
        if (p.impulsform != q.impulsform || p.einfluss != q.einfluss || p.polung != q.polung ||
            !bitgleich(p.Uabs, q.Uabs) || !bitgleich(p.T, q.T) || !bitgleich(p.dT, q.dT))
            return false;
    }
    return a.zeitfunktion == b.zeitfunktion && a.darstellung == b.darstellung && a.wmin_faktor == b.wmin_faktor &&
           a.wmax_faktor == b.wmax_faktor && a.weiss_hintergrund == b.weiss_hintergrund && a.farbig == b.farbig;
}

template <typename Wahl>
bool eine_von(Wahl w, int anzahl) {
    return static_cast<int>(w) >= 0 && static_cast<int>(w) < anzahl;
}

inline bool im_bereich(const Einstellungen& z) {
    auto in = [](Extended x, Extended a, Extended b) { return x >= a && x <= b && !(x == 0 && ext::negativ(x)); };
    for (const Impuls& p : z.impulse)
        if (!in(p.Uabs, 0, 100) || !in(p.T, 1e-10L, 10) || !in(p.dT, -50, 50) || !eine_von(p.impulsform, 3) ||
            !eine_von(p.einfluss, 2) || !eine_von(p.polung, 2))
            return false;
    return !z.ohne_impuls() && z.wmin_faktor >= -5 && z.wmin_faktor <= 0 && z.wmax_faktor >= 1 &&
           z.wmax_faktor <= 10 && eine_von(z.zeitfunktion, 3) && eine_von(z.darstellung, 3);
}

}  // namespace fuzz
