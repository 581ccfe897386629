#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "pixel.h"

namespace {
struct Rundung {
    long double v;
    int erwartet;
};

TEST(PixelRunden, NearestIntegerHalvesToEvenAndHeldWithinTheScreenRange) {
    const Rundung faelle[] = {
        {0, 0},         {0.49999L, 0},   {0.5L, 0},         {0.50001L, 1},      {1.5L, 2},
        {2.5L, 2},      {62.5L, 62},     {187.5L, 188},     {-0.5L, 0},         {-1.5L, -2},
        {-2.5L, -2},    {-0.7L, -1},     {299.999999L, 300}, {1e6L - 0.5L, 1000000}, {1e6L + 7, 1000000},
        {-1e30L, -1000000},
        {std::numeric_limits<long double>::infinity(), 1000000},
        {std::numeric_limits<long double>::quiet_NaN(), 0},
    };
    for (const Rundung& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.v));
        EXPECT_EQ(pixel_runden(f.v), f.erwartet);
    }
    // Just below and above a half, one unit in the last place away.
    EXPECT_EQ(pixel_runden(std::nextafter(2.5L, 0.0L)), 2);
    EXPECT_EQ(pixel_runden(std::nextafter(2.5L, 3.0L)), 3);
    EXPECT_EQ(pixel_runden(std::nextafter(-3.5L, 0.0L)), -3);
}
}  // namespace
