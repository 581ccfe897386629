#include <algorithm>
#include <cmath>

#include "impulsbeitrag.h"
#include "zeitdiagramm.h"
#include "zustand.h"

using namespace zeit;

long double u_werte[3][ZEIT_SCHRITTE + 1];

long double abtastschritt(long double t_min, long double t_max) { return (t_max - t_min) / ZEIT_SCHRITTE; }

long double abtastzeit(int j, long double t_min, long double t_max) {
    return t_min + j * abtastschritt(t_min, t_max);
}

namespace {
// An empty range (all samples equal) is widened symmetrically, so the flat curve and the zero line
// lie at mid-height instead of being divided by zero.
void leeren_bereich_weiten(long double& u_min, long double& u_max) {
    if (u_max - u_min > 0) return;
    const long double v = u_min;
    const long double d = 1e-10L * std::max(1.0L, std::fabs(v));
    u_min = v - d;
    u_max = v + d;
}

// Running extremes of one row, widened in the order of its samples.
struct Extreme {
    long double min = INFINITY, max = -INFINITY;
    void erweitern(long double v) {
        if (v > max) max = v;
        if (v < min) min = v;
    }
};
}  // namespace

void zeitwerte_abtasten() {
    Zustand& z = zustand;
    // The state is read once; the shapes are told apart here, not per sample.
    const Impuls p1 = impuls_aus(z.impulsform1, z.einfluss1, z.U1, z.T1, z.dT1);
    const Impuls p2 = impuls_aus(z.impulsform2, z.einfluss2, z.U2, z.T2, z.dT2);
    const long double t_min = z.t_min, t_max = z.t_max;
    const long double dt = abtastschritt(t_min, t_max);
    // u ges adds unchanged pulses before derivatives, exactly as zeitwert(3, t) does.
    const bool impuls2_zuerst = p1.abgeleitet && !p2.abgeleitet;

    // The extremes are kept per row while sampling and joined row after row below, which finds the
    // same values (and of equal ones the same first) as one pass over row 1, row 2, row 3.
    Extreme zeile[3];
    for (int j = 0; j <= ZEIT_SCHRITTE; ++j) {
        const long double t = abtastzeit(j, t_min, t_max);
        // Each summand goes into its own row and into u ges at once; u ges takes the pulses in the
        // order of the additions, so its sums are formed exactly as zeitwert(3, t) forms them.
        long double u1 = 0, u2 = 0, uges = 0;
        const auto dazu1 = [&](long double v) { u1 += v, uges += v; };
        const auto dazu2 = [&](long double v) { u2 += v, uges += v; };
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

    long double u_min = u_werte[0][0], u_max = u_werte[0][0];
    for (const Extreme& e : zeile) {
        if (e.max > u_max) u_max = e.max;
        if (e.min < u_min) u_min = e.min;
    }
    leeren_bereich_weiten(u_min, u_max);
    z.u_min = u_min;
    z.u_max = u_max;
    z.y_null = wert_zu_y(0, u_min, u_max);
}

void zeitfunktion_zeichnen(Canvas& c, int auswahl) {
    const Zustand& z = zustand;
    const bool gezeichnet = auswahl >= 1 && auswahl <= 3;
    if (gezeichnet) {
        const Farbe farbe[3] = {z.farbe_u1, z.farbe_u2, z.farbe_uges};
        c.set_pen_color(farbe[auswahl - 1]);
        c.set_pen_width(3);
    }
    zeitwerte_abtasten();

    if (gezeichnet) {
        const long double* const zeile = u_werte[auswahl - 1];
        const long double t_min = z.t_min, t_max = z.t_max, u_min = z.u_min, u_max = z.u_max;
        const int y_null = z.y_null;
        // One polyline: stub on the zero line, all samples, back to the zero line, stub.
        c.move_to(390, y_null);
        c.line_to(400, y_null);
        for (int j = 0; j <= ZEIT_SCHRITTE; ++j)
            c.line_to(zeit_zu_x(abtastzeit(j, t_min, t_max), t_min, t_max), wert_zu_y(zeile[j], u_min, u_max));
        c.line_to(900, y_null);
        c.move_to(900, y_null);
        c.line_to(910, y_null);
    }
    c.set_pen_width(1);
    c.set_pen_color(z.farbe_text);
}
