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

Tabstopp naechster_tabstopp(const Einstellungen& e, std::string_view jetzt, bool vorwaerts) {
    const std::vector<Tabstopp> stopps = tab_folge(e);
    const auto n = static_cast<std::ptrdiff_t>(stopps.size());
    if (n == 0) return {};
    std::ptrdiff_t i = vorwaerts ? n - 1 : 0;  // from outside: the first or the last
    for (std::ptrdiff_t j = 0; j < n; ++j)
        if (stopps[j].control == jetzt) i = j;
    return stopps[(i + (vorwaerts ? 1 : n - 1)) % n];
}
