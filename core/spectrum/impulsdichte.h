#pragma once
#include "einstellungen.h"
#include "extended.h"

// The closed-form spectral density of one pulse, shifted to its centre dT. Internal to spectrum/.
namespace spektral {

struct Dichte {
    Extended re = 0, im = 0;
};

// Of the pulse p (its signed amplitude U, width T, shift dT) at w.
// Unchanged: F · exp(-j w dT); differentiated: j · G · exp(-j w dT) with G = w · F.
Dichte impulsdichte(const Impuls& p, Extended w);

}  // namespace spektral
