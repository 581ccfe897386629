#pragma once
#include <vector>

#include "sprache.h"

// The context menu of the picture: its entries, their texts and order, and which face offers which
// (the page has no files of its own to open, the desktop no address to copy).
enum class Menuepunkt {
    beispiel_oeffnen,
    beispiel_speichern,
    link_kopieren,
    bild_kopieren,
    bild_speichern,
    vergleich_festhalten,
    vergleich_entfernen,
    uebung_beginnen,  // "Übung beginnen …": the face asks for the level (stufenname) and starts a series
    uebung_beenden,   // "Übung beenden", while a series runs
};

// The system's standard key the entry shows (the face maps it to its toolkit's key).
enum class Kurzbefehl { keiner, oeffnen, speichern, kopieren };

enum class Face { desktop, web };

struct Menueeintrag {
    Menuepunkt punkt;
    const char* text;  // in the language asked for
    Kurzbefehl taste;
};

// Which practice entry the menu offers: none (a face without a practice panel), "Übung beginnen …" or,
// while a series runs, "Übung beenden"; last in the menu.
enum class Uebungsmenue { keins, beginnen, beenden };

// "Vergleich entfernen" only while a reference is held.
std::vector<Menueeintrag> bildmenue(Face face, bool vergleich_gehalten = false, Sprache sprache = Sprache::de,
                                    Uebungsmenue uebung = Uebungsmenue::keins);

// The entry's name for the page's bindings and elements ("link_kopieren", ...).
const char* menuepunkt_name(Menuepunkt punkt);
