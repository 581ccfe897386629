/*
 * Pins down how pixel_runden turns an Extended into an int: ties go to the even neighbour, results
 * stay within ±1000000, and NaN gives 0. Hand-written expectations come first, then a seeded
 * random run compares it with a reference built on rintl. Both tests use ext::naechste to probe
 * the values directly beside a tie.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "pixel.h"

namespace {
struct Rundung {
    Extended v;
    int erwartet;
};

TEST(PixelRunden, NearestIntegerHalvesToEvenAndHeldWithinTheScreenRange) {
    const Rundung faelle[] = {
        {0, 0},         {0.49999L, 0},   {0.5L, 0},         {0.50001L, 1},      {1.5L, 2},
        {2.5L, 2},      {62.5L, 62},     {187.5L, 188},     {-0.5L, 0},         {-1.5L, -2},
        {-2.5L, -2},    {-0.7L, -1},     {299.999999L, 300}, {1e6L - 0.5L, 1000000}, {1e6L + 7, 1000000},
        {-1e30L, -1000000},
        {std::numeric_limits<Extended>::infinity(), 1000000},
        {std::numeric_limits<Extended>::quiet_NaN(), 0},
    };
    for (const Rundung& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.v));
        EXPECT_EQ(pixel_runden(f.v), f.erwartet);
    }
    // Just below and above a half, one unit in the last place away.
    EXPECT_EQ(pixel_runden(ext::naechste(2.5L, 0.0L)), 2);
    EXPECT_EQ(pixel_runden(ext::naechste(2.5L, 3.0L)), 3);
    // One step towards zero from the tie leaves -3 nearest; -3.5 itself would go to the even -4.
    EXPECT_EQ(pixel_runden(ext::naechste(-3.5L, 0.0L)), -3);
}

// Against the library's rounding to nearest-even on values of every size, halves and their neighbours.
TEST(PixelRunden, AgreesWithTheLibraryRounding) {
    const auto referenz = [](Extended v) {
        // NaN has to leave first: fmin would drop it and return 1e6, giving 1000000 instead of 0.
        if (ext::ist_nan(v)) return 0;
        // Clamping before the cast keeps huge and infinite values within int; rintl rounds ties to
        // even in the default rounding mode.
        return static_cast<int>(std::rintl(std::fmax(-1e6L, std::fmin(1e6L, ext::als_long_double(v)))));
    };
    std::mt19937_64 zufall(5);
    // Spread evenly in the logarithm, and up to 3e6 so that some values pass the limit.
    std::uniform_real_distribution<long double> log_betrag(std::log(1e-6L), std::log(3e6L));
    for (int i = 0; i < 200000; ++i) {
        Extended v = std::exp(log_betrag(zufall));
        // The tie in v's own unit interval: 7.3 gives 7.5.
        const Extended halb = Extended(std::floor(ext::als_long_double(v))) + 0.5;
        if (i % 3 == 0) v = halb;  // a half, or its neighbours
        if (i % 3 == 1) v = ext::naechste(halb, i % 2 ? 0.0L : 1e9L);
        if (i % 2) v = -v;
        ASSERT_EQ(pixel_runden(v), referenz(v)) << static_cast<double>(v);
    }
    for (const Extended v : std::initializer_list<Extended>{0x1p19L, 0x1p20L, -0x1p20L, 1048575.5L, 999999.5L, 1e6L + 0.5L, 0.5L, -0.5L,
                                std::numeric_limits<Extended>::denorm_min(), -0.0L}) {
        SCOPED_TRACE(static_cast<double>(v));
        EXPECT_EQ(pixel_runden(v), referenz(v));
    }
}
}  // namespace
