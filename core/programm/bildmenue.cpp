/*
 * Builds the picture's menu for the desktop or the web face from one table whose rows carry a flag
 * per face, and gives each menu point a fixed text name.
 */
#include "bildmenue.h"

namespace {
struct Eintrag {
    Menueeintrag eintrag;
    bool desktop, web;
};

// Rows appear in the menu in this order; the two flags are desktop, then web.
constexpr Eintrag EINTRAEGE[] = {
    {{Menuepunkt::beispiel_oeffnen, "Beispiel öffnen …", Kurzbefehl::oeffnen}, true, false},
    {{Menuepunkt::beispiel_speichern, "Beispiel speichern …", Kurzbefehl::speichern}, true, false},
    {{Menuepunkt::link_kopieren, "Link kopieren", Kurzbefehl::keiner}, false, true},
    {{Menuepunkt::bild_kopieren, "Bild kopieren", Kurzbefehl::kopieren}, true, false},
    {{Menuepunkt::bild_speichern, "Bild speichern …", Kurzbefehl::keiner}, true, true},
    {{Menuepunkt::vergleich_festhalten, "Als Vergleich festhalten", Kurzbefehl::keiner}, true, true},
    {{Menuepunkt::vergleich_entfernen, "Vergleich entfernen", Kurzbefehl::keiner}, true, true},
};
}  // namespace

std::vector<Menueeintrag> bildmenue(Face face, bool vergleich_gehalten) {
    std::vector<Menueeintrag> aus;
    for (const Eintrag& e : EINTRAEGE) {
        // Tested before the face, so it holds for both: with a held comparison the desktop gets
        // six entries and the web four, without one five and three.
        if (e.eintrag.punkt == Menuepunkt::vergleich_entfernen && !vergleich_gehalten) continue;
        if (face == Face::desktop ? e.desktop : e.web) aus.push_back(e.eintrag);
    }
    return aus;
}

// The empty string is left for a value outside the listed points.
const char* menuepunkt_name(Menuepunkt punkt) {
    switch (punkt) {
    case Menuepunkt::beispiel_oeffnen: return "beispiel_oeffnen";
    case Menuepunkt::beispiel_speichern: return "beispiel_speichern";
    case Menuepunkt::link_kopieren: return "link_kopieren";
    case Menuepunkt::bild_kopieren: return "bild_kopieren";
    case Menuepunkt::bild_speichern: return "bild_speichern";
    case Menuepunkt::vergleich_festhalten: return "vergleich_festhalten";
    case Menuepunkt::vergleich_entfernen: return "vergleich_entfernen";
    }
    return "";
}
