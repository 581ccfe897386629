#pragma once
#include "canvas.h"
#include "oberflaeche.h"
#include "spektrum.h"

// Reference frequency and geometry of the two spectrum diagrams.
extern long double wo1, wo2, wo;
extern int x_links, x_rechts, y_oben;

void nullstelle_bestimmen(ControlTexts& controls);  // wo1, wo2, wo and the caption of l_wo
void spektrum_abtasten(long double wo);             // reset, sweep, dB normalisation, display ranges
// The last step of the sweep: the extremes of betrag, winkel, realteil and imagteil become the
// display ranges (each with a non-zero span; real and imaginary ranges contain 0).
void anzeigebereiche_bestimmen();

// Horizontal mapping of a diagram with left edge X: sample n of the drawn range, and multiple k of wo.
int frequenz_x(int X, int n);
int vielfache_x(int X, int k);
// Vertical mapping of a value v on the range lo .. hi (lo on the bottom edge, hi on the top edge).
int spektrum_y(long double v, long double lo, long double hi);

void frequenzachse_zeichnen(Canvas& c, int X);
void kurve_zeichnen(Canvas& c, const Abtastwerte& a, long double lo, long double hi, int X);
// Both diagrams of the display mode zustand.darstellung, with their frequency axes.
void spektrum_zeichnen(Canvas& c, ControlTexts& controls);

// The part of spektrum_zeichnen after the frequency axes: titles, curves and value axes of the display
// mode zustand.darstellung, from the sample arrays and display ranges as they stand.
void darstellung_zeichnen(Canvas& c);
