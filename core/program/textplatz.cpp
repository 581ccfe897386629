/*
 * Places measured texts by plain arithmetic on pixel sizes, without state.
 */
#include "textplatz.h"

#include <algorithm>

int label_breite(const Steuerelement& label, int textbreite) { return std::max(label.breite, textbreite); }

Ecke zeiger_label_ecke(const Zeigeranzeige& z, int breite, int hoehe, int hoehe_client) {
    // A label higher than the client area gets a negative y.
    return {z.links ? z.x - breite : z.x, std::min(z.y, hoehe_client - hoehe)};
}
