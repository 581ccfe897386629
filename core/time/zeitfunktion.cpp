#include <algorithm>
#include <cmath>

#include "farben.h"
#include "abtastgitter.h"
#include "impulsreihe.h"
#include "kurvenpunkte.h"
#include "rang.h"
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

// Running extremes of one row, widened in the order of its samples, compared by rank (the format's
// order; no comparison holds with a NaN, so a NaN is passed over). A value taken again right after
// itself changes nothing, so a run of equal samples is taken once.
struct Extreme {
    Extended min = INFINITY, max = -INFINITY;
    Rang rang_min = rang(min), rang_max = rang(max);
    void erweitern(const Extended& v) {
        if (ext::ist_nan(v)) return;
        const Rang r = rang(v);
        if (r > rang_max) max = v, rang_max = r;
        if (r < rang_min) min = v, rang_min = r;
    }
};

// What one pulse adds at one sample, in order.
struct Summanden {
    int anzahl;
    Extended erster, zweiter;
};

Summanden summanden(const Lauf& l, const Impulsreihe& r, int j) {
    if (l.veraenderlich) return {1, r.werte[j], 0};
    return {l.anzahl, l.erster, l.zweiter};
}

// 0 + v, as the running sum's first addition gives it: v itself, but +0 for either zero (to nearest,
// +0 + -0 is +0); a NaN takes the addition, which passes it on quieted. (The values here come from the
// format's operations and the read numbers, so a zero is one with the exponent and significand 0.)
Extended null_plus(const Extended& v) {
    if (ext::ist_nan(v)) return Extended(0) + v;
    return ist_null(v) ? Extended(0) : v;
}

// u ← u + each summand of s in turn.
Extended dazu(Extended u, const Summanden& s) {
    if (s.anzahl > 0) u += s.erster;
    if (s.anzahl > 1) u += s.zweiter;
    return u;
}

// 0 + each summand of s in turn.
Extended summe(const Summanden& s) {
    if (s.anzahl == 0) return 0;
    const Extended u = null_plus(s.erster);
    return s.anzahl > 1 ? u + s.zweiter : u;
}

// The three rows at one sample: u1, u2 and u ges. u ges adds the summands of the pulse that comes first
// (pulse 2 when impuls2_zuerst), so up to there it is the same running sum as that pulse's row, and
// then the other's summands; where the first adds nothing, it is the other's row.
struct Zeilenwerte {
    Extended u[3];
};

Zeilenwerte zeilenwerte(const Summanden& s1, const Summanden& s2, bool impuls2_zuerst) {
    Zeilenwerte z;
    z.u[0] = summe(s1);
    z.u[1] = summe(s2);
    const Summanden& a = impuls2_zuerst ? s2 : s1;
    const Summanden& b = impuls2_zuerst ? s1 : s2;
    z.u[2] = a.anzahl == 0 ? z.u[impuls2_zuerst ? 0 : 1] : dazu(z.u[impuls2_zuerst ? 1 : 0], b);
    return z;
}

// The rows at the samples von .. bis - 1, where at least one of the runs changes per sample, row by
// row: a pulse's row is 0 + its summands, u ges the first pulse's row plus the other's summands (or
// the other's row, where the first adds nothing), the same additions as zeilenwerte.
void zeilen_je_probe(const Lauf& l1, const Impulsreihe& r1, const Lauf& l2, const Impulsreihe& r2, bool impuls2_zuerst,
                     int von, int bis, std::vector<Extended>* u_werte) {
    const Lauf* l[2] = {&l1, &l2};
    const Impulsreihe* r[2] = {&r1, &r2};
    for (int k = 0; k < 2; ++k) {
        Extended* const u = u_werte[k].data();
        if (l[k]->veraenderlich) {
            for (int j = von; j < bis; ++j) u[j] = null_plus(r[k]->werte[j]);
        } else {
            std::fill(u + von, u + bis, summe(summanden(*l[k], *r[k], von)));
        }
    }
    const int a = impuls2_zuerst ? 1 : 0, b = 1 - a;
    Extended* const uges = u_werte[2].data();
    const Extended *ua = u_werte[a].data(), *ub = u_werte[b].data();
    if (!l[a]->veraenderlich && l[a]->anzahl == 0) {
        std::copy(ub + von, ub + bis, uges + von);
    } else if (l[b]->veraenderlich) {
        const Extended* const wb = r[b]->werte.data();
        for (int j = von; j < bis; ++j) uges[j] = ua[j] + wb[j];
    } else {
        const Summanden sb = summanden(*l[b], *r[b], von);
        for (int j = von; j < bis; ++j) uges[j] = dazu(ua[j], sb);
    }
}

// All three rows from the runs of both pulses: where neither run changes, the rows are one value each
// for the whole stretch, formed once; elsewhere per sample.
void abtasten(const Impulsreihe& r1, const Impulsreihe& r2, bool impuls2_zuerst, Zeitdiagramm& d) {
    std::vector<Extended>* const u_werte = d.u_werte;
    // The extremes are kept per row while sampling and joined row after row below, which finds the
    // same values (and of equal ones the same first) as one pass over row 1, row 2, row 3.
    Extreme zeile[3];
    std::size_t i1 = 0, i2 = 0;
    for (int s = 0; s <= ZEIT_SCHRITTE;) {
        const Lauf &l1 = r1.laeufe[i1], &l2 = r2.laeufe[i2];
        const int e = std::min(l1.bis, l2.bis);
        if (!l1.veraenderlich && !l2.veraenderlich) {
            const Zeilenwerte z = zeilenwerte(summanden(l1, r1, s), summanden(l2, r2, s), impuls2_zuerst);
            for (int k = 0; k < 3; ++k) {
                std::fill(u_werte[k].begin() + s, u_werte[k].begin() + e, z.u[k]);
                zeile[k].erweitern(z.u[k]);
            }
        } else {
            zeilen_je_probe(l1, r1, l2, r2, impuls2_zuerst, s, e, u_werte);
            // Taken from the stored rows once the stretch is done: their bits are then read from memory
            // (on the desktop a value just formed would be stored and read back for its rank).
            for (int k = 0; k < 3; ++k)
                for (int j = s; j < e; ++j) zeile[k].erweitern(u_werte[k][j]);
        }
        s = e;
        if (l1.bis == e) ++i1;
        if (l2.bis == e) ++i2;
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

Abtastgitter gitter(const Zeitdiagramm& d) { return {d.t_min, abtastschritt(d.t_min, d.t_max), ZEIT_SCHRITTE}; }

// A row about to be filled for pulse p on d's range; it counts as filled once the sampling is done.
Impulsreihe& neu_fuellen(Impulsreihe& r, const Impuls& p, const Zeitdiagramm& d) {
    r.gefuellt = false;
    r.impuls = p;
    r.t_min = d.t_min;
    r.t_max = d.t_max;
    return r;
}
}  // namespace

void zeitwerte_abtasten(const Einstellungen& z, Zeitdiagramm& d, Reihenvorrat* vorrat) {
    // The shapes are told apart here, not per sample.
    const Impulsterme p[2] = {impulsterme(z.impulse[0]), impulsterme(z.impulse[1])};
    for (int k = 0; k < 3; ++k) d.u_werte[k].resize(ZEIT_SCHRITTE + 1);
    const Abtastgitter g = gitter(d);
    Impulsreihe neu[2];
    const Impulsreihe* reihe[2];
    for (int k = 0; k < 2; ++k) {
        if (vorrat && vorrat->reihe[k].passt(z.impulse[k], d.t_min, d.t_max)) {
            reihe[k] = &vorrat->reihe[k];
            continue;
        }
        Impulsreihe& r = vorrat ? neu_fuellen(vorrat->reihe[k], z.impulse[k], d) : neu[k];
        impulsreihe_fuellen(p[k], g, r);
        reihe[k] = &r;
    }
    // u ges adds unchanged pulses before derivatives, exactly as zeitwert(u ges, t) does.
    abtasten(*reihe[0], *reihe[1], p[0].abgeleitet && !p[1].abgeleitet, d);
    if (vorrat) vorrat->reihe[0].gefuellt = vorrat->reihe[1].gefuellt = true;
}

namespace {
constexpr Rahmen R = Zeitgeometrie::RAHMEN;
constexpr int STUMMEL = 10;  // the curve's ends on the zero line beyond the frame

// One row's samples joined from the pen's place on: every sample mapped exactly as the geometry maps
// abtastzeit(j) and its value. The columns depend on the time range alone: with `vorrat` (a drag's,
// whose range stays) they are kept there.
void kurve(Canvas& c, const Extended* zeile, const Zeitdiagramm& d, Zeitvorrat* vorrat) {
    const Zeitgeometrie g = d.geometrie();
    std::vector<int> spalten_neu;
    std::vector<int>& x = vorrat ? vorrat->spalten : spalten_neu;
    if (!(vorrat && vorrat->spalten_gefuellt && gleiche_bits(vorrat->spalten_t_min, d.t_min) &&
          gleiche_bits(vorrat->spalten_t_max, d.t_max))) {
        x.resize(ZEIT_SCHRITTE + 1);
        spalten_bestimmen(g, gitter(d), x.data());
        if (vorrat) {
            vorrat->spalten_t_min = d.t_min;
            vorrat->spalten_t_max = d.t_max;
            vorrat->spalten_gefuellt = true;
        }
    }
    std::vector<int> y(ZEIT_SCHRITTE + 1);
    zeilen_bestimmen(g, zeile, ZEIT_SCHRITTE, y.data());
    for (int j = 0; j <= ZEIT_SCHRITTE; ++j) c.line_to(x[j], y[j]);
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
