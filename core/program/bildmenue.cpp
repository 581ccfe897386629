/*
 * Builds the context menu from a constant table by leaving out what the face or the present state
 * doesn't allow. The table fixes the order and says which face has an entry; the state in
 * Menuelage then removes entries or greys them out. The two shorter overloads only fill a
 * Menuelage and pass it on, so the rules stand in one place. With the default state either face
 * gets ten entries.
 */
#include "bildmenue.h"

#include "texte.h"

namespace {
struct Eintrag {
    Menuepunkt punkt;
    Text text;
    Kurzbefehl taste;
    bool desktop, web;
};

// The rows stand in the order shown. An entry without a row never appears, whatever the state
// says.
constexpr Eintrag EINTRAEGE[] = {
    {Menuepunkt::beispiel_oeffnen, Text::menue_beispiel_oeffnen, Kurzbefehl::oeffnen, true, true},
    {Menuepunkt::beispiel_speichern, Text::menue_beispiel_speichern, Kurzbefehl::speichern, true, true},
    {Menuepunkt::link_kopieren, Text::menue_link_kopieren, Kurzbefehl::keiner, false, true},
    {Menuepunkt::bild_kopieren, Text::menue_bild_kopieren, Kurzbefehl::kopieren, true, true},
    {Menuepunkt::bild_speichern, Text::menue_bild_speichern, Kurzbefehl::keiner, true, true},
    {Menuepunkt::vergleich_festhalten, Text::menue_vergleich_festhalten, Kurzbefehl::keiner, true, true},
    {Menuepunkt::vergleich_entfernen, Text::menue_vergleich_entfernen, Kurzbefehl::keiner, true, true},
    {Menuepunkt::rueckgaengig, Text::menue_rueckgaengig, Kurzbefehl::rueckgaengig, true, true},
    {Menuepunkt::wiederholen, Text::menue_wiederholen, Kurzbefehl::wiederholen, true, true},
    {Menuepunkt::standardwerte, Text::menue_standardwerte, Kurzbefehl::keiner, true, true},
    {Menuepunkt::drucken, Text::menue_drucken, Kurzbefehl::drucken, true, false},
    {Menuepunkt::hilfe, Text::menue_hilfe, Kurzbefehl::hilfe, true, true},
    {Menuepunkt::uebung_beginnen, Text::menue_uebung_beginnen, Kurzbefehl::keiner, true, true},
    {Menuepunkt::uebung_beenden, Text::menue_uebung_beenden, Kurzbefehl::keiner, true, true},
};
}  // namespace

std::vector<Menueeintrag> bildmenue(Face face, const Menuelage& lage, Sprache sprache) {
    std::vector<Menueeintrag> aus;
    for (const Eintrag& e : EINTRAEGE) {
        // These four checks drop the entry altogether. They apply on top of the face's column, so
        // a held reference, for example, can't bring back an entry the face doesn't have.
        if (e.punkt == Menuepunkt::vergleich_entfernen && !lage.vergleich_gehalten) continue;
        if (e.punkt == Menuepunkt::bild_kopieren && !lage.bild_in_ablage) continue;
        // Each practice entry needs its own value, so at most one of the two appears, and with
        // "keins" neither does.
        if (e.punkt == Menuepunkt::uebung_beginnen && lage.uebung != Uebungsmenue::beginnen) continue;
        if (e.punkt == Menuepunkt::uebung_beenden && lage.uebung != Uebungsmenue::beenden) continue;
        // Undo and redo are kept but disabled when there is no step to take, so the entries below
        // them don't move. Every other entry that gets this far is active.
        const bool aktiv = e.punkt == Menuepunkt::rueckgaengig  ? lage.rueckgaengig
                           : e.punkt == Menuepunkt::wiederholen ? lage.wiederholen
                                                                : true;
        // The catalog's texts are literals, so the view ends in a null.
        if (face == Face::desktop ? e.desktop : e.web) aus.push_back({e.punkt, text(e.text, sprache).data(), e.taste, aktiv});
    }
    return aus;
}

// What isn't named keeps its default: undo and redo count as possible, and no practice entry is
// offered. A face that wants these to follow its state has to pass a Menuelage.
std::vector<Menueeintrag> bildmenue(Face face, bool vergleich_gehalten, Sprache sprache, bool bild_in_ablage) {
    return bildmenue(face, Menuelage{.vergleich_gehalten = vergleich_gehalten, .bild_in_ablage = bild_in_ablage}, sprache);
}

// Differs from the overload above only in the type of the last argument. An enum class doesn't
// convert to bool, so the two can't be mixed up; a call without that argument goes to the other
// one, which has a default for it. The clipboard is taken as able to hold a picture.
std::vector<Menueeintrag> bildmenue(Face face, bool vergleich_gehalten, Sprache sprache, Uebungsmenue uebung) {
    return bildmenue(face, Menuelage{.vergleich_gehalten = vergleich_gehalten, .uebung = uebung}, sprache);
}

// The names are spelled like the enumerators and serve as keys outside this code, so renaming one
// here means renaming it in the page as well.
const char* menuepunkt_name(Menuepunkt punkt) {
    // There is no default branch, so a compiler can warn when a new entry lacks a name. The empty
    // text at the end is reached only by a value outside the enum.
    switch (punkt) {
    case Menuepunkt::beispiel_oeffnen: return "beispiel_oeffnen";
    case Menuepunkt::beispiel_speichern: return "beispiel_speichern";
    case Menuepunkt::link_kopieren: return "link_kopieren";
    case Menuepunkt::bild_kopieren: return "bild_kopieren";
    case Menuepunkt::bild_speichern: return "bild_speichern";
    case Menuepunkt::vergleich_festhalten: return "vergleich_festhalten";
    case Menuepunkt::vergleich_entfernen: return "vergleich_entfernen";
    case Menuepunkt::rueckgaengig: return "rueckgaengig";
    case Menuepunkt::wiederholen: return "wiederholen";
    case Menuepunkt::standardwerte: return "standardwerte";
    case Menuepunkt::drucken: return "drucken";
    case Menuepunkt::hilfe: return "hilfe";
    case Menuepunkt::uebung_beginnen: return "uebung_beginnen";
    case Menuepunkt::uebung_beenden: return "uebung_beenden";
    }
    return "";
}
