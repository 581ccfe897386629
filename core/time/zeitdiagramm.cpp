#include "zeitdiagramm.h"

#include <algorithm>

#include "zahlformat.h"
#include "farben.h"

void zeitrahmen_zeichnen(Canvas& c, const Einstellungen& e) {
    c.set_pen_color(farbschema(e).rahmen);
    c.set_brush_clear();
    c.rectangle(400, 70, 901, 191);  // visible edges at x 400, 900 and y 70, 190
    c.line(400, 70, 390, 70);        // level of u_max
    c.line(400, 190, 390, 190);      // level of u_min
    c.line(400, 190, 400, 198);      // t_min
    c.line(900, 190, 900, 198);      // t_max
}

// The range covers t = 0 and every pulse whose peak value is not 0, whichever function is shown.
void zeitbereich_bestimmen(const Einstellungen& z, Zeitdiagramm& d) {
    const Impuls &p1 = z.impulse[0], &p2 = z.impulse[1];
    const Extended anfang1 = p1.dT - p1.T / 2, ende1 = p1.dT + p1.T / 2;
    const Extended anfang2 = p2.dT - p2.T / 2, ende2 = p2.dT + p2.T / 2;

    Extended t_min = p1.Uabs == 0 ? anfang2 : p2.Uabs == 0 ? anfang1 : std::min(anfang1, anfang2);
    if (t_min >= 0) t_min = 0;
    Extended t_max = p1.Uabs == 0 ? ende2 : p2.Uabs == 0 ? ende1 : std::max(ende1, ende2);
    if (t_max <= 0) t_max = 0;
    d.t_min = t_min;
    d.t_max = t_max;
}

void zeitbereich_vereinen(const Einstellungen& v, Zeitdiagramm& d) {
    Zeitdiagramm r;
    zeitbereich_bestimmen(v, r);
    d.t_min = std::min(d.t_min, r.t_min);
    d.t_max = std::max(d.t_max, r.t_max);
}

void zeitbereich_beschriften(Canvas& c, const Einstellungen& e, const Zeitdiagramm& d, char trenner) {
    c.set_font_color(farbschema(e).text);  // stays for every later text of the redraw
    c.text_out(350, 200, "t min = " + format_exp4(d.t_min, trenner));
    c.text_out(850, 200, "t max = " + format_exp4(d.t_max, trenner));
}

void zeitachsen_zeichnen(Canvas& c, const Einstellungen& e, Zeitdiagramm& d) {
    d.x_null = zeit_zu_x(0, d.t_min, d.t_max);
    const int x0 = d.x_null, y0 = d.y_null;
    c.set_pen_color(farbschema(e).text);
    c.line(380, y0, 921, y0);  // t axis with its arrow head
    c.line(921, y0, 915, y0 - 6);
    c.line(921, y0, 915, y0 + 6);
    c.text_out(915, y0 + 10, "t");
    c.line(x0, 195, x0, 55);  // u axis with its arrow head
    c.line(x0, 55, x0 - 6, 61);
    c.line(x0, 55, x0 + 6, 61);
}

void amplituden_beschriften(Canvas& c, const Zeitdiagramm& d, char trenner) {
    c.text_out(270, 184, "u min = " + format_exp4(d.u_min, trenner));
    c.text_out(270, 64, "u max = " + format_exp4(d.u_max, trenner));
}
