#pragma once

// π and its multiples at extended precision, defined once for the time domain, the spectral density and
// the frequency grid. 2π is the extended number 6.283185307179586477.
constexpr long double PI = 3.14159265358979323846264338327950288L;
constexpr long double ZWEI_PI = 6.283185307179586477L;
constexpr long double VIER_PI = 2 * ZWEI_PI;
static_assert(ZWEI_PI == 2 * PI, "2π must be the same extended number everywhere");
