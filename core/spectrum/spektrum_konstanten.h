#pragma once

#include "kreiszahl.h"

// The constants of the spectral density, each defined once at extended precision (π in kreiszahl.h).
namespace spektral {

// Degrees per radian, formed at extended precision (57.29577951308232...).
constexpr long double GRAD_PRO_RAD = 180.0L / PI;

// Below this |x| si(x) is taken as its limit 1.
constexpr long double SI_SCHWELLE = 1e-10L;
// Within |D| below this the 1 - cos² density takes its limit at w T = ±2π.
constexpr long double POL_SCHWELLE = 1e-9L;
// Smallest stored magnitude, so that its logarithm (-2000 dB) is always defined.
constexpr long double BETRAG_BODEN = 1e-100L;

}  // namespace spektral
