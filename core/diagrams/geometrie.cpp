// Geometry of the spectrum diagrams and the mappings from frequency and value to pixels.
#include "pixel.h"
#include "spektrum_diagramm.h"

namespace {
constexpr int BREITE = 300;  // plot area: 300 pixels of w axis
constexpr int HOEHE = 310;   // and 310 pixels of value axis
}  // namespace

// The quotient is formed first, then scaled: x(100 k) falls exactly on the grid line of k. Both steps
// round to the x87 extended format in every build (auf_x87_runden), so that samples at a half pixel go
// to the same side everywhere.
int frequenz_x(const Einstellungen& e, int X, int n) {
    const long double q = auf_x87_runden(static_cast<long double>(n - 100 * e.wmin_faktor) /
                                         static_cast<long double>(100 * (e.wmax_faktor - e.wmin_faktor)));
    return X + pixel_runden(auf_x87_runden(q * BREITE));
}

int vielfache_x(const Einstellungen& e, int X, int k) {
    const long double q = auf_x87_runden(static_cast<long double>(k - e.wmin_faktor) /
                                         static_cast<long double>(e.wmax_faktor - e.wmin_faktor));
    return X + pixel_runden(auf_x87_runden(q * BREITE));
}

int spektrum_y(const Spektrumdiagramme& d, long double v, long double lo, long double hi) {
    const long double q = (v - lo) / (hi - lo);
    return (d.y_oben + HOEHE) - pixel_runden(q * HOEHE);
}
