#include "zeitdiagramm.h"

#include <algorithm>

#include "zahlformat.h"
#include "farben.h"

namespace {
constexpr Rahmen R = Zeitgeometrie::RAHMEN;
constexpr int PEGELSTRICH = 10, ZEITSTRICH = 8;  // the ticks at u_min, u_max left of the frame, at t_min, t_max below it
constexpr int PFEIL = 6;                          // an arrow head's length and half width
}  // namespace

void zeitrahmen_zeichnen(Canvas& c, const Einstellungen& e) {
    c.set_pen_color(farbschema(e).rahmen);
    c.set_brush_clear();
    c.rectangle(R.links, R.oben, R.rechts() + 1, R.unten() + 1);  // the second corner is exclusive
    c.line(R.links, R.oben, R.links - PEGELSTRICH, R.oben);         // level of u_max
    c.line(R.links, R.unten(), R.links - PEGELSTRICH, R.unten());   // level of u_min
    c.line(R.links, R.unten(), R.links, R.unten() + ZEITSTRICH);    // t_min
    c.line(R.rechts(), R.unten(), R.rechts(), R.unten() + ZEITSTRICH);  // t_max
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
    c.text_out(R.links - 50, R.unten() + 10, "t min = " + format_exp4(d.t_min, trenner));
    c.text_out(R.rechts() - 50, R.unten() + 10, "t max = " + format_exp4(d.t_max, trenner));
}

void zeitachsen_zeichnen(Canvas& c, const Einstellungen& e, Zeitdiagramm& d) {
    d.x_null = d.geometrie().x(0);
    const int x0 = d.x_null, y0 = d.y_null;
    // Both axes reach beyond the frame, the arrow heads farther than the other ends.
    const int t_anfang = R.links - 20, t_spitze = R.rechts() + 21;
    const int u_anfang = R.unten() + 5, u_spitze = R.oben - 15;
    c.set_pen_color(farbschema(e).text);
    c.line(t_anfang, y0, t_spitze, y0);  // t axis with its arrow head
    c.line(t_spitze, y0, t_spitze - PFEIL, y0 - PFEIL);
    c.line(t_spitze, y0, t_spitze - PFEIL, y0 + PFEIL);
    c.text_out(t_spitze - PFEIL, y0 + 10, "t");
    c.line(x0, u_anfang, x0, u_spitze);  // u axis with its arrow head
    c.line(x0, u_spitze, x0 - PFEIL, u_spitze + PFEIL);
    c.line(x0, u_spitze, x0 + PFEIL, u_spitze + PFEIL);
}

void amplituden_beschriften(Canvas& c, const Zeitdiagramm& d, char trenner) {
    // Left of the ticks, each text's middle about on its level.
    c.text_out(R.links - 130, R.unten() - 6, "u min = " + format_exp4(d.u_min, trenner));
    c.text_out(R.links - 130, R.oben - 6, "u max = " + format_exp4(d.u_max, trenner));
}
