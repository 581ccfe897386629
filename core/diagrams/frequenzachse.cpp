// Frame and w axis of one spectrum diagram.
#include "spektrum_diagramm.h"
#include "zahlformat.h"
#include "farben.h"

void frequenzachse_zeichnen(Canvas& c, const Einstellungen& z, const Spektrumdiagramme& d, int X) {
    const Farbschema f = farbschema(z);
    const int y_oben = d.y_oben;
    c.set_pen_width(1);
    c.set_pen_color(f.rahmen);
    c.rectangle(X, y_oben, X + 301, y_oben + 311);  // edges on X .. X + 300 and y_oben .. y_oben + 310

    for (int k = z.wmin_faktor; k <= z.wmax_faktor; ++k) {
        const int x = vielfache_x(z, X, k);
        c.line(x, y_oben, x, y_oben + 310);
    }

    c.set_pen_color(f.text);
    for (int k = z.wmin_faktor; k <= z.wmax_faktor; ++k) {
        const int x = vielfache_x(z, X, k);
        c.line(x, y_oben + 315, x, y_oben + 305);
        // The last tick names the axis instead of its number.
        if (k < z.wmax_faktor)
            c.text_out(x - 3, y_oben + 320, format_int(k));
        else
            c.text_out(x - 25, y_oben + 320, "-> w/wo");
    }

    // The line at w = 0 reaches 5 pixels beyond the frame at both ends.
    const int x0 = vielfache_x(z, X, 0);
    c.line(x0, y_oben - 5, x0, y_oben + 315);
}
