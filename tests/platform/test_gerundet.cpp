// The correctly rounded sine, cosine, atan2 and common logarithm give GNU MPFR's values in every build:
// the hard arguments against MPFR's recorded results, and 2^20 random arguments per function against
// the recorded checksums of MPFR's results (the native mpfr_tests compare with MPFR itself).
#include <gtest/gtest.h>

#include <string>

#include "gerundet_faelle.h"
#include "mpfr_aufzeichnung.h"

namespace {
using namespace gerundet_faelle;
using namespace mpfr_aufzeichnung;

TEST(KorrektGerundet, HardArgumentsGiveMpfrsRecordedValues) {
    // A recorded table shorter than the argument list would leave arguments untested while the
    // loop below still passed, so the test stops here.
    ASSERT_GE(std::size(SCHWER), schwere_argumente().size());
    int fehler = 0;
    for (const Ergebnis& e : SCHWER) {
        const Bits ist = rechnen(e.f, e.a, e.b);
        // The count goes up at every mismatch, but only the first ten are printed; the check after
        // the loop still sees the full total.
        if (!(ist == e.r) && ++fehler <= 10)
            ADD_FAILURE() << NAMEN[e.f] << "(" << text(e.a) << ", " << text(e.b) << ") = " << text(ist) << ", MPFR " << text(e.r);
    }
    EXPECT_EQ(fehler, 0);
}

TEST(KorrektGerundet, RandomArgumentsGiveMpfrsRecordedChecksums) {
    // Each function's arguments are split into blocks of STUECK with one entry per block, so a
    // table that lacks a block fails here instead of testing less.
    ASSERT_EQ(std::size(PRUEFSUMMEN), static_cast<std::size_t>(ANZAHL_FUNKTIONEN * ZUFALL_ANZAHL / STUECK));
    for (const Pruefsummeneintrag& p : PRUEFSUMMEN) {
        // A fresh sum per entry narrows a mismatch down to one function and one block.
        Pruefsumme s;
        for (int i = p.stueck * STUECK; i < (p.stueck + 1) * STUECK; ++i) {
            const Fall c = zufallsfall(p.f, i);
            s.dazu(rechnen(p.f, c.a, c.b));
        }
        EXPECT_EQ(s.h, p.h) << NAMEN[p.f] << ", arguments " << p.stueck * STUECK << " ... " << (p.stueck + 1) * STUECK - 1;
    }
}

// The values the functions take by rule rather than by computation, bit for bit.
TEST(KorrektGerundet, SpecialValuesKeepTheirSignsAndKinds) {
    // 2^16383 has the largest finite exponent, so doubling it overflows to infinity. Negating
    // gives the zero its sign; 0 - null would be +0.
    const Extended inf = ext::mal_zweihoch(1, 16383) * 2, null = 0, minus_null = -null;
    // The 64-bit mantissa has its top bit set, worth 2^63 · 2^-62 = 2. Halving changes only the
    // exponent, so π/2 and π/4 are correctly rounded too.
    const Extended pi = ext::mal_zweihoch(0xc90fdaa22168c235, -62), pi_halbe = pi / 2;
    struct Wert {
        const char* was;
        Extended ist, soll;
    };
    // 0x8000 is the sign bit with exponent zero, a negative subnormal. cos 2^-33 is about 1 -
    // 2^-67, nearer to 1 than to its lower neighbour 1 - 2^-64. 7450580596923828125 is 5^27, which
    // fits in 64 bits, so 10^27 is exact.
    const Wert werte[] = {
        {"sin +0", sinus(null), null},
        {"sin -0", sinus(minus_null), minus_null},
        {"sin of a subnormal", sinus(ext::aus_bits(5, 0x8000)), ext::aus_bits(5, 0x8000)},
        {"cos -0", kosinus(minus_null), 1},
        {"cos 2^-33", kosinus(ext::mal_zweihoch(1, -33)), 1},
        {"atan2(+0, +0)", arkustangens2(null, null), null},
        {"atan2(-0, +0)", arkustangens2(minus_null, null), minus_null},
        {"atan2(+0, -0)", arkustangens2(null, minus_null), pi},
        {"atan2(-0, -0)", arkustangens2(minus_null, minus_null), -pi},
        {"atan2(-0, -1)", arkustangens2(minus_null, -1), -pi},
        {"atan2(1, +0)", arkustangens2(1, null), pi_halbe},
        {"atan2(-1, -0)", arkustangens2(-1, minus_null), -pi_halbe},
        {"atan2(+inf, 1)", arkustangens2(inf, 1), pi_halbe},
        {"atan2(1, -inf)", arkustangens2(1, -inf), pi},
        {"atan2(-1, +inf)", arkustangens2(-1, inf), minus_null},
        {"atan2(+inf, +inf)", arkustangens2(inf, inf), pi / 4},
        {"log10 1", zehnerlogarithmus(1), null},
        {"log10 10^27", zehnerlogarithmus(ext::mal_zweihoch(7450580596923828125ULL, 27)), 27},
        {"log10 +0", zehnerlogarithmus(null), -inf},
        {"log10 -0", zehnerlogarithmus(minus_null), -inf},
        {"log10 +inf", zehnerlogarithmus(inf), inf},
    };
    // Compared as bit texts, because == holds +0 and -0 equal and would miss a lost sign.
    for (const Wert& w : werte) EXPECT_EQ(text(bits_aus(w.ist)), text(bits_aus(w.soll))) << w.was;
    // 3π/4 rounded once (not π - π/4 rounded twice)
    EXPECT_EQ(text(bits_aus(arkustangens2(-inf, -inf))), "c000:96cbe3f9990e91a8") << "atan2(-inf, -inf)";
    // inf - inf is the NaN among the arguments.
    for (const Extended nan_arg : {inf, -inf, (inf - inf)}) {
        EXPECT_TRUE(ext::ist_nan(sinus(nan_arg)));
        EXPECT_TRUE(ext::ist_nan(kosinus(nan_arg)));
    }
    EXPECT_TRUE(ext::ist_nan(zehnerlogarithmus(-1)));
    EXPECT_TRUE(ext::ist_nan(arkustangens2(inf - inf, 1)));
}

}  // namespace
