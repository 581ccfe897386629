#pragma once
#include <string>
#include <vector>

#include "einstellungen.h"
#include "spektrum_diagramm.h"
#include "sprache.h"
#include "zeitdiagramm.h"

// The picture as text, for screen readers: a name, a description of what it shows and a short
// summary to announce after a change. Written by the redraw from what it drew.
struct Bildtext {
    std::string name;
    std::string beschreibung;  // lines separated by '\n'
    std::string kurz;          // one sentence: time function, display mode, wo
};

// A face that announces the short summary itself (the page's polite live region) does so once the
// redraws have paused this long, not for each frame of a drag.
inline constexpr int BILD_ANSAGE_RUHE_MS = 600;

// The text of the picture of settings e: `zeit_unterschrift` and `formeln` as the redraw drew them,
// the ranges and extremes from its data.
Bildtext bild_beschreiben(const Einstellungen& e, const Zeitdiagramm& zeit, const Spektrumdiagramme& spektrum,
                          const std::string& zeit_unterschrift, const std::vector<std::string>& formeln,
                          const Schreibweise& sw);
