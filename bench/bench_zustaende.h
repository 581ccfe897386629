#pragma once
#include "zustand.h"

// The two states every redraw benchmark measures: the start-up state and the heaviest state the
// controls can reach (both bells cover the whole time range, u ges, the widest frequency range,
// magnitude and angle).
enum Zustandsfall { start_up = 0, worst = 1 };

inline void zustand_setzen(int fall) {
    zustand = Zustand{};
    if (fall == worst) {
        zustand.impulsform1 = zustand.impulsform2 = FORM_COS2;
        zustand.T1 = zustand.T2 = 10;
        zustand.dT1 = -1;
        zustand.dT2 = 1;
        zustand.zeitfunktion = 2;
        zustand.wmin_faktor = -5;
        zustand.wmax_faktor = 10;
        zustand.darstellung = 0;
    }
}
