#pragma once
#include "anordnung.h"
#include "extended.h"
#include "pixel.h"

// The time diagram on the screen: its frame and the ranges of one redraw on it, t_min .. t_max across
// (t_min on the left edge), u_min .. u_max up (u_min on the bottom edge), mapped both ways, and how near
// a pointer must be to grip. The drawing, the readout and the drag all map through it.
// The spans are formed once, when the value is made: a curve that maps its 7501 samples through one
// value does the same operations on the same operands as mapping each sample through a value of its own,
// so it gets the same pixels. Inline, as the curve maps each sample.
class Zeitgeometrie {
public:
    static constexpr Rahmen RAHMEN = anordnung::ZEITRAHMEN;
    static constexpr int FANG = 4;  // pixels beyond an edge or a peak that still grip it

    Zeitgeometrie(Extended t_min, Extended t_max, Extended u_min, Extended u_max)
        : t_min_(t_min), t_spanne_(t_max - t_min), u_min_(u_min), u_spanne_(u_max - u_min) {}

    // Value to pixel: the nearest column or row, an exact half to the even one (pixel_runden).
    int x(Extended t) const { return RAHMEN.links + pixel_runden((t - t_min_) / t_spanne_ * RAHMEN.breite); }
    int y(Extended u) const { return RAHMEN.unten() - pixel_runden((u - u_min_) / u_spanne_ * RAHMEN.hoehe); }
    // Whether y never increases as u grows, for every u that is not NaN: u - u_min then never decreases
    // and is not NaN, dividing by a positive finite span and multiplying by the height keep that, and
    // so do holding and rounding to a pixel.
    bool zeilen_geordnet() const { return ext::endlich(u_min_) && ext::endlich(u_spanne_) && u_spanne_ > 0; }
    // Column to instant, the readout's inverse: x(zeit(s)) is s for every column s of the frame.
    Extended zeit(int spalte) const { return t_min_ + (spalte - RAHMEN.links) * t_spanne_ / RAHMEN.breite; }
    // What one pixel is worth on either axis: a drag moves its value by the pointer's pixels.
    Extended zeit_je_pixel() const { return t_spanne_ / RAHMEN.breite; }
    Extended wert_je_pixel() const { return u_spanne_ / RAHMEN.hoehe; }

    // (x, y) on the frame or inside it: where the readout reads.
    static constexpr bool im_rahmen(int x, int y) { return RAHMEN.enthaelt(x, y); }
    // (x, y) at most FANG pixels beyond the frame: where a grip may be.
    static constexpr bool in_reichweite(int x, int y) { return RAHMEN.enthaelt(x, y, FANG); }
    // A pointer at v grips what spans von .. bis on the same axis (or stands at von): FANG pixels beyond
    // either end still count.
    static constexpr bool greift(int v, int von, int bis) { return v >= von - FANG && v <= bis + FANG; }
    static constexpr bool greift(int v, int an) { return greift(v, an, an); }

private:
    Extended t_min_, t_spanne_, u_min_, u_spanne_;
};
