#include "pixel.h"

#include <cmath>

int pixel_runden(long double v) {
    constexpr long double grenze = 1e6L;
    if (std::isnan(v)) return 0;
    if (v > grenze) v = grenze;
    if (v < -grenze) v = -grenze;
    return static_cast<int>(std::nearbyintl(v));  // default rounding: ties to even
}
