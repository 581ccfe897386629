/*
 * Sums the two pulses of the global zustand at one time t: impuls_aus packs each pulse's settings,
 * and the summands computed from them go into one running total.
 */
#include "zeitwert.h"

#include "impulsbeitrag.h"
#include "zeitdiagramm.h"
#include "zustand.h"

namespace zeit {
Impuls impuls_aus(const std::string& impulsform, int form, long double U, long double T, long double dT) {
    Impuls p;
    if (impulsform == FORM_RECHTECK) p.gestalt = Gestalt::rechteck;
    else if (impulsform == FORM_DREIECK) p.gestalt = Gestalt::dreieck;
    else if (impulsform == FORM_COS2) p.gestalt = Gestalt::cos2;
    p.abgeleitet = form == 1;
    p.U = U;
    p.T = T;
    p.dT = dT;
    return p;
}
}  // namespace zeit

using namespace zeit;

long double zeitwert(unsigned auswahl, long double t) {
    const Zustand& z = zustand;
    // 1 takes pulse 1, 2 takes pulse 2, 3 takes both; any other auswahl gives 0.
    const bool mit1 = auswahl == 1 || auswahl == 3;
    const bool mit2 = auswahl == 2 || auswahl == 3;
    const Impuls p1 = impuls_aus(z.impulsform1, z.einfluss1, z.U1, z.T1, z.dT1);
    const Impuls p2 = impuls_aus(z.impulsform2, z.einfluss2, z.U2, z.T2, z.dT2);
    const long double dt = abtastschritt(z.t_min, z.t_max);

    // The unchanged pulses are added first, then the derivatives; pulse 1 before pulse 2 in each.
    long double u = 0;
    // Rounding depends on the order of addition, so the last digits do too; with einfluss1 = 1 and
    // einfluss2 = 0, pulse 2 comes first.
    for (const bool abgeleitet : {false, true}) {
        if (mit1 && p1.abgeleitet == abgeleitet) addieren(u, summanden(p1, t, dt));
        if (mit2 && p2.abgeleitet == abgeleitet) addieren(u, summanden(p2, t, dt));
    }
    return u;
}
