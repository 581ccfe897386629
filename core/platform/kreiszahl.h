#pragma once
#include <cfloat>

// π and its multiples at extended precision, defined once for the time domain, the spectral density and
// the frequency grid. The digits of π suffice for any long double up to 128 bits; 2π and 4π are the exact
// doubles of the rounded π. With the x87 format (64-bit mantissa) 2π is the extended number
// 6.283185307179586477; with IEEE quadruple precision (113 bits, WebAssembly) it is 2π to that precision.
constexpr long double PI = 3.14159265358979323846264338327950288419716939937510582L;
constexpr long double ZWEI_PI = 2 * PI;
constexpr long double VIER_PI = 2 * ZWEI_PI;
#if LDBL_MANT_DIG == 64
static_assert(ZWEI_PI == 6.283185307179586477L, "2π is the extended number 6.283185307179586477");
#endif
