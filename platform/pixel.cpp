#include "pixel.h"

#include <cmath>

int pixel_runden(long double v) {
    constexpr long double grenze = 1e6L;
    if (std::isnan(v)) return 0;
    if (v > grenze) v = grenze;
    if (v < -grenze) v = -grenze;
    // default rounding: ties to even; rintl rounds like nearbyintl but does not save the FP environment,
    // which makes it about ten times faster on the thousands of points of a redraw
    return static_cast<int>(std::rintl(v));
}
