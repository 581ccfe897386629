#pragma once
#include <string>
#include <vector>

#include "einstellungen.h"
#include "farbe.h"
#include "neu_zeichnen.h"
#include "sprache.h"

// Values under the pointer: over the time diagram's frame the instant of the pointer's column and the
// shown function there; over either spectrum diagram the frequency of the column and the values of
// both diagrams there, as the display mode shows them. An overlay: it draws nothing into the picture
// and computes from the last redraw's data, one value per move.

// A thin vertical marker from y_oben to y_unten at column x.
struct Zeigerstrich {
    int x, y_oben, y_unten;
    bool operator==(const Zeigerstrich&) const = default;
};

struct Zeigeranzeige {
    bool sichtbar = false;               // false: nothing under the pointer, marker and label go
    std::vector<Zeigerstrich> striche;   // one in the time diagram, one in each spectrum diagram
    std::vector<std::string> zeilen;     // the label's lines
    std::string ansage;                  // the label as one line for screen readers, empty when none
    int x = 0, y = 0;                    // the label's corner, near the pointer
    bool links = false;                  // true: x is the label's right edge (near the window's right side)
    Farbe farbe{}, hintergrund{};        // marker and label text; the label's ground (the scheme's text and window)
};

// Screen readers hear the readout once the pointer has rested this long, not at every step of a move.
inline constexpr int ZEIGER_RUHE_MS = 500;

// The column's instant and frequency are the inverse mappings of the diagrams' geometry
// (Zeitgeometrie::zeit, Spektrumgeometrie::frequenz).

// The readout at picture point (x, y) for the settings e drawn as b, in the words and numbers of `sw`.
Zeigeranzeige zeiger_lesen(const Einstellungen& e, const Bild& b, int x, int y, const Schreibweise& sw = {});
