#pragma once
#include <vector>

#include "antwort.h"
#include "bild_text.h"
#include "canvas.h"
#include "einstellungen.h"
#include "spektrum_diagramm.h"
#include "zeitdiagramm.h"

// What one redraw computed: the data its steps handed on to each other, and the texts it writes into
// controls (the peak-value edits, the caption of l_wo), in their order.
struct Bild {
    Zeitdiagramm zeit;
    Spektrumdiagramme spektrum;
    std::vector<Textaenderung> texte;
    Bildtext text;  // what a screen reader says of the picture
};

// The redraw: computes and draws the whole picture of the settings e on c. The only way anything is
// drawn; a face shows the answer's texts in its controls and the picture's text to screen readers.
Bild neu_zeichnen(const Einstellungen& e, Canvas& c, Sprache sprache = Sprache::de);
