#pragma once

#include "extended.h"
#include "kreiszahl.h"

// The constants of the spectral density, each defined once at extended precision (π in kreiszahl.h).
namespace spektral {

// Degrees per radian, formed at extended precision (57.29577951308232...).
constexpr Extended GRAD_PRO_RAD = Extended(180) / PI;

// Below this |x| si(x) is taken as its limit 1.
constexpr Extended SI_SCHWELLE = ext::mal_zweihoch(0xdbe6fecebdedd5bf, -97);  // 1e-10 in the format
// Within |D| below this the 1 - cos² density takes its limit at w T = ±2π.
constexpr Extended POL_SCHWELLE = ext::mal_zweihoch(0x89705f4136b4a597, -93);  // 1e-9
// Smallest stored magnitude, so that its logarithm (-2000 dB) is always defined.
constexpr Extended BETRAG_BODEN = ext::mal_zweihoch(0xdff9772470297ebd, -396);  // 1e-100

}  // namespace spektral
