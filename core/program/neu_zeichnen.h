#pragma once
#include <vector>

#include "antwort.h"
#include "bild_text.h"
#include "canvas.h"
#include "einstellungen.h"
#include "spektrum_diagramm.h"
#include "zeitdiagramm.h"

// What one redraw computed: the data its steps handed on to each other. It writes into no control:
// the texts beside the picture come with the answer of the action that changed them (begleittexte).
struct Bild {
    Zeitdiagramm zeit;
    Spektrumdiagramme spektrum;
    Bildtext text;  // what a screen reader says of the picture
};

// What the frames of one drag keep of each other: the samples of a pulse that did not change (the
// other pulse, the held reference) on the time grid and the frequency grid, which stay while the
// scales are frozen. Every entry is used only for exactly the bits it was computed from, so a redraw
// with it gives the bytes of one without it; the drag drops it at its end and at any other action.
struct Ziehvorrat {
    Zeitvorrat zeit;
    Spektrumvorrat spektrum;
};

// The texts the controls beside the picture of e show, in this order: the two peak-value edits (a
// blank, then the number) and the caption of l_wo (the reference frequency wo of the w axis), in the
// language and with the separator of `sw`.
std::vector<Textaenderung> begleittexte(const Einstellungen& e, const Schreibweise& sw = {});

// The redraw: computes and draws the whole picture of the settings e on c. The only way anything is
// drawn; a face shows the picture's text to screen readers. With
// a held reference `vergleich`, its time function and spectrum curves are drawn thin behind the current
// ones, in ranges that cover both, and a caption names their colour; without one the picture is the
// settings' alone. With `fest` (while a pulse is dragged) the time diagram keeps those scales.
// `sw`: the language of the picture's captions, titles and text, and the separator of its numbers.
// `nur_spektrum`: the reference is drawn in the spectrum diagrams alone, with a caption of its own
// (the time diagram and its range are the settings' alone).
Bild neu_zeichnen(const Einstellungen& e, Canvas& c, const Einstellungen* vergleich = nullptr,
                  const Zeitachsen* fest = nullptr, const Schreibweise& sw = {}, bool nur_spektrum = false);
// The same into `bild`, whose sample storage is reused (a face redraws into the same Bild every time,
// which spares clearing half a megabyte per redraw). Nothing of the previous picture is read: every
// value the redraw uses is computed anew, except what `vorrat` keeps (a drag's; the same picture).
void neu_zeichnen(const Einstellungen& e, Canvas& c, Bild& bild, const Einstellungen* vergleich = nullptr,
                  const Zeitachsen* fest = nullptr, const Schreibweise& sw = {}, Ziehvorrat* vorrat = nullptr,
                  bool nur_spektrum = false);
