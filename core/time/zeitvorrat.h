#pragma once
#include <cstdint>
#include <vector>

#include "gleiche_bits.h"
#include "einstellungen.h"
#include "extended.h"

// What one pulse adds at the samples of one time grid (t_min .. t_max), as runs of samples: at each
// sample of a run it adds the same `anzahl` summands (none, one or two, in the order they are added),
// erster and zweiter, or, in a run that is `veraenderlich`, one summand of its own, kept in `werte` at
// that sample's index. While a pulse is dragged the time range is frozen, so the other pulse's runs are
// the same in every frame; kept here, they are added again instead of being computed again. A row is
// used only for exactly the bits of the pulse and the range it was filled for.
struct Lauf {
    int von = 0, bis = 0;  // samples von .. bis - 1
    std::uint8_t anzahl = 0;
    bool veraenderlich = false;
    Extended erster = 0, zweiter = 0;
};

struct Impulsreihe {
    bool gefuellt = false;
    Impuls impuls;
    Extended t_min = 0, t_max = 0;
    std::vector<Lauf> laeufe;     // in order, together covering every sample
    std::vector<Extended> werte;  // the summands of the changing runs, at their samples

    bool passt(const Impuls& p, Extended von, Extended bis) const {
        return gefuellt && gleiche_bits(impuls, p) && gleiche_bits(t_min, von) && gleiche_bits(t_max, bis);
    }
};

// The rows of both pulses of one settings' time function.
struct Reihenvorrat {
    Impulsreihe reihe[2];
};

