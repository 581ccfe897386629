#pragma once

// Which pointer pressed on the picture. A mouse drags from its first pixel; a finger or a pen
// wavers while it only taps, so its press becomes a drag once it has gone ZIEHSCHWELLE screen pixels
// from where it touched (a tap never changes a value), and held that long without going so far it
// opens the picture's menu.
enum class Zeigerart { maus, beruehrung };

struct Druck {
    Zeigerart art = Zeigerart::maus;
    double massstab = 1;  // screen pixels per picture pixel (the page's scale; 1 on the desktop)
};

inline constexpr double ZIEHSCHWELLE = 6;         // screen pixels, as far as a fingertip wavers
inline constexpr int LANGES_DRUECKEN_MS = 500;

// Whether a pointer pressed with `d` at picture point (x0, y0) and now at (x, y) drags.
bool ueber_ziehschwelle(const Druck& d, int x0, int y0, int x, int y);
