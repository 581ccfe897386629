#include <algorithm>
#include <cmath>

#include "farben.h"
#include "impulsbeitrag.h"
#include "zeitdiagramm.h"

using namespace zeit;

Extended abtastschritt(Extended t_min, Extended t_max) { return (t_max - t_min) / ZEIT_SCHRITTE; }

Extended abtastzeit(int j, Extended t_min, Extended t_max) {
    return t_min + j * abtastschritt(t_min, t_max);
}

namespace {
// An empty range (all samples equal) is widened symmetrically, so the flat curve and the zero line
// lie at mid-height instead of being divided by zero.
constexpr Extended EIN_ZEHNMILLIARDSTEL = ext::mal_zweihoch(0xdbe6fecebdedd5bf, -97);  // 1e-10 in the format

void leeren_bereich_weiten(Extended& u_min, Extended& u_max) {
    if (u_max - u_min > 0) return;
    const Extended v = u_min;
    const Extended d = EIN_ZEHNMILLIARDSTEL * std::max(Extended(1), ext::betrag(v));
    u_min = v - d;
    u_max = v + d;
}

// Running extremes of one row, widened in the order of its samples.
struct Extreme {
    Extended min = INFINITY, max = -INFINITY;
    void erweitern(Extended v) {
        if (v > max) max = v;
        if (v < min) min = v;
    }
};
}  // namespace

void zeitwerte_abtasten(const Einstellungen& z, Zeitdiagramm& d) {
    // The shapes are told apart here, not per sample.
    const Impulsterme p1 = impulsterme(z.impulse[0]);
    const Impulsterme p2 = impulsterme(z.impulse[1]);
    const Extended t_min = d.t_min, t_max = d.t_max;
    std::vector<Extended>* const u_werte = d.u_werte;
    for (int k = 0; k < 3; ++k) u_werte[k].resize(ZEIT_SCHRITTE + 1);
    const Extended dt = abtastschritt(t_min, t_max);
    // u ges adds unchanged pulses before derivatives, exactly as zeitwert(u ges, t) does.
    const bool impuls2_zuerst = p1.abgeleitet && !p2.abgeleitet;

    // The extremes are kept per row while sampling and joined row after row below, which finds the
    // same values (and of equal ones the same first) as one pass over row 1, row 2, row 3.
    Extreme zeile[3];
    for (int j = 0; j <= ZEIT_SCHRITTE; ++j) {
        const Extended t = t_min + j * dt;  // abtastzeit(j, t_min, t_max) with the step formed once
        // Each summand goes into its own row and into u ges at once; u ges takes the pulses in the
        // order of the additions, so its sums are formed exactly as zeitwert(u ges, t) forms them.
        Extended u1 = 0, u2 = 0, uges = 0;
        const auto dazu1 = [&](Extended v) { u1 += v, uges += v; };
        const auto dazu2 = [&](Extended v) { u2 += v, uges += v; };
        if (impuls2_zuerst) {
            beitraege(p2, t, dt, dazu2);
            beitraege(p1, t, dt, dazu1);
        } else {
            beitraege(p1, t, dt, dazu1);
            beitraege(p2, t, dt, dazu2);
        }
        u_werte[0][j] = u1;
        u_werte[1][j] = u2;
        u_werte[2][j] = uges;
        zeile[0].erweitern(u1);
        zeile[1].erweitern(u2);
        zeile[2].erweitern(uges);
    }

    Extended u_min = u_werte[0][0], u_max = u_werte[0][0];
    for (const Extreme& e : zeile) {
        if (e.max > u_max) u_max = e.max;
        if (e.min < u_min) u_min = e.min;
    }
    leeren_bereich_weiten(u_min, u_max);
    d.u_min = u_min;
    d.u_max = u_max;
    d.y_null = wert_zu_y(0, u_min, u_max);
}

namespace {
// One row's samples joined from the pen's place on: every sample mapped exactly as zeit_zu_x(abtastzeit(j))
// and wert_zu_y map it, with the step and the spans formed once.
void kurve(Canvas& c, const Extended* zeile, const Zeitdiagramm& d) {
    const Extended t_min = d.t_min, dt = abtastschritt(d.t_min, d.t_max), t_spanne = d.t_max - d.t_min;
    const Extended u_min = d.u_min, u_spanne = d.u_max - d.u_min;
    for (int j = 0; j <= ZEIT_SCHRITTE; ++j)
        c.line_to(zeit_spalte(t_min + j * dt, t_min, t_spanne), wert_zeile(zeile[j], u_min, u_spanne));
}

// The reference's time function on d's range; d's value range is widened to cover it, so neither
// curve is cut off. Drawn thin, without the stubs, in the reference colour.
void vergleich_zeichnen(Canvas& c, const Einstellungen& v, Farbe farbe, Zeitdiagramm& d) {
    Zeitdiagramm r;
    r.t_min = d.t_min;
    r.t_max = d.t_max;
    zeitwerte_abtasten(v, r);
    d.u_min = std::min(d.u_min, r.u_min);
    d.u_max = std::max(d.u_max, r.u_max);
    d.y_null = wert_zu_y(0, d.u_min, d.u_max);
    const std::vector<Extended>& zeile = r.zeile(v.zeitfunktion);
    c.set_pen_color(farbe);
    c.set_pen_width(1);
    c.move_to(400, wert_zu_y(zeile[0], d.u_min, d.u_max));
    kurve(c, zeile.data(), d);
}
}  // namespace

void zeitfunktion_zeichnen(Canvas& c, const Einstellungen& e, Zeitdiagramm& d, const Einstellungen* vergleich,
                           const Zeitachsen* fest) {
    const Farbschema f = farbschema(e);
    const Farbe farbe = f.kurve(e.zeitfunktion);
    c.set_pen_color(farbe);
    c.set_pen_width(3);
    zeitwerte_abtasten(e, d);
    if (fest) {
        d.u_min = fest->u_min;
        d.u_max = fest->u_max;
        d.y_null = wert_zu_y(0, d.u_min, d.u_max);
    }
    if (vergleich) {
        vergleich_zeichnen(c, *vergleich, f.vergleich, d);
        c.set_pen_color(farbe);
        c.set_pen_width(3);
    }

    const int y_null = d.y_null;
    // One polyline: stub on the zero line, all samples, back to the zero line, stub.
    c.move_to(390, y_null);
    c.line_to(400, y_null);
    kurve(c, d.zeile(e.zeitfunktion).data(), d);
    c.line_to(900, y_null);
    c.move_to(900, y_null);
    c.line_to(910, y_null);
    c.set_pen_width(1);
    c.set_pen_color(f.text);
}
