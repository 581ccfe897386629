#include "kurvenpunkte.h"

#include <algorithm>

#include "gleiche_bits.h"
#include "rang.h"

void spalten_bestimmen(const Zeitgeometrie& g, const Abtastgitter& gitter, int* x) {
    const auto spalte = [&](int j) { return g.x(gitter.t(j)); };
    if (!gitter.geordnet()) {
        for (int j = 0; j <= gitter.letzter; ++j) x[j] = spalte(j);
        return;
    }
    gleiche_werte(0, gitter.letzter, spalte, [x](int von, int bis, int s) { std::fill(x + von, x + bis + 1, s); });
}

namespace {
// A stretch from s on along which u never decreases or never increases, no NaN in it: its last index.
int geordnet_bis(const Extended* u, int s, int letzter) {
    int richtung = 0;
    Rang vorher = rang(u[s]);
    for (int j = s + 1; j <= letzter; ++j) {
        if (ext::ist_nan(u[j])) return j - 1;
        const Rang r = rang(u[j]);
        if (r != vorher) {
            const int d = r > vorher ? 1 : -1;
            if (richtung == 0) richtung = d;
            else if (d != richtung) return j - 1;
        }
        vorher = r;
    }
    return letzter;
}
}  // namespace

void zeilen_bestimmen(const Zeitgeometrie& g, const Extended* u, int letzter, int* y) {
    const auto zeile = [&](int j) { return g.y(u[j]); };
    if (!g.zeilen_geordnet()) {
        for (int j = 0; j <= letzter; ++j) y[j] = j > 0 && gleiche_bits(u[j], u[j - 1]) ? y[j - 1] : zeile(j);
        return;
    }
    // Along a stretch of ordered values the rows are ordered too, so each row's run is found from its ends.
    for (int s = 0; s <= letzter;) {
        if (ext::ist_nan(u[s])) {
            y[s] = zeile(s);
            ++s;
            continue;
        }
        const int e = geordnet_bis(u, s, letzter);
        gleiche_werte(s, e, zeile, [y](int von, int bis, int r) { std::fill(y + von, y + bis + 1, r); });
        s = e + 1;
    }
}
