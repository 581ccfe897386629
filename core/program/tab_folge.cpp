/*
 * Builds the list of focus stops afresh from the settings on each call and looks up the neighbour
 * of a given stop in it. Nothing is kept between calls, so a control that a changed setting hides
 * is skipped at the next key press.
 */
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
    // Appended whatever the settings hide, so the list is never empty and front() and back() in
    // naechster_tabstopp are valid.
    folge.push_back({BILD_STOPP, -1});
    return folge;
}

Tabstopp naechster_tabstopp(const Einstellungen& e, std::string_view jetzt, bool vorwaerts, bool ring) {
    const std::vector<Tabstopp> stopps = tab_folge(e);
    const auto n = static_cast<std::ptrdiff_t>(stopps.size());
    std::ptrdiff_t i = -1;  // from outside: the first or the last
    for (std::ptrdiff_t j = 0; j < n; ++j)
        if (stopps[j].control == jetzt) i = j;
    if (i < 0) return vorwaerts ? stopps.front() : stopps.back();
    const std::ptrdiff_t ziel = i + (vorwaerts ? 1 : -1);
    // Adding n before the remainder keeps the index from being negative: with n = 5, -1 becomes 4
    // and 5 becomes 0.
    if (ziel < 0 || ziel >= n) return ring ? stopps[(ziel + n) % n] : Tabstopp{};
    return stopps[ziel];
}
