/*
 * Draws the value axes of the spectrum diagrams straight onto the canvas: a linear one, one for
 * angles and one for decibels. All three place inner values through spektrum_y with the range of
 * their axis, so grid lines and curves mapped over the same range agree. Each sets pen colour and
 * width before its first line and so does not depend on the pen left by an earlier call.
 */
#include "wertachsen.h"

#include "spektrum_diagramm.h"
#include "zahlformat.h"
#include "farben.h"

void lineare_wertachse(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, int X, Extended lo,
                       Extended hi, char trenner) {
    const int y_oben = d.y_oben;
    c.set_pen_color(farbschema(e).text);
    c.set_pen_width(1);
    c.line(X - 5, y_oben, X + 5, y_oben);
    c.text_out(X - 65, y_oben - 7, format_exp4(hi, trenner));
    c.line(X - 5, y_oben + 310, X + 5, y_oben + 310);
    c.text_out(X - 65, y_oben + 303, format_exp4(lo, trenner));
    // Lies below the frame when the range starts above 0.
    const int y0 = spektrum_y(d, 0, lo, hi);
    c.line(X - 5, y0, X + 310, y0);
}

void winkelachse(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, int X) {
    constexpr Extended lo = -180, hi = 180;
    const Farbschema f = farbschema(e);
    c.set_pen_color(f.rahmen);
    c.set_pen_width(1);
    for (int i = -4; i <= 4; ++i) {
        // Nine lines: i = -4 gives -180, the range's lower end, and i = 4 gives +180.
        const int y = spektrum_y(d, 45 * i, lo, hi);
        c.line(X - 3, y, X + 300, y);
        c.text_out(X - 35, y - 7, format_int(45 * i) + " \u00B0");
    }
    c.set_pen_color(f.text);
    const int y0 = spektrum_y(d, 0, lo, hi);
    c.line(X - 8, y0, X + 310, y0);
}

namespace {
std::string db_text(Extended L, char trenner) { return format_fixed5_1(L, trenner) + " dB"; }
}  // namespace

void db_achse(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, int X, char trenner) {
    const Farbschema f = farbschema(e);
    const Spektrum& s = d.spektrum;
    const int y_oben = d.y_oben;
    c.set_pen_color(f.rahmen);
    c.set_pen_width(1);
    // Whole tens only: db_max = 0 gives -50, -40 .. 0, six lines. The lower end db_min gets its
    // label from the end ticks further down.
    for (int L = -50; L <= s.db_max; L += 10) {
        const int y = spektrum_y(d, L, s.db_min, s.db_max);
        c.line(X - 3, y, X + 300, y);
        c.text_out(X - 50, y - 7, db_text(L, trenner));
    }

    // The linear magnitude that 0 dB stands for.
    c.text_out(X + 185, y_oben, "Maximum = " + format_exp4(s.betrag_max, trenner));

    // Drawn after the grid, so base line and end ticks lie over its lines.
    c.set_pen_color(f.text);
    c.line(X - 8, y_oben + 310, X + 310, y_oben + 310);
    c.line(X - 5, y_oben, X + 5, y_oben);
    c.text_out(X - 50, y_oben - 7, db_text(s.db_max, trenner));
    c.line(X - 5, y_oben + 310, X + 5, y_oben + 310);
    c.text_out(X - 50, y_oben + 303, db_text(s.db_min, trenner));
}
