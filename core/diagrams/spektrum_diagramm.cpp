// The two spectrum diagrams in the three display modes.
#include "spektrum_diagramm.h"

#include "texte.h"
#include "wertachsen.h"
#include "zahlformat.h"
#include "farben.h"

namespace {
Farbe kurvenfarbe(const Einstellungen& e) { return farbschema(e).kurve(e.zeitfunktion); }

// The titles above both diagrams, the left one `dx_links` from its left edge.
void titel(Canvas& c, const Spektrumgeometrie& links, const Spektrumgeometrie& rechts, int dx_links, Sprache sp,
           Text titel_links, Text titel_rechts) {
    c.text_out(links.links() + dx_links, links.oben() - 19, std::string(text(titel_links, sp)));
    c.text_out(rechts.links() + 10, rechts.oben() - 19, std::string(text(titel_rechts, sp)));
}

// Both geometries share the w range and differ in side and value range. Each axis is drawn after
// its curve and so lies on top of it.
void betrag_linear_und_winkel(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const Spektrum& s = d.spektrum;
    const Spektrumgeometrie links(Spektrumseite::links, e, s.betrag_min, s.betrag_max);
    const Spektrumgeometrie rechts(Spektrumseite::rechts, e, s.winkel_min, s.winkel_max);
    titel(c, links, rechts, 10, sp, Text::titel_betrag, Text::titel_winkel);
    kurve_zeichnen(c, e, links, s.betrag);
    lineare_wertachse(c, e, links, sw.trenner);
    kurve_zeichnen(c, e, rechts, s.winkel);
    winkelachse(c, e, rechts);
}

// After a sweep that includes the dB column the range is -60 to 0. Without that column db_min and
// db_max are both 0, which leaves y() a span of zero to divide by.
void betrag_db_und_winkel(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const Spektrum& s = d.spektrum;
    const Spektrumgeometrie links(Spektrumseite::links, e, s.db_min, s.db_max);
    const Spektrumgeometrie rechts(Spektrumseite::rechts, e, s.winkel_min, s.winkel_max);
    // The negative offset starts the left title 50 pixels to the left of its frame.
    titel(c, links, rechts, -50, sp, Text::titel_betrag_db, Text::titel_winkel_db);
    kurve_zeichnen(c, e, links, s.betrag_db);
    db_achse(c, e, s, links, sw.trenner);
    kurve_zeichnen(c, e, rechts, s.winkel);
    winkelachse(c, e, rechts);
}

// The two parts are scaled independently, so equal heights left and right do not mean equal
// values. Both ranges contain 0, which keeps rechts.y(0) below inside the frame.
void real_und_imaginaerteil(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const Spektrum& s = d.spektrum;
    const Spektrumgeometrie links(Spektrumseite::links, e, s.real_min, s.real_max);
    const Spektrumgeometrie rechts(Spektrumseite::rechts, e, s.imag_min, s.imag_max);
    titel(c, links, rechts, 10, sp, Text::titel_realteil, Text::titel_imagteil);
    kurve_zeichnen(c, e, links, s.realteil);
    lineare_wertachse(c, e, links, sw.trenner);
    kurve_zeichnen(c, e, rechts, s.imagteil);
    lineare_wertachse(c, e, rechts, sw.trenner);
    // Only the imaginary diagram names its zero line.
    c.text_out(rechts.links() - anordnung::WERTTEXT_LINKS, rechts.y(0) - anordnung::WERTTEXT_UEBER,
               format_exp4(0, sw.trenner));
}
}  // namespace

// Consecutive samples are joined straight, without unwrapping: a jump of the angle from +180 to
// -180 degrees shows as a line across the diagram.
void kurve_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumgeometrie& g, const Abtastwerte& a) {
    c.set_pen_color(kurvenfarbe(e));
    c.set_pen_width(3);
    kurvenzug(c, g, a);
    // The wide pen is for the curve alone; axes drawn next start from width 1, though the pen
    // still has the curve's colour.
    c.set_pen_width(1);
}

// The sweep must have filled the columns of e.darstellung beforehand; changing the mode alone
// would draw values that were not computed for it.
void darstellung_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Schreibweise& sw) {
    // Drawn first so that the current curves and the axes cover the reference where they cross.
    if (d.vergleich) vergleichskurven_zeichnen(c, e, d);
    switch (e.darstellung) {
    case Darstellung::betrag_linear: betrag_linear_und_winkel(c, e, d, sw); break;
    case Darstellung::betrag_db: betrag_db_und_winkel(c, e, d, sw); break;
    case Darstellung::real_imag: real_und_imaginaerteil(c, e, d, sw); break;
    }
}

// The order matters: the sweep multiplies every grid frequency by d.wo, and the geometries that
// scale the curves copy the display ranges when they are built, so those must be final before
// darstellung_zeichnen.
void spektrum_zeichnen(Canvas& c, const Einstellungen& e, Spektrumdiagramme& d, const Einstellungen* vergleich,
                       const Schreibweise& sw, Spektrumvorrat* vorrat) {
    nullstelle_bestimmen(e, d);
    spektrum_abtasten(e, d.spektrum, d.wo, vorrat ? &vorrat->kurve : nullptr, spalten_fuer(e.darstellung));
    // Sampling the reference widens the ranges of d.spektrum, so it follows the sweep, which
    // resets them. Without a reference the old one is dropped, since d may be reused from an
    // earlier redraw and darstellung_zeichnen draws whatever d.vergleich holds.
    if (vergleich)
        vergleich_abtasten(e, *vergleich, d, vorrat);
    else
        d.vergleich.reset();
    // No value range is passed because the frequency axis uses only the frame edges and the
    // horizontal mapping.
    frequenzachse_zeichnen(c, e, Spektrumgeometrie(Spektrumseite::links, e));
    frequenzachse_zeichnen(c, e, Spektrumgeometrie(Spektrumseite::rechts, e));
    darstellung_zeichnen(c, e, d, sw);
}
