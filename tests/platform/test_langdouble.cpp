// The extended arithmetic the program relies on, on every long double format it is built for:
// division (emscripten's runtime divides some quotients next to 1 wrongly without the guard in
// core/platform/quad_laufzeit.cpp), multiplication (its runtime rounds some products one ulp low) and the
// common logarithm of the dB diagram.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "logarithmus.h"

namespace {
constexpr int STELLEN = std::numeric_limits<long double>::digits;

// Through a volatile the compiler cannot fold the arithmetic below at compile time: it runs in the
// program's own runtime.
long double ungefaltet(long double x) {
    volatile long double v = x;
    return v;
}

long double ulp_von(long double x) {
    int e = 0;
    std::frexp(x, &e);
    return std::ldexp(1.0L, e - STELLEN);
}

// 1 / (1 - k u) with u = 2^-digits lies just above 1 + k u; the largest number below 1 (k = 1) gives
// a quotient just above the half-way point 1 + u, which rounds up to 1 + 2u.
TEST(Langdouble, QuotientsNextToOneRoundCorrectly) {
    const long double u = ungefaltet(std::ldexp(1.0L, -STELLEN));
    EXPECT_EQ(1.0L / (1 - u), 1 + 2 * u);
    EXPECT_EQ(-3.0L / (1 - u), -(3 + 4 * u));  // 3 + 3u + ... is nearer to 3 + 4u, one ulp above 3
    EXPECT_EQ(0.5L / (2 - 2 * u), 0.25L * (1 + 2 * u));
    for (int k = 1; k <= 4096; ++k) {
        const long double b = 1 - k * u;
        for (const long double a : {1.0L, 1.5L, 1.75L, 1 - u}) {
            const long double q = a / b;
            SCOPED_TRACE(testing::Message() << "k = " << k << ", a = " << static_cast<double>(a));
            // q · b may round, but never by more than an ulp of a
            ASSERT_LE(std::fabs(q * b - a), ulp_von(a));
            ASSERT_GE(q, a);
        }
    }
}

// The largest number below 2 squared: 4 - 8u + 4u² is nearest to 4 - 8u (two ulps below 4). Emscripten's
// runtime multiplication gives one ulp less; the program's own (quad_arithmetik.h) is right.
TEST(Langdouble, ProductsOfAllOnesRoundCorrectly) {
    const long double u = ungefaltet(std::ldexp(1.0L, -STELLEN));
    const long double fast_zwei = 2 - 2 * u;
    EXPECT_EQ(fast_zwei * fast_zwei, 4 - 8 * u);
    EXPECT_EQ((fast_zwei * 0x1p-5000L) * fast_zwei, (4 - 8 * u) * 0x1p-5000L);
    EXPECT_EQ((1 - u) * (1 - u), 1 - 2 * u);  // 1 - 2u + u², the tie-free neighbour
}

TEST(Langdouble, RandomQuotientsGiveTheDividendBack) {
    std::mt19937_64 zufall(12);
    std::uniform_real_distribution<long double> gleich(1, 2);
    std::uniform_int_distribution<int> hoch(-60, 60);
    for (int i = 0; i < 100000; ++i) {
        const long double a = std::ldexp(gleich(zufall), hoch(zufall));
        // divisors with long runs of ones below the point as well
        const long double b = i % 2 ? std::ldexp(gleich(zufall), hoch(zufall))
                                    : std::ldexp(2 - std::ldexp(gleich(zufall), -(i % 100)), hoch(zufall));
        const long double q = a / b;
        ASSERT_LE(std::fabs(q * b - a), 2 * ulp_von(a)) << static_cast<double>(a) << " / " << static_cast<double>(b);
    }
}

// Against values to 40 digits, for arguments every format holds exactly.
TEST(Langdouble, CommonLogarithmToTheLastPlaces) {
    const struct {
        long double x, log10;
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
        EXPECT_LE(std::fabs(zehnerlogarithmus(f.x) - f.log10), 2 * ulp_von(f.log10 == 0 ? 1e-300L : f.log10));
    }
    std::mt19937_64 zufall(3);
    std::uniform_real_distribution<long double> log_x(-230, 230);
    for (int i = 0; i < 20000; ++i) {
        const long double x = std::exp(log_x(zufall));
        const long double l = zehnerlogarithmus(x);
        ASSERT_NEAR(static_cast<double>(l), std::log10(static_cast<double>(x)), 1e-13) << static_cast<double>(x);
        // the product rule holds to a few ulps of the larger logarithm
        const long double y = zehnerlogarithmus(x * 8) - 3 * zehnerlogarithmus(2.0L);
        ASSERT_LE(std::fabs(y - l), 8 * ulp_von(std::fmax(std::fabs(l), 1.0L))) << static_cast<double>(x);
    }
}
}  // namespace
