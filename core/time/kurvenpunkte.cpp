#include "kurvenpunkte.h"

#include <algorithm>

#include "gleiche_bits.h"

void spalten_bestimmen(const Zeitgeometrie& g, const Abtastgitter& gitter, int* x) {
    const auto spalte = [&](int j) { return g.x(gitter.t(j)); };
    if (!gitter.geordnet()) {
        for (int j = 0; j <= gitter.letzter; ++j) x[j] = spalte(j);
        return;
    }
    gleiche_werte(0, gitter.letzter, spalte, [x](int von, int bis, int s) { std::fill(x + von, x + bis + 1, s); });
}

void zeilen_bestimmen(const Zeitgeometrie& g, const Extended* u, int letzter, int* y) {
    for (int j = 0; j <= letzter; ++j)
        y[j] = j > 0 && gleiche_bits(u[j], u[j - 1]) ? y[j - 1] : g.y(u[j]);
}
