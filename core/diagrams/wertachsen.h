#pragma once
#include "extended.h"
#include "canvas.h"
#include "spektrum_diagramm.h"

// Value axes of the spectrum diagrams, drawn over the curves; their numbers with the separator `trenner`.

// Ticks at both ends labelled with the range ends, and the zero line 10 pixels beyond the frame.
void lineare_wertachse(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, int X, Extended lo,
                       Extended hi, char trenner = '.');
// Grid every 45 degrees on -180 .. +180 with its labels, and the zero line.
void winkelachse(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, int X);
// Grid every 10 dB from -50 dB to the maximum, the "Maximum = " text, base line and end ticks.
void db_achse(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d, int X, char trenner = '.');
