#pragma once
#include <vector>

#include "extended.h"
#include "canvas.h"
#include "einstellungen.h"
#include "zeitgeometrie.h"
#include "zeitvorrat.h"

// The time diagram, in the frame of Zeitgeometrie.
constexpr int ZEIT_SCHRITTE = 7500;  // sample steps; 7501 samples including both ends

// What the steps of one redraw hand on to each other in the time diagram: its range, its samples and
// where its axes cross.
struct Zeitdiagramm {
    Extended t_min = 0.0, t_max = 1.0;
    Extended u_min = -1.0, u_max = 1.0;
    int x_null = 0, y_null = 0;
    std::vector<Extended> u_werte[3];  // [0] u1, [1] u2, [2] u ges; ZEIT_SCHRITTE + 1 each once sampled
    Zeitgeometrie geometrie() const { return {t_min, t_max, u_min, u_max}; }  // on the ranges as they stand
    const std::vector<Extended>& zeile(Zeitfunktion f) const { return u_werte[static_cast<int>(f)]; }
};

// Kept by a drag for the time diagram: the rows of the current settings' pulses, the held
// reference's samples on the range they were taken on, and the samples' pixel columns on that range
// (each used only for exactly those bits).
struct Zeitvorrat {
    Reihenvorrat kurve;
    bool spalten_gefuellt = false;
    Extended spalten_t_min = 0, spalten_t_max = 0;
    std::vector<int> spalten;
    bool vergleich_gefuellt = false;
    Einstellungen vergleich_von;
    Zeitdiagramm vergleich;
};

// The scales of both axes, kept while a pulse is dragged so that it follows the pointer.
struct Zeitachsen {
    Extended t_min, t_max, u_min, u_max;
    Zeitgeometrie geometrie() const { return {t_min, t_max, u_min, u_max}; }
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
// With `vorrat` (a drag's), the summands of a pulse that has not changed since its last sampling on
// this range are taken from there, and those computed are kept there.
void zeitfunktion_zeichnen(Canvas& c, const Einstellungen& e, Zeitdiagramm& d,
                           const Einstellungen* vergleich = nullptr, const Zeitachsen* fest = nullptr,
                           Zeitvorrat* vorrat = nullptr);
void zeitachsen_zeichnen(Canvas& c, const Einstellungen& e, Zeitdiagramm& d);  // x_null, t and u axes, the "t"
void amplituden_beschriften(Canvas& c, const Zeitdiagramm& d, char trenner = '.');  // "u min = ", "u max = "

// The sampling of the diagram, usable without drawing.
Extended abtastschritt(Extended t_min, Extended t_max);          // (t_max - t_min) / 7500
Extended abtastzeit(int j, Extended t_min, Extended t_max);      // t_min + j * step
// One value on its range alone and the instant of column x, as Zeitgeometrie maps them.
inline int zeit_zu_x(Extended t, Extended t_min, Extended t_max) { return Zeitgeometrie(t_min, t_max, 0, 1).x(t); }
inline int wert_zu_y(Extended u, Extended u_min, Extended u_max) { return Zeitgeometrie(0, 1, u_min, u_max).y(u); }
inline Extended zeit_der_spalte(const Zeitdiagramm& d, int x) { return d.geometrie().zeit(x); }
// Fills all three rows of u_werte on d's time range, sets u_min, u_max (an empty range is widened
// around its one value) and y_null. Identical to sampling zeitwert(e, d, f, t_j) one by one, with or
// without `vorrat`: a pulse whose row there fits (its bits and d's range) is added from the row, any
// other is computed and its row filled.
void zeitwerte_abtasten(const Einstellungen& e, Zeitdiagramm& d, Reihenvorrat* vorrat = nullptr);
