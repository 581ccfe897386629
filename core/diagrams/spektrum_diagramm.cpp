// The two spectrum diagrams in the three display modes.
#include "spektrum_diagramm.h"

#include "texte.h"
#include "wertachsen.h"
#include "zahlformat.h"
#include "farben.h"

namespace {
Farbe kurvenfarbe(const Einstellungen& e) { return farbschema(e).kurve(e.zeitfunktion); }

void titel(Canvas& c, const Spektrumdiagramme& d, int x_links_titel, Sprache sp, Text links, Text rechts) {
    c.text_out(x_links_titel, d.y_oben - 19, std::string(text(links, sp)));
    c.text_out(d.x_rechts + 10, d.y_oben - 19, std::string(text(rechts, sp)));
}

void betrag_linear_und_winkel(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const Spektrum& s = d.spektrum;
    const int x_links = d.x_links, x_rechts = d.x_rechts;
    titel(c, d, x_links + 10, sp, Text::titel_betrag, Text::titel_winkel);
    kurve_zeichnen(c, e, d, s.betrag, s.betrag_min, s.betrag_max, x_links);
    lineare_wertachse(c, e, d, x_links, s.betrag_min, s.betrag_max, sw.trenner);
    kurve_zeichnen(c, e, d, s.winkel, s.winkel_min, s.winkel_max, x_rechts);
    winkelachse(c, e, d, x_rechts);
}

void betrag_db_und_winkel(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const Spektrum& s = d.spektrum;
    const int x_links = d.x_links, x_rechts = d.x_rechts;
    titel(c, d, x_links - 50, sp, Text::titel_betrag_db, Text::titel_winkel_db);
    kurve_zeichnen(c, e, d, s.betrag_db, s.db_min, s.db_max, x_links);
    db_achse(c, e, d, x_links, sw.trenner);
    kurve_zeichnen(c, e, d, s.winkel, s.winkel_min, s.winkel_max, x_rechts);
    winkelachse(c, e, d, x_rechts);
}

void real_und_imaginaerteil(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const Spektrum& s = d.spektrum;
    const int x_links = d.x_links, x_rechts = d.x_rechts;
    titel(c, d, x_links + 10, sp, Text::titel_realteil, Text::titel_imagteil);
    kurve_zeichnen(c, e, d, s.realteil, s.real_min, s.real_max, x_links);
    lineare_wertachse(c, e, d, x_links, s.real_min, s.real_max, sw.trenner);
    kurve_zeichnen(c, e, d, s.imagteil, s.imag_min, s.imag_max, x_rechts);
    lineare_wertachse(c, e, d, x_rechts, s.imag_min, s.imag_max, sw.trenner);
    // Only the imaginary diagram names its zero line.
    c.text_out(x_rechts - 65, spektrum_y(d, 0, s.imag_min, s.imag_max) - 7, format_exp4(0, sw.trenner));
}
}  // namespace

// Consecutive samples are joined straight, without unwrapping: a jump of the angle from +180 to
// -180 degrees shows as a line across the diagram.
void kurve_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Abtastwerte& a,
                    Extended lo, Extended hi, int X) {
    c.set_pen_color(kurvenfarbe(e));
    c.set_pen_width(3);
    kurvenzug(c, e, d, a, lo, hi, X);
    c.set_pen_width(1);
}

void darstellung_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Schreibweise& sw) {
    if (d.vergleich) vergleichskurven_zeichnen(c, e, d);
    switch (e.darstellung) {
    case Darstellung::betrag_linear: betrag_linear_und_winkel(c, e, d, sw); break;
    case Darstellung::betrag_db: betrag_db_und_winkel(c, e, d, sw); break;
    case Darstellung::real_imag: real_und_imaginaerteil(c, e, d, sw); break;
    }
}

void spektrum_zeichnen(Canvas& c, const Einstellungen& e, Spektrumdiagramme& d, const Einstellungen* vergleich,
                       const Schreibweise& sw) {
    nullstelle_bestimmen(e, d);
    spektrum_abtasten(e, d.spektrum, d.wo);
    if (vergleich)
        vergleich_abtasten(e, *vergleich, d);
    else
        d.vergleich.reset();
    d.x_links = 310;
    d.x_rechts = d.x_links + 300 + 90;
    d.y_oben = 335;
    frequenzachse_zeichnen(c, e, d, d.x_links);
    frequenzachse_zeichnen(c, e, d, d.x_rechts);
    darstellung_zeichnen(c, e, d, sw);
}
