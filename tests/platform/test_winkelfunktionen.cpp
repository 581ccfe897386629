#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "erweitert_ausgabe.h"
#include "kreiszahl.h"
#include "extended.h"
#include "sinus_kosinus.h"

namespace {
constexpr long double PI_L = 3.14159265358979323846264338327950288L;

// Distance of v from the reference (the C library's function in the build's long double) in units of
// the last place of the extended format at the reference.
long double ulps(Extended wert, long double referenz) {
    const long double v = ext::als_long_double(wert);
    if (v == referenz) return 0;
    int exponent = 0;
    std::frexp(referenz, &exponent);
    const long double ulp = std::ldexp(1.0L, exponent - 64);
    return std::fabs(v - referenz) / ulp;
}

struct Bereich {
    const char* name;
    long double von, bis;
};

// Against the library over the whole domain, both signs. The library itself is off by up to about
// 1.5 ulp and ours is correctly rounded (within 0.5), so two results never lie more than 2 ulp apart.
TEST(Winkelfunktionen, AgreeWithTheLibraryWithinTwoUlpsEverywhere) {
    const Bereich bereiche[] = {
        {"tiny", 1e-30L, 1e-6L},
        {"kernel without reduction", 1e-6L, PI_L / 4},
        {"time samples, one pulse width", PI_L / 4, PI_L + 0.1L},
        {"spectrum, a few multiples of wo", PI_L, 200},
        {"large shifts", 200, 1e5L},
        {"up to the end of the fast reduction", 1e5L, 0x1p19L},
        {"reduction on integers", 0x1p19L, 1e13L},
    };
    std::mt19937_64 zufall(20261215);
    for (const Bereich& b : bereiche) {
        SCOPED_TRACE(b.name);
        // logarithmically spread, so that every binade of the range is visited
        std::uniform_real_distribution<long double> log_x(std::log(b.von), std::log(b.bis));
        long double schlimmst_sin = 0, schlimmst_cos = 0;
        for (int i = 0; i < 20000; ++i) {
            const Extended x = (i % 2 ? -1 : 1) * std::exp(log_x(zufall));
            const long double xl = ext::als_long_double(x);
            schlimmst_sin = std::fmax(schlimmst_sin, ulps(sinus(x), sinl(xl)));
            schlimmst_cos = std::fmax(schlimmst_cos, ulps(kosinus(x), cosl(xl)));
        }
        EXPECT_LE(schlimmst_sin, 2) << "sine";
        EXPECT_LE(schlimmst_cos, 2) << "cosine";
    }
}

// Next to the zeros the reduction must not lose the small remainder: the extended numbers nearest to
// k·π/2 and their neighbours, up to the end of the fast reduction.
TEST(Winkelfunktionen, KeepTheSmallValuesNextToTheZeros) {
    long double schlimmst_ulps = 0, schlimmst_abs = 0;
    for (long long k = 1; k < 333000; k = k < 64 ? k + 1 : k * 101 / 100 + 1) {
        long double x = std::nextafter(k * (PI_L / 2), 0.0L);
        for (int schritt = 0; schritt < 3; ++schritt, x = std::nextafter(x, 1e6L)) {
            for (const Extended v : {Extended(x), -Extended(x)}) {
                const Extended s = sinus(v), c = kosinus(v);
                const long double s_ref = sinl(ext::als_long_double(v)), c_ref = cosl(ext::als_long_double(v));
                // the absolute error against the reference rounded to the format
                const long double s_fmt = ext::als_long_double(Extended(s_ref)), c_fmt = ext::als_long_double(Extended(c_ref));
                schlimmst_abs = std::fmax(schlimmst_abs, std::fmax(std::fabs(ext::als_long_double(s) - s_fmt),
                                                                   std::fabs(ext::als_long_double(c) - c_fmt)));
                // the zero of the pair is the tiny one
                schlimmst_ulps = std::fmax(schlimmst_ulps, k % 2 ? ulps(c, c_ref) : ulps(s, s_ref));
            }
        }
    }
    EXPECT_LE(schlimmst_ulps, 2);
    EXPECT_LE(schlimmst_abs, 1e-35L);
}

TEST(Winkelfunktionen, SpecialValuesAndSymmetry) {
    EXPECT_EQ(sinus(0), 0);
    EXPECT_TRUE(ext::negativ(sinus(-Extended(0))));
    EXPECT_EQ(kosinus(0), 1);
    EXPECT_EQ(kosinus(-Extended(0)), 1);
    // 2π/2 is π rounded to the format: the x87 number lies just above π, its sine is the small negative
    // difference.
    const Extended pi_ext = ZWEI_PI / 2;
    EXPECT_EQ(sinus(pi_ext), Extended(sinl(ext::als_long_double(pi_ext))));
    EXPECT_LT(sinus(pi_ext), 0);
    EXPECT_EQ(kosinus(pi_ext), -1);
    for (const Extended unendlich : {Extended(INFINITY), -Extended(INFINITY), Extended(NAN)}) {
        EXPECT_TRUE(ext::ist_nan(sinus(unendlich)));
        EXPECT_TRUE(ext::ist_nan(kosinus(unendlich)));
    }
    for (const Extended x : {0.3L, PI_L / 4, 1.0L, 2.5L, PI_L, 7.0L, 123.456L, 4e5L, 1e9L, 1e13L}) {
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_EQ(sinus(-x), -sinus(x));
        EXPECT_EQ(kosinus(-x), kosinus(x));
    }
}

// The spectrum takes both of one argument at once and must get the bits of the single calls.
TEST(Winkelfunktionen, SineAndCosineTogetherEqualTheSingleCalls) {
    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<long double> log_x(std::log(1e-12L), std::log(1e8L));
    for (int i = 0; i < 20000; ++i) {
        const Extended x = (i % 2 ? -1 : 1) * std::exp(log_x(zufall));
        Extended s = 0, c = 0;
        sinus_kosinus(x, s, c);
        ASSERT_EQ(s, sinus(x)) << static_cast<double>(x);
        ASSERT_EQ(c, kosinus(x)) << static_cast<double>(x);
    }
}

}  // namespace
