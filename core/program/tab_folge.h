#pragma once
#include <string>
#include <vector>

#include "einstellungen.h"

// One stop of the tab order: a control, and for a radio group the one button that takes the focus.
struct Tabstopp {
    std::string control;
    int item = -1;  // a radio group's button: the item it shows; -1 for every other control
    bool operator==(const Tabstopp&) const = default;
};

// The stops Tab and Shift+Tab run through for the settings e, in the table's order
// (tab_reihenfolge): a radio group is one stop, the button of the item it shows; a control the
// settings hide (B_mono on a black window) is none.
std::vector<Tabstopp> tab_folge(const Einstellungen& e);
