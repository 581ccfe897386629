#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "einstellungen.h"

// One stop of the tab order: a control, and for a radio group the one button that takes the focus.
struct Tabstopp {
    std::string control;
    int item = -1;  // a radio group's button: the item it shows; -1 for every other control
    bool operator==(const Tabstopp&) const = default;
};

// The picture's own stop, after the controls: it takes the keys of the picture (bildtasten.h).
inline constexpr const char* BILD_STOPP = "bild";

// The stops Tab and Shift+Tab run through for the settings e, in the table's order
// (tab_reihenfolge), then the picture: a radio group is one stop, the button of the item it shows; a
// control the settings hide (B_mono on a black window) is none.
std::vector<Tabstopp> tab_folge(const Einstellungen& e);

// The stop Tab (vorwaerts) or Shift+Tab moves to from the control `jetzt` (a radio group by its own
// name); from a control that is no stop (or none) to the first or the last. `ring`: round the end, as
// in the window, which is all the program has; without it (the page, where the window is one part of
// the page) past either end there is no stop (an empty control): the page's own order goes on there.
Tabstopp naechster_tabstopp(const Einstellungen& e, std::string_view jetzt, bool vorwaerts, bool ring = true);
