// Geometry of the spectrum diagrams and the mappings from frequency and value to pixels.
#include "pixel.h"
#include "spektrum_diagramm.h"

namespace {
constexpr int BREITE = 300;  // plot area: 300 pixels of w axis
constexpr int HOEHE = 310;   // and 310 pixels of value axis
}  // namespace

// The quotient is formed first, then scaled: x(100 k) falls exactly on the grid line of k.
int frequenz_x(const Einstellungen& e, int X, int n) {
    const Extended q = static_cast<Extended>(n - 100 * e.wmin_faktor) / static_cast<Extended>(100 * (e.wmax_faktor - e.wmin_faktor));
    return X + pixel_runden(q * BREITE);
}

int vielfache_x(const Einstellungen& e, int X, int k) {
    const Extended q = static_cast<Extended>(k - e.wmin_faktor) / static_cast<Extended>(e.wmax_faktor - e.wmin_faktor);
    return X + pixel_runden(q * BREITE);
}

int spektrum_y(const Spektrumdiagramme& d, Extended v, Extended lo, Extended hi) {
    const Extended q = (v - lo) / (hi - lo);
    return (d.y_oben + HOEHE) - pixel_runden(q * HOEHE);
}

void kurvenzug(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, const Abtastwerte& a, Extended lo,
               Extended hi, int X) {
    // frequenz_x and spektrum_y with the divisor, the span and the bottom edge formed once per curve.
    const int n_anfang = 100 * e.wmin_faktor, n_ende = 100 * e.wmax_faktor;
    const Extended teiler = static_cast<Extended>(100 * (e.wmax_faktor - e.wmin_faktor)), spanne = hi - lo;
    const int unten = d.y_oben + HOEHE;
    const auto y = [&](Extended v) { return unten - pixel_runden((v - lo) / spanne * HOEHE); };
    c.move_to(X, y(a[n_anfang]));
    for (int n = n_anfang; n <= n_ende; ++n)
        c.line_to(X + pixel_runden(static_cast<Extended>(n - n_anfang) / teiler * BREITE), y(a[n]));
}
