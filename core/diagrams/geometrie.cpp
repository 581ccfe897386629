// The spectrum diagrams' geometry: frequency and value to pixels and back.
#include "pixel.h"
#include "spektrum_diagramm.h"

namespace {
const Rahmen& rahmen_von(Spektrumseite seite) {
    return seite == Spektrumseite::links ? anordnung::SPEKTRUM_LINKS : anordnung::SPEKTRUM_RECHTS;
}
}  // namespace

// Both w limits are in multiples of wo, and abtastteiler_ is the number of sample steps across the
// frame: -5 to 10 gives 100 * 15 = 1500. The horizontal mapping divides by the width of the w
// range and y() by hi - lo, so neither may be zero where they are used.
Spektrumgeometrie::Spektrumgeometrie(Spektrumseite seite, const Einstellungen& e, Extended lo, Extended hi)
    : links_(rahmen_von(seite).links),
      oben_(rahmen_von(seite).oben),
      wmin_(e.wmin_faktor),
      wmax_(e.wmax_faktor),
      abtastteiler_(static_cast<Extended>(100 * (e.wmax_faktor - e.wmin_faktor))),
      lo_(lo),
      hi_(hi),
      spanne_(hi - lo) {
    // One BREITE and one HOEHE serve the mapping of both sides, so the frames may differ only in
    // position.
    static_assert(anordnung::SPEKTRUM_LINKS.breite == BREITE && anordnung::SPEKTRUM_LINKS.hoehe == HOEHE &&
                  anordnung::SPEKTRUM_RECHTS.breite == BREITE && anordnung::SPEKTRUM_RECHTS.hoehe == HOEHE);
}

int Spektrumgeometrie::x_abtastung(int n) const {
    return links_ + pixel_runden(static_cast<Extended>(n - n_anfang()) / abtastteiler_ * BREITE);
}

// For a range of -5 to 10, k = 0 gives q = 5/15, a third of the width from the left edge.
int Spektrumgeometrie::x_vielfaches(int k) const {
    const Extended q = static_cast<Extended>(k - wmin_) / static_cast<Extended>(wmax_ - wmin_);
    return links_ + pixel_runden(q * BREITE);
}

// Pixel rows grow downwards, hence the subtraction: lo lands on the bottom edge and hi HOEHE
// pixels above it. Values outside the range are not clamped.
int Spektrumgeometrie::y(Extended v) const { return unten() - pixel_runden((v - lo_) / spanne_ * HOEHE); }

// Inverse of x_vielfaches without the rounding; the result is in multiples of wo, and columns
// beyond the frame give values beyond the range.
Extended Spektrumgeometrie::frequenz(int spalte) const {
    return wmin_ + static_cast<Extended>(spalte - links_) * (wmax_ - wmin_) / BREITE;
}

void kurvenzug(Canvas& c, const Spektrumgeometrie& geometrie, const Abtastwerte& a) {
    const Spektrumgeometrie g = geometrie;  // a value of its own: nothing the canvas does can change it
    const int n_anfang = g.n_anfang(), n_ende = g.n_ende();
    c.move_to(g.links(), g.y(a[n_anfang]));
    for (int n = n_anfang; n <= n_ende; ++n) c.line_to(g.x_abtastung(n), g.y(a[n]));
}
