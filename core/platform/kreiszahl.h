#pragma once
#include "extended.h"

// π and its multiples at extended precision, defined once for the time domain, the spectral density and
// the frequency grid: π rounded to the format, 2π and 4π its exact doubles (2π is the extended number
// 6.283185307179586477).
constexpr Extended PI = ext::mal_zweihoch(0xc90fdaa22168c235, -62);
constexpr Extended ZWEI_PI = 2 * PI;
constexpr Extended VIER_PI = 2 * ZWEI_PI;
