#include "zeitwert.h"

#include "impulsbeitrag.h"

using namespace zeit;

Extended zeitwert(const Einstellungen& z, const Zeitdiagramm& d, Zeitfunktion f, Extended t) {
    const Impulsterme p[2] = {impulsterme(z.impulse[0]), impulsterme(z.impulse[1])};
    const Extended dt = abtastschritt(d.t_min, d.t_max);

    // The unchanged pulses are added first, then the derivatives; pulse 1 before pulse 2 in each.
    Extended u = 0;
    const auto dazu = [&u](Extended v) { u += v; };
    for (const bool abgeleitet : {false, true})
        for (std::size_t k = 0; k < 2; ++k)
            if (zaehlt(f, k) && p[k].abgeleitet == abgeleitet) beitraege(p[k], t, dt, dazu);
    return u;
}
