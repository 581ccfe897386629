// Frame and w axis of one spectrum diagram.
#include "spektrum_diagramm.h"
#include "zahlformat.h"
#include "farben.h"

void frequenzachse_zeichnen(Canvas& c, const Einstellungen& z, const Spektrumgeometrie& g) {
    using namespace anordnung;
    const Farbschema f = farbschema(z);
    const int oben = g.oben(), unten = g.unten();
    c.set_pen_width(1);
    c.set_pen_color(f.rahmen);
    c.rectangle(g.links(), oben, g.rechts() + 1, unten + 1);  // the second corner is exclusive

    for (int k = z.wmin_faktor; k <= z.wmax_faktor; ++k) {
        const int x = g.x_vielfaches(k);
        c.line(x, oben, x, unten);
    }

    c.set_pen_color(f.text);
    for (int k = z.wmin_faktor; k <= z.wmax_faktor; ++k) {
        const int x = g.x_vielfaches(k);
        c.line(x, unten + 5, x, unten - 5);
        // The last tick names the axis instead of its number.
        if (k < z.wmax_faktor)
            c.text_out(x - 3, unten + W_TEXT_UNTER_RAHMEN, format_int(k));
        else
            c.text_out(x - W_ACHSENNAME_LINKS, unten + W_TEXT_UNTER_RAHMEN, std::string(W_ACHSENNAME));
    }

    // The line at w = 0 reaches 5 pixels beyond the frame at both ends.
    const int x0 = g.x_vielfaches(0);
    c.line(x0, oben - 5, x0, unten + 5);
}
