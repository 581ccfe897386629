#pragma once
#include <cstdint>
#include <vector>

#include "gleiche_bits.h"
#include "einstellungen.h"
#include "extended.h"

// What one pulse adds at every sample of one time grid (t_min .. t_max): none, one or two summands
// per sample, in the order they are added. While a pulse is dragged the time range is frozen, so the
// other pulse's summands are the same in every frame; kept here, they are added again instead of
// being computed again. A row is used only for exactly the bits of the pulse and the range it was
// filled for.
struct Impulsreihe {
    bool gefuellt = false;
    Impuls impuls;
    Extended t_min = 0, t_max = 0;
    std::vector<Extended> erster, zweiter;
    std::vector<std::uint8_t> anzahl;

    bool passt(const Impuls& p, Extended von, Extended bis) const {
        return gefuellt && gleiche_bits(impuls, p) && gleiche_bits(t_min, von) && gleiche_bits(t_max, bis);
    }
};

// The rows of both pulses of one settings' time function.
struct Reihenvorrat {
    Impulsreihe reihe[2];
};

