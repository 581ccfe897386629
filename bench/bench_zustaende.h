#pragma once
#include <string>

#include "canvas.h"
#include "einstellungen.h"

// The two settings every redraw benchmark measures: the start-up settings and the heaviest the
// controls can reach (both bells cover the whole time range, u ges, the widest frequency range,
// magnitude and angle).
enum Zustandsfall { start_up = 0, worst = 1 };

inline Einstellungen einstellungen_fuer(int fall) {
    Einstellungen e;
    if (fall == worst) {
        e.impulse[0].impulsform = e.impulse[1].impulsform = Impulsform::cos2;
        e.impulse[0].T = e.impulse[1].T = 10;
        e.impulse[0].dT = -1;
        e.impulse[1].dT = 1;
        e.zeitfunktion = Zeitfunktion::uges;
        e.wmin_faktor = -5;
        e.wmax_faktor = 10;
        e.darstellung = Darstellung::betrag_linear;
    }
    return e;
}

