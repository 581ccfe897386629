#include "tab_folge.h"

#include <algorithm>

#include "sichtbarkeit.h"
#include "steuerelemente.h"

std::vector<Tabstopp> tab_folge(const Einstellungen& e) {
    const std::vector<Sichtbarkeit> sichtbar = sichtbarkeiten(e);
    const auto versteckt = [&](const std::string& name) {
        return std::any_of(sichtbar.begin(), sichtbar.end(),
                           [&](const Sichtbarkeit& s) { return s.control == name && !s.sichtbar; });
    };
    std::vector<Tabstopp> folge;
    for (const std::string& name : tab_reihenfolge()) {
        if (versteckt(name)) continue;
        const bool gruppe = steuerelement(name)->art == Steuerart::radiogruppe;
        folge.push_back({name, gruppe ? gezeigtes_item(e, name) : -1});
    }
    return folge;
}
