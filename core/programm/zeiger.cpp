/*
 * Turns a pointer position into a readout: marker lines, text lines, label place, colours and one
 * joined announcement. zeiger_lesen tests the time diagram first, then the two spectrum diagrams,
 * and lets zeit_lesen or spektrum_lesen map the column back to t or w / wo. The spectrum value is
 * computed afresh for that w; only the dB reference and floor come from the drawn spectrum.
 */
#include "zeiger.h"

#include "farben.h"
#include "spektrum.h"
#include "texte.h"
#include "zahlformat.h"
#include "zeitwert.h"

namespace {
constexpr int ZEIT_LINKS = 400, ZEIT_RECHTS = 900, ZEIT_OBEN = 70, ZEIT_UNTEN = 190;
constexpr int SPEKTRUM_BREITE = 300, SPEKTRUM_HOEHE = 310;
constexpr int ABSTAND = 14;  // label from the pointer

// Both name tables are indexed by the numeric value of Zeitfunktion, so their order must stay u1,
// u2, uges; a further enumerator without an entry would read past the end.
const char* const ZEIT_NAME[3] = {"u1 ( t )", "u2 ( t )", "u ges ( t )"};
const char* const SPEKTRUM_NAME[3] = {"U1 ( j w )", "U2 ( j w )", "U ges ( j w )"};

void platzieren(Zeigeranzeige& z, int x, int y) {
    // The label flips to the left from x = 765 on: x = 764 puts it at 778, x = 765 at 751.
    z.links = x > 1024 - 260;  // a label of about 250 pixels would leave the window
    z.x = z.links ? x - ABSTAND : x + ABSTAND;
    z.y = y + ABSTAND;
}

Zeigeranzeige zeit_lesen(const Einstellungen& e, const Zeitdiagramm& d, int x, char trenner) {
    Zeigeranzeige z;
    z.sichtbar = true;
    z.striche.push_back({x, ZEIT_OBEN, ZEIT_UNTEN});
    const Extended t = zeit_der_spalte(d, x);
    z.zeilen.push_back("t = " + format_exp4(t, trenner));
    z.zeilen.push_back(std::string(ZEIT_NAME[static_cast<int>(e.zeitfunktion)]) + " = " +
                       format_exp4(zeitwert(e, d, e.zeitfunktion, t), trenner));
    return z;
}

Zeigeranzeige spektrum_lesen(const Einstellungen& e, const Spektrumdiagramme& d, int X, int x, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const auto N = [&sw](Extended v) { return format_exp4(v, sw.trenner); };
    Zeigeranzeige z;
    z.sichtbar = true;
    const int spalte = x - X;
    // The same column is marked in both diagrams, whichever one the pointer is in, since both
    // share the w axis.
    for (int links : {d.x_links, d.x_rechts}) z.striche.push_back({links + spalte, d.y_oben, d.y_oben + SPEKTRUM_HOEHE});
    const Extended q = frequenz_der_spalte(e, X, x);
    // q is the multiple of wo that the label shows; the density needs the absolute w, hence the
    // factor d.wo.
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
        // The floor is compared after the reference is subtracted: with a reference of -6 dB, a
        // value of -46 dB becomes -40 dB and only then meets db_min.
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

Extended zeit_der_spalte(const Zeitdiagramm& d, int x) {
    // Inverts the diagram's horizontal scale, both edges included: x = 400 gives t_min, 650 the
    // middle, 900 t_max.
    return d.t_min + (x - ZEIT_LINKS) * (d.t_max - d.t_min) / (ZEIT_RECHTS - ZEIT_LINKS);
}

Extended frequenz_der_spalte(const Einstellungen& e, int X, int x) {
    // The cast keeps the division out of integer arithmetic: for -3 .. 3, column 125 gives -3 +
    // 750 / 300 = -0.5, where whole numbers would give -1.
    return e.wmin_faktor + static_cast<Extended>(x - X) * (e.wmax_faktor - e.wmin_faktor) / SPEKTRUM_BREITE;
}

Zeigeranzeige zeiger_lesen(const Einstellungen& e, const Bild& b, int x, int y, const Schreibweise& sw) {
    Zeigeranzeige z;
    if (x >= ZEIT_LINKS && x <= ZEIT_RECHTS && y >= ZEIT_OBEN && y <= ZEIT_UNTEN)
        z = zeit_lesen(e, b.zeit, x, sw.trenner);
    else if (y >= b.spektrum.y_oben && y <= b.spektrum.y_oben + SPEKTRUM_HOEHE) {
        for (int X : {b.spektrum.x_links, b.spektrum.x_rechts})
            if (x >= X && x <= X + SPEKTRUM_BREITE) z = spektrum_lesen(e, b.spektrum, X, x, sw);
    }
    if (z.sichtbar) {
        // Placement and colours come after the reading because the assignment from zeit_lesen or
        // spektrum_lesen replaces all of z.
        platzieren(z, x, y);
        const Farbschema f = farbschema(e);
        z.farbe = f.text;
        z.hintergrund = f.fenster;
        z.ansage = text(Text::zeiger_ansage, sw.sprache);
        for (std::size_t i = 0; i < z.zeilen.size(); ++i) z.ansage += (i ? "; " : "") + z.zeilen[i];
    }
    return z;
}
