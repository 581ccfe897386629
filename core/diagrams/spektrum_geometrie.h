#pragma once
#include "anordnung.h"
#include "einstellungen.h"
#include "extended.h"

// Which of the two spectrum diagrams: the magnitude (or real part) on the left, the angle (or
// imaginary part) on the right.
enum class Spektrumseite { links, rechts };

// One spectrum diagram on the screen: its frame (anordnung.h) and the ranges of one redraw on it:
// w / wo from wmin_faktor to wmax_faktor across, sampled 100 times per multiple of wo, and the values
// lo .. hi up (lo on the bottom edge; 0 .. 1 where only the w axis is drawn or read). The drawing and
// the readout map through it. The divisor and the span are formed once, when the value is made: a curve
// that maps its samples through one value does the same operations on the same operands as mapping each
// sample alone, so it gets the same pixels.
class Spektrumgeometrie {
public:
    static constexpr int BREITE = anordnung::SPEKTRUM_BREITE, HOEHE = anordnung::SPEKTRUM_HOEHE;

    Spektrumgeometrie(Spektrumseite seite, const Einstellungen& e, Extended lo = 0, Extended hi = 1);

    int links() const { return links_; }
    int oben() const { return oben_; }
    int rechts() const { return links_ + BREITE; }  // the right edge's column (w max)
    int unten() const { return oben_ + HOEHE; }     // the bottom edge's row (lo)
    Extended lo() const { return lo_; }
    Extended hi() const { return hi_; }
    int n_anfang() const { return 100 * wmin_; }  // the drawn samples: n_anfang() .. n_ende()
    int n_ende() const { return 100 * wmax_; }

    // Value to pixel: the nearest column or row, an exact half to the even one (pixel_runden). The
    // quotient is formed first, then scaled: sample 100 k falls exactly on the grid line of k.
    int x_abtastung(int n) const;   // sample n
    int x_vielfaches(int k) const;  // the grid line of k · wo
    int y(Extended v) const;
    // Column to w / wo, the readout's inverse: linear between the edges, w min on the left one.
    Extended frequenz(int spalte) const;
    // (x, y) on the frame or inside it.
    bool enthaelt(int x, int y) const { return x >= links_ && x <= rechts() && y >= oben_ && y <= unten(); }

private:
    int links_, oben_;
    int wmin_, wmax_;
    Extended abtastteiler_;  // the drawn samples' count of steps, 100 (wmax - wmin)
    Extended lo_, hi_, spanne_;
};
