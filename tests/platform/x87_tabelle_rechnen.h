/*
 * Runs one operand pair through a fixed set of operations in a chosen number type and returns the
 * results, floating-point ones as raw bits. The calculation is written once; small specializations
 * carry operands into the type, bring results out and pick its square root. Since bits are kept,
 * signed zeros and NaN payloads count as differences.
 */
#pragma once
// The table's results computed with a number type: the x87 unit's long double or the software format.
#include <cstring>

#include "x87_faelle.h"
#include "x87_soft.h"

namespace x87_faelle {

template <class T> T aus(Bits b);
template <class T> Bits bits(T x);

template <> inline x87::Soft aus<x87::Soft>(Bits b) { return x87::Soft::aus_bits(b.m, b.se); }
template <> inline Bits bits<x87::Soft>(x87::Soft x) { return {x.m, static_cast<std::uint16_t>(x.se)}; }

#if defined(__x86_64__) || defined(__i386__)
template <> inline long double aus<long double>(Bits b) {
    long double x = 0;
    // The significand fills bytes 0 to 7, sign and exponent bytes 8 and 9; the rest of a long
    // double is padding.
    std::memcpy(&x, &b.m, 8);
    std::memcpy(reinterpret_cast<char*>(&x) + 8, &b.se, 2);
    return x;
}
template <> inline Bits bits<long double>(long double x) {
    Bits b{};
    std::memcpy(&b.m, &x, 8);
    std::memcpy(&b.se, reinterpret_cast<const char*>(&x) + 8, 2);
    return b;
}
#endif

template <class T> T wurzel_von(T x);
template <> inline x87::Soft wurzel_von(x87::Soft x) { return x87::Soft::wurzel(x); }
#if defined(__x86_64__) || defined(__i386__)
template <> inline long double wurzel_von(long double x) { return __builtin_sqrtl(x); }
#endif

template <class T> Ergebnis rechnen(const Paar& p) {
    // Through volatiles: nothing is folded at compile time.
    volatile std::uint64_t am = p.a.m, bm = p.b.m;
    volatile std::uint16_t ase = p.a.se, bse = p.b.se;
    const T a = aus<T>({am, ase}), b = aus<T>({bm, bse});
    Ergebnis e{};
    e.summe = bits<T>(a + b);
    e.differenz = bits<T>(a - b);
    e.produkt = bits<T>(a * b);
    e.quotient = bits<T>(a / b);
    e.wurzel = bits<T>(wurzel_von<T>(a));
    // A NaN operand fails all three tests and gives 2; then <= and >= must be false and != true.
    e.vergleich = a < b ? -1 : a == b ? 0 : a > b ? 1 : 2;
    if ((a <= b) != (e.vergleich <= 0) || (a >= b) != (e.vergleich == 0 || e.vergleich == 1) || (a != b) == (e.vergleich == 0))
        e.vergleich = 99;  // the operators disagree among themselves
    const double d = static_cast<double>(a);
    std::memcpy(&e.als_double, &d, sizeof d);
    // Casting an out-of-range value is undefined, so from 2^63 up, infinities and NaN included, 0
    // is recorded; -2^63 also gives 0, though it would fit.
    e.als_ganz = passt_ganz(p.a) ? static_cast<long long>(a) : 0;
    volatile double vd = double_aus(p);
    e.aus_double = bits<T>(static_cast<T>(vd));
    volatile long long vi = ganz_aus(p);
    e.aus_ganz = bits<T>(static_cast<T>(vi));
    return e;
}

}  // namespace x87_faelle
