// WebAssembly only: the quadruple-precision arithmetic of emscripten's compiler runtime, routed through
// this file by the linker (-Wl,--wrap=__addtf3 and so on, for our code and the C library alike).
//
// Addition, subtraction and multiplication of normal numbers run in quad_arithmetik.h, several times
// faster than the runtime's generic code and correctly rounded (checked against GCC's __float128 on 40
// million operand pairs once, and in tests/platform/test_quad_arithmetik.cpp); the rest goes to the
// runtime. Its addition gives the same bits; its multiplication does not: it rounds some products of
// all-ones significands one ulp low ((2 - 2^-112)^2, tests/platform/test_langdouble.cpp).
//
// Division: a guard around the runtime's __divtf3.
// Its __divtf3 (LLVM 14) can return a quotient twice too large when the divisor's significand lies
// just below the next power of two: 1.0L / (1.0L - 2^-113) gives 2 · (1 + 2^-112). The linker routes
// every call of __divtf3 (ours and the C library's) through __wrap___divtf3 (-Wl,--wrap=__divtf3),
// which checks the quotient against the quotient of the leading 52 bits of both significands and, when
// it is off, divides again exactly (bit by bit, correctly rounded).
#include <cstdint>
#include <cstring>

#include "quad_arithmetik.h"

namespace {

struct Teile {
    std::uint64_t lo, hi;  // little-endian IEEE binary128: hi holds sign, 15 exponent bits, 48 significand bits
};

Teile teile(long double x) {
    Teile t;
    std::memcpy(&t, &x, sizeof t);
    return t;
}

long double zahl(Teile t) {
    long double x;
    std::memcpy(&x, &t, sizeof x);
    return x;
}

int exponent(Teile t) { return static_cast<int>((t.hi >> 48) & 0x7fff); }

// The significand with its leading bits as a double in [1, 2) (52 bits, cut off).
double fuehrend(Teile t) {
    const std::uint64_t bits = (std::uint64_t{0x3ff} << 52) | ((t.hi & 0xffffffffffffULL) << 4) | (t.lo >> 60);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

using u128 = unsigned __int128;

u128 signifikand(Teile t) { return (u128{(t.hi & 0xffffffffffffULL) | (1ULL << 48)} << 64) | t.lo; }

// a / b for normal a and b, correctly rounded to nearest-even; false when the quotient is not normal.
bool genau_teilen(Teile a, Teile b, Teile& q) {
    u128 rest = signifikand(a);
    const u128 teiler = signifikand(b);
    int e = exponent(a) - exponent(b) + 0x3fff;
    if (rest < teiler) {
        rest <<= 1;
        --e;
    }
    // 113 quotient bits and one more for rounding; rest < 2 · teiler < 2^114 throughout.
    u128 quotient = 0;
    for (int i = 0; i < 114; ++i) {
        quotient <<= 1;
        if (rest >= teiler) {
            rest -= teiler;
            quotient |= 1;
        }
        rest <<= 1;
    }
    const bool rundungsbit = quotient & 1;
    quotient >>= 1;
    if (rundungsbit && (rest != 0 || (quotient & 1))) ++quotient;
    if (quotient >> 113) {  // rounded up to the next power of two
        quotient >>= 1;
        ++e;
    }
    if (e <= 0 || e >= 0x7fff) return false;
    const std::uint64_t vorzeichen = (a.hi ^ b.hi) & (1ULL << 63);
    q.lo = static_cast<std::uint64_t>(quotient);
    q.hi = vorzeichen | (std::uint64_t(e) << 48) | (static_cast<std::uint64_t>(quotient >> 64) & 0xffffffffffffULL);
    return true;
}

}  // namespace

extern "C" long double __real___divtf3(long double a, long double b);

extern "C" long double __wrap___divtf3(long double a, long double b) {
    const long double q = __real___divtf3(a, b);
    const Teile ta = teile(a), tb = teile(b), tq = teile(q);
    const int ea = exponent(ta), eb = exponent(tb), eq = exponent(tq);
    // Only quotients of normal numbers that came out normal are checked; the fault lies there.
    if (ea == 0 || ea == 0x7fff || eb == 0 || eb == 0x7fff || eq == 0 || eq == 0x7fff) return q;
    const double erwartet = fuehrend(ta) / fuehrend(tb);  // in (0.5, 2), 2^-51 close to the true ratio
    const int verschiebung = eq - (ea - eb + 0x3fff);      // 0 or -1 for a right quotient
    const double erhalten = verschiebung == 0 ? fuehrend(tq) : verschiebung == -1 ? fuehrend(tq) / 2 : 0;
    const double abweichung = erhalten - erwartet;
    if (abweichung < 0x1p-40 && abweichung > -0x1p-40) return q;
    Teile genau;
    return genau_teilen(ta, tb, genau) ? zahl(genau) : q;
}

extern "C" long double __real___addtf3(long double a, long double b);
extern "C" long double __real___subtf3(long double a, long double b);
extern "C" long double __real___multf3(long double a, long double b);

namespace {
quad::Zahl als_zahl(long double x) {
    quad::Zahl z;
    std::memcpy(&z, &x, sizeof z);
    return z;
}
long double als_ld(quad::Zahl z) {
    long double x;
    std::memcpy(&x, &z, sizeof x);
    return x;
}
}  // namespace

extern "C" long double __wrap___addtf3(long double a, long double b) {
    quad::Zahl r;
    return quad::addieren(als_zahl(a), als_zahl(b), r) ? als_ld(r) : __real___addtf3(a, b);
}

extern "C" long double __wrap___subtf3(long double a, long double b) {
    quad::Zahl r, nb = als_zahl(b);
    nb.hi ^= 1ULL << 63;
    return quad::addieren(als_zahl(a), nb, r) ? als_ld(r) : __real___subtf3(a, b);
}

extern "C" long double __wrap___multf3(long double a, long double b) {
    quad::Zahl r;
    return quad::multiplizieren(als_zahl(a), als_zahl(b), r) ? als_ld(r) : __real___multf3(a, b);
}
