// The two spectrum diagrams in the three display modes.
#include "spektrum_diagramm.h"

#include "wertachsen.h"
#include "zahlformat.h"
#include "zustand.h"

namespace {
Farbe kurvenfarbe() {
    const Zustand& z = zustand;
    if (z.zeitfunktion == 1) return z.farbe_u2;
    if (z.zeitfunktion == 2) return z.farbe_uges;
    return z.farbe_u1;
}

void titel(Canvas& c, int x_links_titel, const char* links, const char* rechts) {
    c.text_out(x_links_titel, y_oben - 19, links);
    c.text_out(x_rechts + 10, y_oben - 19, rechts);
}

void betrag_linear_und_winkel(Canvas& c) {
    titel(c, x_links + 10, "Betrag der gew\u00E4hlten Spektraldichtefunktion",
          "Winkel der gew\u00E4hlten Spektraldichtefunktion");
    kurve_zeichnen(c, betrag, betrag_min, betrag_max, x_links);
    lineare_wertachse(c, x_links, betrag_min, betrag_max);
    kurve_zeichnen(c, winkel, winkel_min, winkel_max, x_rechts);
    winkelachse(c, x_rechts);
}

void betrag_db_und_winkel(Canvas& c) {
    titel(c, x_links - 50, "Auf des Maximum bezogener Betrag der gew\u00E4hlten Spektraldichte-Funktion",
          "Winkel der gew\u00E4hlten Spektraldichte-Funktion");
    kurve_zeichnen(c, betrag_db, db_min, db_max, x_links);
    db_achse(c, x_links);
    kurve_zeichnen(c, winkel, winkel_min, winkel_max, x_rechts);
    winkelachse(c, x_rechts);
}

void real_und_imaginaerteil(Canvas& c) {
    titel(c, x_links + 10, "Realteil der gew\u00E4hlten Spektraldichte-Funktion",
          "Imagin\u00E4rteil der gew\u00E4hlten Spektraldichte-Funktion");
    kurve_zeichnen(c, realteil, real_min, real_max, x_links);
    lineare_wertachse(c, x_links, real_min, real_max);
    kurve_zeichnen(c, imagteil, imag_min, imag_max, x_rechts);
    lineare_wertachse(c, x_rechts, imag_min, imag_max);
    // Only the imaginary diagram names its zero line.
    c.text_out(x_rechts - 65, spektrum_y(0, imag_min, imag_max) - 7, format_exp4(0));
}
}  // namespace

// Consecutive samples are joined straight, without unwrapping: a jump of the angle from +180 to
// -180 degrees shows as a line across the diagram.
void kurve_zeichnen(Canvas& c, const Abtastwerte& a, long double lo, long double hi, int X) {
    const int n_anfang = 100 * zustand.wmin_faktor, n_ende = 100 * zustand.wmax_faktor;
    c.set_pen_color(kurvenfarbe());
    c.set_pen_width(3);
    c.move_to(X, spektrum_y(a[n_anfang], lo, hi));
    for (int n = n_anfang; n <= n_ende; ++n) c.line_to(frequenz_x(X, n), spektrum_y(a[n], lo, hi));
    c.set_pen_width(1);
}

void darstellung_zeichnen(Canvas& c) {
    switch (zustand.darstellung) {
    case 0: betrag_linear_und_winkel(c); break;
    case 1: betrag_db_und_winkel(c); break;
    case 2: real_und_imaginaerteil(c); break;
    default: break;
    }
}

void spektrum_zeichnen(Canvas& c, ControlTexts& controls) {
    nullstelle_bestimmen(controls);
    spektrum_abtasten(wo);
    x_links = 310;
    x_rechts = x_links + 300 + 90;
    y_oben = 335;
    frequenzachse_zeichnen(c, x_links);
    frequenzachse_zeichnen(c, x_rechts);
    darstellung_zeichnen(c);
}
