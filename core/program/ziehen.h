#pragma once
#include <cstddef>

#include "eingabe.h"
#include "einstellungen.h"
#include "neu_zeichnen.h"
#include "zeitdiagramm.h"

// Dragging a pulse in the time diagram. A shown pulse has three grips: its top (within the geometry's
// grip tolerance, Zeitgeometrie::FANG, of its peak) changes the peak value, its outer edges (as near to
// where it leaves the zero line) the width about the centre, its body (between the zero line and its
// curve) the shift. While dragging, the time diagram keeps the scales of the press; every value is
// rounded to what its edit shows, inside the edit's limits.

enum class Griffart { keiner, spitze, kante, koerper };

struct Griff {
    Griffart art = Griffart::keiner;
    std::size_t impuls = 0;  // 0 or 1
    int seite = 0;   // an edge: -1 the left one, +1 the right one
    bool operator==(const Griff&) const = default;
};

// The grip at picture point (x, y) of the time diagram d drawn for e. Of two pulses, the better grip
// (top before edge before body) takes it, and of equal ones the pulse whose centre is nearer.
Griff griff_finden(const Einstellungen& e, const Zeitdiagramm& d, int x, int y);

// A drag from its press on: the grip, the settings and the axes' scales at the press, the press point,
// and what its frames keep of each other.
struct Ziehen {
    Griff griff;
    Einstellungen anfang;
    Zeitachsen achsen{};
    Extended spitze = 0;  // the gripped pulse's peak value (signed) at the press
    int x0 = 0, y0 = 0;
    Ziehvorrat vorrat;
};

// The drag of grip g starting at (x, y) on the picture d of e.
Ziehen ziehen_anfangen(const Einstellungen& e, const Zeitdiagramm& d, Griff g, int x, int y);

// The settings with the pointer at (x, y): the press's settings with the one gripped value changed.
Einstellungen gezogen(const Ziehen& z, int x, int y);

// A value for edit f: inside its limits and rounded to the text the edit shows, so that the text reads
// back to exactly this value.
Extended eingabe_runden(Eingabefeld f, Extended roh);

// The edit that the grip changes.
Eingabefeld gezogenes_feld(const Griff& g);
