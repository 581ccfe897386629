/*
 * Derives the client area from the window's outer size and the extent of its controls. The fixed
 * sizes are computed once, on the first call of fenstermasse(); client_groesse takes the extent
 * from there and varies only the frame.
 */
#include "fenstermasse.h"

#include <algorithm>

#include "steuerelemente.h"

namespace {
// The window's own controls (a panel's children lie inside it).
Groesse ausdehnung_der_steuerelemente() {
    Groesse g{0, 0};
    for (const Steuerelement& s : steuerelemente())
        if (s.eltern.empty()) g = {std::max(g.breite, s.x + s.breite), std::max(g.hoehe, s.y + s.hoehe)};
    return g;
}

Groesse client_in(Groesse rahmen_zuschlag, Groesse steuerelemente) {
    return {std::max(anordnung::FENSTER.breite - rahmen_zuschlag.breite, steuerelemente.breite),
            std::max(anordnung::FENSTER.hoehe - rahmen_zuschlag.hoehe, steuerelemente.hoehe)};
}
}  // namespace

const Fenstermasse& fenstermasse() {
    static const Fenstermasse m = [] {
        Fenstermasse f{anordnung::FENSTER, ausdehnung_der_steuerelemente(), anordnung::TITELLEISTE, {}};
        // Reads titelleiste and steuerelemente of f, so both must be set before; the title bar
        // takes height only.
        f.client = client_in({0, f.titelleiste}, f.steuerelemente);
        return f;
    }();
    return m;
}

Groesse client_groesse(Groesse rahmen_zuschlag) { return client_in(rahmen_zuschlag, fenstermasse().steuerelemente); }
