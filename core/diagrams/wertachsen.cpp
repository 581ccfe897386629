#include "wertachsen.h"

#include "spektrum_diagramm.h"
#include "zahlformat.h"
#include "farben.h"

namespace {
using anordnung::WERTTEXT_LINKS, anordnung::WERTTEXT_UEBER;
constexpr int NULLLINIE_WEITER = 10;  // the zero line reaches this far beyond the right edge
}  // namespace

void lineare_wertachse(Canvas& c, const Einstellungen& e, const Spektrumgeometrie& g, char trenner) {
    const int X = g.links(), oben = g.oben(), unten = g.unten();
    c.set_pen_color(farbschema(e).text);
    c.set_pen_width(1);
    c.line(X - 5, oben, X + 5, oben);
    c.text_out(X - WERTTEXT_LINKS, oben - WERTTEXT_UEBER, format_exp4(g.hi(), trenner));
    c.line(X - 5, unten, X + 5, unten);
    c.text_out(X - WERTTEXT_LINKS, unten - WERTTEXT_UEBER, format_exp4(g.lo(), trenner));
    // Lies below the frame when the range starts above 0.
    const int y0 = g.y(0);
    c.line(X - 5, y0, g.rechts() + NULLLINIE_WEITER, y0);
}

void winkelachse(Canvas& c, const Einstellungen& e, const Spektrumgeometrie& g) {
    const int X = g.links();
    const Farbschema f = farbschema(e);
    c.set_pen_color(f.rahmen);
    c.set_pen_width(1);
    for (int i = -4; i <= 4; ++i) {
        const int y = g.y(45 * i);
        c.line(X - 3, y, g.rechts(), y);
        c.text_out(X - 35, y - WERTTEXT_UEBER, format_int(45 * i) + " \u00B0");
    }
    c.set_pen_color(f.text);
    const int y0 = g.y(0);
    c.line(X - 8, y0, g.rechts() + NULLLINIE_WEITER, y0);
}

namespace {
std::string db_text(Extended L, char trenner) { return format_fixed5_1(L, trenner) + " dB"; }
}  // namespace

void db_achse(Canvas& c, const Einstellungen& e, const Spektrum& s, const Spektrumgeometrie& g, char trenner) {
    const Farbschema f = farbschema(e);
    const int X = g.links(), oben = g.oben(), unten = g.unten();
    c.set_pen_color(f.rahmen);
    c.set_pen_width(1);
    for (int L = -50; L <= s.db_max; L += 10) {
        const int y = g.y(L);
        c.line(X - 3, y, g.rechts(), y);
        c.text_out(X - 50, y - WERTTEXT_UEBER, db_text(L, trenner));
    }

    // The linear magnitude that 0 dB stands for.
    c.text_out(X + 185, oben, "Maximum = " + format_exp4(s.betrag_max, trenner));

    c.set_pen_color(f.text);
    c.line(X - 8, unten, g.rechts() + NULLLINIE_WEITER, unten);
    c.line(X - 5, oben, X + 5, oben);
    c.text_out(X - 50, oben - WERTTEXT_UEBER, db_text(s.db_max, trenner));
    c.line(X - 5, unten, X + 5, unten);
    c.text_out(X - 50, unten - WERTTEXT_UEBER, db_text(s.db_min, trenner));
}
