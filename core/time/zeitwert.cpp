#include "zeitwert.h"

#include "impulsbeitrag.h"

namespace zeit {
Impuls impuls_aus(const std::string& impulsform, int form, Extended U, Extended T, Extended dT) {
    Impuls p;
    if (impulsform == FORM_RECHTECK) p.gestalt = Gestalt::rechteck;
    else if (impulsform == FORM_DREIECK) p.gestalt = Gestalt::dreieck;
    else if (impulsform == FORM_COS2) p.gestalt = Gestalt::cos2;
    p.abgeleitet = form == 1;
    p.U = U;
    p.T = T;
    p.dT = dT;
    p.halbe_breite = T / 2;
    p.anfang = dT - T / 2;
    p.ende = dT + T / 2;
    p.halbe_hoehe = U / 2;
    p.steigung = 2 * U / T;
    p.sinus_faktor = -(PI * U / T);
    return p;
}
}  // namespace zeit

using namespace zeit;

Extended zeitwert(const Einstellungen& z, const Zeitdiagramm& d, unsigned auswahl, Extended t) {
    const bool mit1 = auswahl == 1 || auswahl == 3;
    const bool mit2 = auswahl == 2 || auswahl == 3;
    const Impuls p1 = impuls_aus(z.impulsform1, z.einfluss1, z.U1(), z.T1, z.dT1);
    const Impuls p2 = impuls_aus(z.impulsform2, z.einfluss2, z.U2(), z.T2, z.dT2);
    const Extended dt = abtastschritt(d.t_min, d.t_max);

    // The unchanged pulses are added first, then the derivatives; pulse 1 before pulse 2 in each.
    Extended u = 0;
    const auto dazu = [&u](Extended v) { u += v; };
    for (const bool abgeleitet : {false, true}) {
        if (mit1 && p1.abgeleitet == abgeleitet) beitraege(p1, t, dt, dazu);
        if (mit2 && p2.abgeleitet == abgeleitet) beitraege(p2, t, dt, dazu);
    }
    return u;
}
