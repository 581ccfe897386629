#include "impulsreihe.h"

#include <algorithm>
#include <vector>

#include "rang.h"

namespace zeit {
namespace {
// One summand of a pulse: added at the samples von .. bis - 1, the same value `wert` at each, or
// (veraenderlich) one formed per sample.
struct Anteil {
    int von, bis;
    bool veraenderlich;
    Extended wert;
};

// Where `ab(t)` and `bis(t)` both hold: ab must turn true once along the grid and bis false once (the
// two sides of one interval of t; see Abtastgitter). Each end is found by bisection on the same t_j.
template <typename Ab, typename Bis>
Anteil anteil(const Abtastgitter& g, Ab&& ab, Bis&& bis, bool veraenderlich, Extended wert = 0) {
    const int von = erster_mit(0, g.letzter, [&](int j) { return ab(g.t(j)); });
    const int ende = erster_mit(von, g.letzter, [&](int j) { return !bis(g.t(j)); });
    return {von, ende, veraenderlich, wert};
}

// The runs of the summands a[0 .. n - 1], added in that order where their samples overlap. At most one
// of them changes per sample, and that one is alone wherever it is added (a triangle or a bell).
void laeufe_bilden(const Anteil* a, int n, int letzter, Impulsreihe& r) {
    int grenzen[6] = {0, letzter + 1};
    int m = 2;
    for (int i = 0; i < n; ++i) grenzen[m++] = a[i].von, grenzen[m++] = a[i].bis;
    std::sort(grenzen, grenzen + m);
    r.laeufe.clear();
    for (int g = 0; g + 1 < m; ++g) {
        const int von = grenzen[g], bis = grenzen[g + 1];
        if (von == bis) continue;
        Lauf l{von, bis};
        for (int i = 0; i < n; ++i) {
            if (a[i].von > von || a[i].bis < bis) continue;
            l.veraenderlich = l.veraenderlich || a[i].veraenderlich;
            (l.anzahl == 0 ? l.erster : l.zweiter) = a[i].wert;
            ++l.anzahl;
        }
        r.laeufe.push_back(l);
    }
}

// The summands of a changing run, formed at each of its samples exactly as beitraege forms them.
template <typename Wert>
void werte_bilden(const Anteil& a, const Abtastgitter& g, Impulsreihe& r, Wert&& wert) {
    r.werte.resize(g.letzter + 1);
    for (int j = a.von; j < a.bis; ++j) r.werte[j] = wert(g.t(j));
}

// The same for a triangle or a bell, whose summand is a function of the distance |t - dT| alone: a
// sample whose distance has the bits of one formed before takes that one's summand. t - dT never
// decreases along the grid, so left of the centre (sign set) the distances never grow and right of it
// they never shrink; a pointer walking left from the centre meets each right sample's mirror, if any.
template <typename Wert>
void werte_nach_abstand(const Anteil& a, const Impulsterme& p, const Abtastgitter& g, Impulsreihe& r, Wert&& wert) {
    r.werte.resize(g.letzter + 1);
    std::vector<Extended> abstand(g.letzter + 1);
    int mitte = a.bis;  // the first sample right of the centre
    for (int j = a.von; j < a.bis; ++j) {
        const Extended x = g.t(j) - p.dT;
        abstand[j] = ext::betrag(x);
        if (mitte == a.bis && !ext::negativ(x)) mitte = j;
    }
    // The distances are read back from memory once all are stored (on the desktop, ranking a value
    // just formed would wait for its store).
    for (int j = a.von; j < mitte; ++j) r.werte[j] = wert(abstand[j]);
    int spiegel = mitte - 1;
    for (int j = mitte; j < a.bis; ++j) {
        const Rang rd = rang(abstand[j]);
        while (spiegel >= a.von && rang(abstand[spiegel]) < rd) --spiegel;
        r.werte[j] = spiegel >= a.von && gleiche_bits(abstand[spiegel], abstand[j]) ? r.werte[spiegel] : wert(abstand[j]);
    }
}

// The summands of p by searching. Each condition of beitraege is one interval of t, written as its two
// sides: |x| <= h is -h <= x && x <= h, and |x| < h is -h < x && x < h (also for signed zeros: both
// compare equal to 0), with x = t - c never NaN for a finite c.
void suchen(const Impulsterme& p, const Abtastgitter& g, Impulsreihe& r) {
    const Extended hb = p.halbe_breite, dt = g.dt;
    const auto um = [](Extended c) { return [c](Extended t) { return t - c; }; };
    const auto um_dT = um(p.dT), um_anfang = um(p.anfang), um_ende = um(p.ende);
    const auto breite_ab = [&](Extended t) { return -hb <= um_dT(t); };
    const auto breite_bis = [&](Extended t) { return um_dT(t) <= hb; };
    Anteil a[2] = {};
    int n = 1;
    switch (p.impulsform) {
    case Impulsform::rechteck:
        if (!p.abgeleitet) {
            a[0] = anteil(g, breite_ab, breite_bis, false, p.U);
        } else {
            a[0] = anteil(g, [&](Extended t) { return -dt < um_anfang(t); }, [&](Extended t) { return um_anfang(t) < dt; },
                          false, p.U);
            a[1] = anteil(g, [&](Extended t) { return -dt < um_ende(t); }, [&](Extended t) { return um_ende(t) < dt; },
                          false, -p.U);
            n = 2;
        }
        break;
    case Impulsform::dreieck:
        if (!p.abgeleitet) {
            a[0] = anteil(g, breite_ab, breite_bis, true);
            werte_nach_abstand(a[0], p, g, r, [&](Extended abstand) { return dreieck_wert(p, abstand); });
        } else {
            a[0] = anteil(g, [&](Extended t) { return p.anfang < t; }, [&](Extended t) { return t <= p.dT; }, false,
                          p.steigung);
            a[1] = anteil(g, [&](Extended t) { return p.dT <= t; }, [&](Extended t) { return t < p.ende; }, false,
                          -p.steigung);
            n = 2;
        }
        break;
    case Impulsform::cos2:
        if (!p.abgeleitet) {
            a[0] = anteil(g, breite_ab, breite_bis, true);
            werte_nach_abstand(a[0], p, g, r, [&](Extended abstand) { return glocke_wert(p, abstand); });
        } else {
            a[0] = anteil(g, [&](Extended t) { return p.anfang <= t; }, [&](Extended t) { return t < p.ende; }, true);
            werte_bilden(a[0], g, r, [&](Extended t) { return glocke_steigung(p, t); });
        }
        break;
    }
    laeufe_bilden(a, n, g.letzter, r);
}

// The summands of p asked of every sample, for grids and pulses the search does not cover (a
// non-finite bound, or a pulse with non-finite terms): a run for each stretch of equal bits.
void einzeln(const Impulsterme& p, const Abtastgitter& g, Impulsreihe& r) {
    r.laeufe.clear();
    for (int j = 0; j <= g.letzter; ++j) {
        Lauf l{j, j + 1};
        beitraege(p, g.t(j), g.dt, [&l](Extended v) {
            (l.anzahl == 0 ? l.erster : l.zweiter) = v;
            ++l.anzahl;
        });
        if (!r.laeufe.empty()) {
            Lauf& vorher = r.laeufe.back();
            if (vorher.anzahl == l.anzahl && (l.anzahl < 1 || gleiche_bits(vorher.erster, l.erster)) &&
                (l.anzahl < 2 || gleiche_bits(vorher.zweiter, l.zweiter))) {
                vorher.bis = j + 1;
                continue;
            }
        }
        r.laeufe.push_back(l);
    }
}

bool endliche_terme(const Impulsterme& p) {
    return ext::endlich(p.dT) && ext::endlich(p.halbe_breite) && ext::endlich(p.anfang) && ext::endlich(p.ende);
}
}  // namespace

void impulsreihe_fuellen(const Impulsterme& p, const Abtastgitter& g, Impulsreihe& r) {
    if (g.geordnet() && endliche_terme(p)) suchen(p, g, r);
    else einzeln(p, g, r);
}
}  // namespace zeit
