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

namespace {
// Where a pulse's summands at sample j come from: computed; computed and kept in a row; or the kept
// ones of a row added again. All three hand `dazu` the same values in the same order.
struct Rechnen {
    Impulsterme p;
    Extended dt;
    template <typename Dazu>
    void operator()(int, Extended t, Dazu&& dazu) const { beitraege(p, t, dt, dazu); }
};

struct RechnenUndBehalten {
    const Impulsterme& p;
    Extended dt;
    Impulsreihe& r;
    template <typename Dazu>
    void operator()(int j, Extended t, Dazu&& dazu) const {
        std::uint8_t n = 0;
        beitraege(p, t, dt, [&](Extended v) {
            (n == 0 ? r.erster : r.zweiter)[j] = v;
            ++n;
            dazu(v);
        });
        r.anzahl[j] = n;
    }
};

struct Wiederholen {
    const Impulsreihe& r;
    template <typename Dazu>
    void operator()(int j, Extended, Dazu&& dazu) const {
        const int n = r.anzahl[j];
        if (n > 0) dazu(r.erster[j]);
        if (n > 1) dazu(r.zweiter[j]);
    }
};

template <typename Quelle1, typename Quelle2>
void abtasten(const Impulsterme& p1, const Impulsterme& p2, Zeitdiagramm& d, Quelle1 quelle1, Quelle2 quelle2) {
    const Extended t_min = d.t_min, t_max = d.t_max;
    std::vector<Extended>* const u_werte = d.u_werte;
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
            quelle2(j, t, dazu2);
            quelle1(j, t, dazu1);
        } else {
            quelle1(j, t, dazu1);
            quelle2(j, t, dazu2);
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
    d.y_null = d.geometrie().y(0);
}

// A row about to be filled for pulse p on d's range; it counts as filled once the sampling is done.
Impulsreihe& neu_fuellen(Impulsreihe& r, const Impuls& p, const Zeitdiagramm& d) {
    r.gefuellt = false;
    r.impuls = p;
    r.t_min = d.t_min;
    r.t_max = d.t_max;
    r.erster.resize(ZEIT_SCHRITTE + 1);
    r.zweiter.resize(ZEIT_SCHRITTE + 1);
    r.anzahl.resize(ZEIT_SCHRITTE + 1);
    return r;
}
}  // namespace

void zeitwerte_abtasten(const Einstellungen& z, Zeitdiagramm& d, Reihenvorrat* vorrat) {
    // The shapes are told apart here, not per sample.
    const Impulsterme p1 = impulsterme(z.impulse[0]);
    const Impulsterme p2 = impulsterme(z.impulse[1]);
    for (int k = 0; k < 3; ++k) d.u_werte[k].resize(ZEIT_SCHRITTE + 1);
    const Extended dt = abtastschritt(d.t_min, d.t_max);
    if (!vorrat) {
        abtasten(p1, p2, d, Rechnen{p1, dt}, Rechnen{p2, dt});
        return;
    }
    Impulsreihe& r1 = vorrat->reihe[0];
    Impulsreihe& r2 = vorrat->reihe[1];
    const bool behalten1 = r1.passt(z.impulse[0], d.t_min, d.t_max);
    const bool behalten2 = r2.passt(z.impulse[1], d.t_min, d.t_max);
    if (behalten1 && behalten2) {
        abtasten(p1, p2, d, Wiederholen{r1}, Wiederholen{r2});
    } else if (behalten1) {
        abtasten(p1, p2, d, Wiederholen{r1}, RechnenUndBehalten{p2, dt, neu_fuellen(r2, z.impulse[1], d)});
    } else if (behalten2) {
        abtasten(p1, p2, d, RechnenUndBehalten{p1, dt, neu_fuellen(r1, z.impulse[0], d)}, Wiederholen{r2});
    } else {
        abtasten(p1, p2, d, RechnenUndBehalten{p1, dt, neu_fuellen(r1, z.impulse[0], d)},
                 RechnenUndBehalten{p2, dt, neu_fuellen(r2, z.impulse[1], d)});
    }
    r1.gefuellt = r2.gefuellt = true;
}

namespace {
constexpr Rahmen R = Zeitgeometrie::RAHMEN;
constexpr int STUMMEL = 10;  // the curve's ends on the zero line beyond the frame

// One row's samples joined from the pen's place on: every sample mapped exactly as the geometry maps
// abtastzeit(j) and its value, with the step and (in the geometry) the spans formed once. The columns
// depend on the time range alone: with `vorrat` (a drag's, whose range stays) they are kept there.
void kurve(Canvas& c, const Extended* zeile, const Zeitdiagramm& d, Zeitvorrat* vorrat) {
    const Zeitgeometrie g = d.geometrie();
    const Extended t_min = d.t_min, dt = abtastschritt(d.t_min, d.t_max);
    if (!vorrat) {
        for (int j = 0; j <= ZEIT_SCHRITTE; ++j) c.line_to(g.x(t_min + j * dt), g.y(zeile[j]));
        return;
    }
    std::vector<int>& x = vorrat->spalten;
    if (!(vorrat->spalten_gefuellt && gleiche_bits(vorrat->spalten_t_min, d.t_min) &&
          gleiche_bits(vorrat->spalten_t_max, d.t_max))) {
        x.resize(ZEIT_SCHRITTE + 1);
        for (int j = 0; j <= ZEIT_SCHRITTE; ++j) x[j] = g.x(t_min + j * dt);
        vorrat->spalten_t_min = d.t_min;
        vorrat->spalten_t_max = d.t_max;
        vorrat->spalten_gefuellt = true;
    }
    for (int j = 0; j <= ZEIT_SCHRITTE; ++j) c.line_to(x[j], g.y(zeile[j]));
}

// The reference's time function on d's range; d's value range is widened to cover it, so neither
// curve is cut off. Drawn thin, without the stubs, in the reference colour.
void vergleich_zeichnen(Canvas& c, const Einstellungen& v, Farbe farbe, Zeitdiagramm& d, Zeitvorrat* vorrat) {
    Zeitdiagramm neu;
    const bool behalten = vorrat && vorrat->vergleich_gefuellt && gleiche_bits(vorrat->vergleich_von, v) &&
                          gleiche_bits(vorrat->vergleich.t_min, d.t_min) && gleiche_bits(vorrat->vergleich.t_max, d.t_max);
    Zeitdiagramm& r = vorrat ? vorrat->vergleich : neu;
    if (!behalten) {
        if (vorrat) vorrat->vergleich_gefuellt = false;
        r.t_min = d.t_min;
        r.t_max = d.t_max;
        zeitwerte_abtasten(v, r);
        if (vorrat) {
            vorrat->vergleich_von = v;
            vorrat->vergleich_gefuellt = true;
        }
    }
    d.u_min = std::min(d.u_min, r.u_min);
    d.u_max = std::max(d.u_max, r.u_max);
    d.y_null = d.geometrie().y(0);
    const std::vector<Extended>& zeile = r.zeile(v.zeitfunktion);
    c.set_pen_color(farbe);
    c.set_pen_width(1);
    c.move_to(R.links, d.geometrie().y(zeile[0]));
    kurve(c, zeile.data(), d, vorrat);
}
}  // namespace

void zeitfunktion_zeichnen(Canvas& c, const Einstellungen& e, Zeitdiagramm& d, const Einstellungen* vergleich,
                           const Zeitachsen* fest, Zeitvorrat* vorrat) {
    const Farbschema f = farbschema(e);
    const Farbe farbe = f.kurve(e.zeitfunktion);
    c.set_pen_color(farbe);
    c.set_pen_width(3);
    zeitwerte_abtasten(e, d, vorrat ? &vorrat->kurve : nullptr);
    if (fest) {
        d.u_min = fest->u_min;
        d.u_max = fest->u_max;
        d.y_null = d.geometrie().y(0);
    }
    if (vergleich) {
        vergleich_zeichnen(c, *vergleich, f.vergleich, d, vorrat);
        c.set_pen_color(farbe);
        c.set_pen_width(3);
    }

    const int y_null = d.y_null;
    // One polyline: stub on the zero line, all samples, back to the zero line, stub.
    c.move_to(R.links - STUMMEL, y_null);
    c.line_to(R.links, y_null);
    kurve(c, d.zeile(e.zeitfunktion).data(), d, vorrat);
    c.line_to(R.rechts(), y_null);
    c.move_to(R.rechts(), y_null);
    c.line_to(R.rechts() + STUMMEL, y_null);
    c.set_pen_width(1);
    c.set_pen_color(f.text);
}
