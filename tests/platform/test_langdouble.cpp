// The extended arithmetic the program relies on, in every build: division and multiplication next to
// the rounding boundaries, and the common logarithm of the dB diagram.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <algorithm>
#include <cstdint>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "zehnerlogarithmus.h"

namespace {
constexpr int STELLEN = 64;

// Through volatiles the compiler cannot fold the arithmetic below at compile time: it runs in the
// program's own arithmetic.
Extended ungefaltet(Extended x) {
    const ext::Bits b = ext::bits(x);
    volatile std::uint64_t m = b.m;
    volatile std::uint32_t se = b.se;
    return ext::aus_bits(m, se);
}

Extended zwei_hoch(int e) { return ext::mal_zweihoch(1, e); }

Extended ulp_von(Extended x) {
    const int e = static_cast<int>(ext::bits(x).se & 0x7fff);
    return zwei_hoch((e == 0 ? 1 : e) - 16383 - (STELLEN - 1));
}

// 1 / (1 - k u) with u = 2^-digits lies just above 1 + k u; the largest number below 1 (k = 1) gives
// a quotient just above the half-way point 1 + u, which rounds up to 1 + 2u.
TEST(Langdouble, QuotientsNextToOneRoundCorrectly) {
    const Extended u = ungefaltet(zwei_hoch(-STELLEN));
    EXPECT_EQ(1.0L / (1 - u), 1 + 2 * u);
    EXPECT_EQ(-3.0L / (1 - u), -(3 + 4 * u));  // 3 + 3u + ... is nearer to 3 + 4u, one ulp above 3
    EXPECT_EQ(0.5L / (2 - 2 * u), 0.25L * (1 + 2 * u));
    for (int k = 1; k <= 4096; ++k) {
        const Extended b = 1 - k * u;
        for (const Extended a : {Extended(1), Extended(1.5), Extended(1.75), 1 - u}) {
            const Extended q = a / b;
            SCOPED_TRACE(testing::Message() << "k = " << k << ", a = " << static_cast<double>(a));
            // q · b may round, but never by more than an ulp of a
            ASSERT_LE(ext::betrag(q * b - a), ulp_von(a));
            ASSERT_GE(q, a);
        }
    }
}

// The largest number below 2 squared: 4 - 8u + 4u² is nearest to 4 - 8u (two ulps below 4). Emscripten's
// runtime multiplication gives one ulp less; the program's own (quad_arithmetik.h) is right.
TEST(Langdouble, ProductsOfAllOnesRoundCorrectly) {
    const Extended u = ungefaltet(zwei_hoch(-STELLEN));
    const Extended fast_zwei = 2 - 2 * u;
    EXPECT_EQ(fast_zwei * fast_zwei, 4 - 8 * u);
    EXPECT_EQ((fast_zwei * zwei_hoch(-5000)) * fast_zwei, (4 - 8 * u) * zwei_hoch(-5000));
    EXPECT_EQ((1 - u) * (1 - u), 1 - 2 * u);  // 1 - 2u + u², the tie-free neighbour
}

TEST(Langdouble, RandomQuotientsGiveTheDividendBack) {
    std::mt19937_64 zufall(12);
    std::uniform_real_distribution<long double> gleich(1, 2);
    std::uniform_int_distribution<int> hoch(-60, 60);
    for (int i = 0; i < 100000; ++i) {
        const Extended a = Extended(gleich(zufall)) * zwei_hoch(hoch(zufall));
        // divisors with long runs of ones below the point as well
        const Extended b = i % 2 ? Extended(gleich(zufall)) * zwei_hoch(hoch(zufall))
                                 : (2 - Extended(gleich(zufall)) * zwei_hoch(-(i % 100))) * zwei_hoch(hoch(zufall));
        const Extended q = a / b;
        ASSERT_LE(ext::betrag(q * b - a), 2 * ulp_von(a)) << static_cast<double>(a) << " / " << static_cast<double>(b);
    }
}

// Against values to 40 digits, for arguments every format holds exactly.
TEST(Langdouble, CommonLogarithmToTheLastPlaces) {
    const struct {
        Extended x;
        long double log10;
    } faelle[] = {
        {2, 0.3010299956639811952137388947244930267682L},
        {3, 0.4771212547196624372950279032551153092001L},
        {1.5L, 0.1760912590556812420812890085306222824319L},
        {0.75L, -0.1249387366082999531324498861938707443363L},
        {65536, 4.816479930623699123419822315591888428291L},
        {1.0009765625L, 0.0004239087519611519445451132742644783122351L},
        {0.998046875L, -0.0008490608411180251370468934574925129772683L},
        {1, 0},
        {10, 1},
        {1e20L, 20},
        {1e-100L, -100},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.x));
        EXPECT_LE(ext::betrag(zehnerlogarithmus(f.x) - f.log10), 2 * ulp_von(f.log10 == 0 ? Extended(1e-300) : Extended(f.log10)));
    }
    std::mt19937_64 zufall(3);
    std::uniform_real_distribution<long double> log_x(-230, 230);
    for (int i = 0; i < 20000; ++i) {
        const Extended x = std::exp(log_x(zufall));
        const Extended l = zehnerlogarithmus(x);
        ASSERT_NEAR(static_cast<double>(l), std::log10(static_cast<double>(x)), 1e-13) << static_cast<double>(x);
        // the product rule holds to a few ulps of the larger logarithm
        const Extended y = zehnerlogarithmus(x * 8) - 3 * zehnerlogarithmus(2);
        ASSERT_LE(ext::betrag(y - l), 8 * ulp_von(std::max(ext::betrag(l), Extended(1)))) << static_cast<double>(x);
    }
}
}  // namespace
