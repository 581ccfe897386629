#pragma once
#include <string>

#include "extended.h"

// The closed-form spectral density of one pulse, shifted to its centre dT. Internal to spectrum/.
namespace spektral {

enum class Gestalt { rechteck, dreieck, cos2, keine };

// The exact shape text ("RECHTECK", "DREIECK", "1 - cos²"); any other text is no pulse.
Gestalt gestalt_aus(const std::string& impulsform);

struct Dichte {
    Extended re = 0, im = 0;
};

// U: signed amplitude, T: width, dT: shift, abgeleitet: the pulse is differentiated (form 1).
// Unchanged: F · exp(-j w dT); differentiated: j · G · exp(-j w dT) with G = w · F.
Dichte impulsdichte(Gestalt gestalt, bool abgeleitet, Extended U, Extended T, Extended dT, Extended w);

}  // namespace spektral
