#pragma once
#include <vector>

#include "extended.h"
#include "canvas.h"
#include "einstellungen.h"
#include "pixel.h"

// The time diagram: plot area x 400 (t_min) .. 900 (t_max), y 190 (u_min) .. 70 (u_max).
constexpr int ZEIT_SCHRITTE = 7500;  // sample steps; 7501 samples including both ends

// What the steps of one redraw hand on to each other in the time diagram: its range, its samples and
// where its axes cross.
struct Zeitdiagramm {
    Extended t_min = 0.0, t_max = 1.0;
    Extended u_min = -1.0, u_max = 1.0;
    int x_null = 0, y_null = 0;
    std::vector<Extended> u_werte[3];  // [0] u1, [1] u2, [2] u ges; ZEIT_SCHRITTE + 1 each once sampled

    const std::vector<Extended>& zeile(Zeitfunktion f) const { return u_werte[static_cast<int>(f)]; }
};

// The scales of both axes, kept while a pulse is dragged so that it follows the pointer.
struct Zeitachsen {
    Extended t_min, t_max, u_min, u_max;
};

void zeitrahmen_zeichnen(Canvas& c, const Einstellungen& e);  // frame and the four ticks, in the frame colour
// t_min, t_max from the pulses with non-zero peak value.
void zeitbereich_bestimmen(const Einstellungen& e, Zeitdiagramm& d);
// Sets the font colour to the text colour; "t min = ", "t max = ", numbers with the separator `trenner`.
void zeitbereich_beschriften(Canvas& c, const Einstellungen& e, const Zeitdiagramm& d, char trenner = '.');
// Widens d's time range so that it also covers the range of the settings v (a held reference).
void zeitbereich_vereinen(const Einstellungen& v, Zeitdiagramm& d);
// Samples all three rows, u_min/u_max/y_null, draws the row of the examined time function. With a held
// reference v, its time function is sampled on the same range, the value range covers both, and its
// curve is drawn thin in the reference colour before (behind) the current one.
// With `fest`, the value range is that one instead of the samples' (t_min, t_max are the caller's).
void zeitfunktion_zeichnen(Canvas& c, const Einstellungen& e, Zeitdiagramm& d,
                           const Einstellungen* vergleich = nullptr, const Zeitachsen* fest = nullptr);
void zeitachsen_zeichnen(Canvas& c, const Einstellungen& e, Zeitdiagramm& d);  // x_null, t and u axes, the "t"
void amplituden_beschriften(Canvas& c, const Zeitdiagramm& d, char trenner = '.');  // "u min = ", "u max = "

// The sampling and the pixel mappings of the diagram, usable without drawing.
Extended abtastschritt(Extended t_min, Extended t_max);          // (t_max - t_min) / 7500
Extended abtastzeit(int j, Extended t_min, Extended t_max);      // t_min + j * step
// Inline, as the curve maps each of its 7501 samples. The loops over the samples form the step and the
// ranges' spans once (zeit_spalte, wert_zeile): the same operations on the same operands, so the same bits.
inline int zeit_spalte(Extended t, Extended t_min, Extended spanne) { return 400 + pixel_runden((t - t_min) / spanne * 500); }
inline int wert_zeile(Extended u, Extended u_min, Extended spanne) { return 190 - pixel_runden((u - u_min) / spanne * 120); }
inline int zeit_zu_x(Extended t, Extended t_min, Extended t_max) {  // 400 (t_min) .. 900 (t_max)
    return zeit_spalte(t, t_min, t_max - t_min);
}
inline int wert_zu_y(Extended u, Extended u_min, Extended u_max) {  // 190 (u_min) .. 70 (u_max)
    return wert_zeile(u, u_min, u_max - u_min);
}
// Fills all three rows of u_werte on d's time range, sets u_min, u_max (an empty range is widened
// around its one value) and y_null. Identical to sampling zeitwert(e, d, f, t_j) one by one.
void zeitwerte_abtasten(const Einstellungen& e, Zeitdiagramm& d);
