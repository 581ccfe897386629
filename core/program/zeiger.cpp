/*
 * Turns a picture point into text lines, marker strokes and a label position. zeiger_lesen picks
 * the diagram whose frame holds the point and lets zeit_lesen or spektrum_lesen fill in lines and
 * strokes; placement, colours and the spoken line are then added in the same way for both. A point
 * in no frame gives the default, invisible readout. Nothing is stored between calls.
 */
#include "zeiger.h"

#include <array>

#include "farben.h"
#include "fenstermasse.h"
#include "spektrum.h"
#include "texte.h"
#include "zahlformat.h"
#include "zeitwert.h"

namespace {
constexpr int ABSTAND = 14;  // label from the pointer
constexpr int LABEL_PLATZ = 260;  // a label of about 250 pixels and a margin

// Both tables are indexed by the numeric value of e.zeitfunktion, so their order and length must
// follow that enum.
const char* const ZEIT_NAME[3] = {"u1 ( t )", "u2 ( t )", "u ges ( t )"};
const char* const SPEKTRUM_NAME[3] = {"U1 ( j w )", "U2 ( j w )", "U ges ( j w )"};

void platzieren(Zeigeranzeige& z, int x, int y) {
    z.links = x > fenstermasse().client.breite - LABEL_PLATZ;  // right of x it would leave the client
    z.x = z.links ? x - ABSTAND : x + ABSTAND;
    z.y = y + ABSTAND;
}

Zeigeranzeige zeit_lesen(const Einstellungen& e, const Zeitdiagramm& d, int x, char trenner) {
    Zeigeranzeige z;
    z.sichtbar = true;
    z.striche.push_back({x, Zeitgeometrie::RAHMEN.oben, Zeitgeometrie::RAHMEN.unten()});
    const Extended t = d.geometrie().zeit(x);
    z.zeilen.push_back("t = " + format_exp4(t, trenner));
    z.zeilen.push_back(std::string(ZEIT_NAME[static_cast<int>(e.zeitfunktion)]) + " = " +
                       format_exp4(zeitwert(e, d, e.zeitfunktion, t), trenner));
    return z;
}

// Both diagrams of the settings e: their frames and the w range (the values are not mapped).
std::array<Spektrumgeometrie, 2> spektren(const Einstellungen& e) {
    return {Spektrumgeometrie(Spektrumseite::links, e), Spektrumgeometrie(Spektrumseite::rechts, e)};
}

// Column x of the diagram g, and the same column of the other diagram.
Zeigeranzeige spektrum_lesen(const Einstellungen& e, const Spektrumdiagramme& d, const Spektrumgeometrie& g, int x,
                             const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const auto N = [&sw](Extended v) { return format_exp4(v, sw.trenner); };
    Zeigeranzeige z;
    z.sichtbar = true;
    // The offset inside the hit frame is applied to both diagrams: a pointer 30 pixels right of
    // its frame's left edge marks column 30 in each.
    const int spalte = x - g.links();
    for (const Spektrumgeometrie& h : spektren(e)) z.striche.push_back({h.links() + spalte, h.oben(), h.unten()});
    const Extended q = g.frequenz(x);
    // q is a multiple of wo, as the label prints it; spektralwert gets the product with d.wo.
    const Spektralwert v = spektralwert(e, q * d.wo);
    const std::string name = SPEKTRUM_NAME[static_cast<int>(e.zeitfunktion)];
    const std::string betrag(text(Text::zeiger_betrag, sp)), winkel(text(Text::zeiger_winkel, sp));
    z.zeilen.push_back("w / wo = " + N(q));
    switch (e.darstellung) {
    case Darstellung::betrag_linear:
        z.zeilen.push_back(betrag + " | " + name + " | = " + N(v.betrag));
        z.zeilen.push_back(winkel + " = " + N(v.grad) + " \u00B0");
        break;
    case Darstellung::betrag_db: {
        // As the diagram shows it: related to the largest sampled magnitude, floored at its bottom.
        Extended db = v.db - d.spektrum.db_bezug;
        // With db_bezug = 20 and db_min = -60, a value of -50 dB becomes -70 and is shown as -60.
        if (db < d.spektrum.db_min) db = d.spektrum.db_min;
        z.zeilen.push_back(betrag + " | " + name + " | = " + N(db) + " dB");
        z.zeilen.push_back(winkel + " = " + N(v.grad) + " \u00B0");
        break;
    }
    case Darstellung::real_imag:
        z.zeilen.push_back(std::string(text(Text::zeiger_realteil, sp)) + " = " + N(v.re));
        z.zeilen.push_back(std::string(text(Text::zeiger_imagteil, sp)) + " = " + N(v.im));
        break;
    }
    return z;
}
}  // namespace

Zeigeranzeige zeiger_lesen(const Einstellungen& e, const Bild& b, int x, int y, const Schreibweise& sw) {
    Zeigeranzeige z;
    // y decides only which diagram is read and how high the label stands; the values depend on the
    // column alone. The spectrum frames are tried only when the time frame does not hold the
    // point.
    if (Zeitgeometrie::im_rahmen(x, y))
        z = zeit_lesen(e, b.zeit, x, sw.trenner);
    else
        for (const Spektrumgeometrie& g : spektren(e))
            if (g.enthaelt(x, y)) z = spektrum_lesen(e, b.spektrum, g, x, sw);
    if (z.sichtbar) {
        platzieren(z, x, y);
        const Farbschema f = farbschema(e);
        z.farbe = f.text;
        z.hintergrund = f.fenster;
        z.ansage = text(Text::zeiger_ansage, sw.sprache);
        for (std::size_t i = 0; i < z.zeilen.size(); ++i) z.ansage += (i ? "; " : "") + z.zeilen[i];
    }
    return z;
}
