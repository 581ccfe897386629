#pragma once
#include "canvas.h"
#include "pixel.h"

// The time diagram: plot area x 400 (t_min) .. 900 (t_max), y 190 (u_min) .. 70 (u_max).
constexpr int ZEIT_SCHRITTE = 7500;                  // sample steps; 7501 samples including both ends
extern long double u_werte[3][ZEIT_SCHRITTE + 1];   // [0] u1, [1] u2, [2] u ges

void zeitrahmen_zeichnen(Canvas& c);                // frame and the four ticks, in farbe_rahmen
void zeitbereich_bestimmen();                       // t_min, t_max from the pulses with non-zero peak value
void zeitbereich_beschriften(Canvas& c);            // sets the font colour farbe_text; "t min = ", "t max = "
void zeitfunktion_zeichnen(Canvas& c, int auswahl); // samples all three rows, u_min/u_max/y_null, draws row `auswahl`
void zeitachsen_zeichnen(Canvas& c);                // x_null, t and u axes with arrow heads, the "t"
void amplituden_beschriften(Canvas& c);             // "u min = ", "u max = "

// The sampling and the pixel mappings of the diagram, usable without drawing.
long double abtastschritt(long double t_min, long double t_max);          // (t_max - t_min) / 7500
long double abtastzeit(int j, long double t_min, long double t_max);      // t_min + j * step
// Inline, as the curve maps each of its 7501 samples.
inline int zeit_zu_x(long double t, long double t_min, long double t_max) {  // 400 (t_min) .. 900 (t_max)
    return 400 + pixel_runden((t - t_min) / (t_max - t_min) * 500);
}
inline int wert_zu_y(long double u, long double u_min, long double u_max) {  // 190 (u_min) .. 70 (u_max)
    return 190 - pixel_runden((u - u_min) / (u_max - u_min) * 120);
}
// Fills all three rows of u_werte from the state, sets u_min, u_max (an empty range is widened around
// its one value) and y_null. Identical to sampling zeitwert(k, t_j) one by one.
void zeitwerte_abtasten();
