#pragma once
// GNU MPFR as the reference: the exact value rounded to nearest-even at 64 bits in the extended
// format's exponent range (subnormals rounded at their own last place).
#include <mpfr.h>

#include <cstring>

#include "gerundet_faelle.h"

namespace mpfr_referenz {
using gerundet_faelle::Bits;

inline void bits_nach_mpfr(mpfr_t r, Bits b) {
    long double x = 0;
    std::memcpy(&x, &b.m, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &b.se, 2);
    mpfr_set_ld(r, x, MPFR_RNDN);  // exact: 64 bits
}
inline Bits mpfr_nach_bits(mpfr_t r) {
    const long double x = mpfr_get_ld(r, MPFR_RNDN);  // exact after rounding at 64 bits
    Bits b{};
    std::memcpy(&b.m, &x, 8);
    std::memcpy(&b.se, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}

// The function's value at precision p; for p = 64 in the format's range and subnormalized, so that its
// bits are those of the correctly rounded extended result.
inline int wert(mpfr_t r, int f, Bits a, Bits b) {
    mpfr_t x, y;
    mpfr_init2(x, 64);
    mpfr_init2(y, 64);
    bits_nach_mpfr(x, a);
    bits_nach_mpfr(y, b);
    int t = 0;
    switch (f) {
    case gerundet_faelle::SIN: t = mpfr_sin(r, x, MPFR_RNDN); break;
    case gerundet_faelle::COS: t = mpfr_cos(r, x, MPFR_RNDN); break;
    case gerundet_faelle::ATAN2: t = mpfr_atan2(r, x, y, MPFR_RNDN); break;
    default: t = mpfr_log10(r, x, MPFR_RNDN); break;
    }
    mpfr_clear(x);
    mpfr_clear(y);
    return t;
}

class Bereich {  // the extended format's exponents while it lives
public:
    Bereich() : emin_(mpfr_get_emin()), emax_(mpfr_get_emax()) {
        mpfr_set_emin(-16444);  // MPFR counts 0.1b · 2^e: the smallest subnormal 2^-16445
        mpfr_set_emax(16384);
    }
    ~Bereich() {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }

private:
    mpfr_exp_t emin_, emax_;
};

inline Bits gerundet(int f, Bits a, Bits b) {
    Bereich bereich;
    mpfr_t r;
    mpfr_init2(r, 64);
    const int t = wert(r, f, a, b);
    mpfr_subnormalize(r, t, MPFR_RNDN);
    const Bits e = mpfr_nach_bits(r);
    mpfr_clear(r);
    return e;
}

// How close the exact value lies to a midpoint between two extended numbers, in units of the last
// place (0 ... 0.5), from a 200-bit value; for the search of the hardest arguments (normal results).
inline double abstand_zur_mitte(int f, Bits a, Bits b) {
    mpfr_t r, u;
    mpfr_init2(r, 200);
    mpfr_init2(u, 200);
    wert(r, f, a, b);
    if (!mpfr_number_p(r) || mpfr_zero_p(r)) {
        mpfr_clears(r, u, static_cast<mpfr_ptr>(nullptr));
        return 1;
    }
    // the fraction of r · 2^(64 - exponent) beyond 64 bits
    mpfr_abs(r, r, MPFR_RNDN);
    mpfr_mul_2si(u, r, 64 - mpfr_get_exp(r), MPFR_RNDN);
    mpfr_frac(u, u, MPFR_RNDN);
    const double d = mpfr_get_d(u, MPFR_RNDN);
    mpfr_clears(r, u, static_cast<mpfr_ptr>(nullptr));
    return d > 0.5 ? d - 0.5 : 0.5 - d;
}

}  // namespace mpfr_referenz
