#pragma once
#include <vector>

#include "sprache.h"

// The context menu of the picture: its entries, their texts and order, and which face offers which
// (the desktop has no address to copy; the page opens and saves examples through the browser's file
// chooser and downloads).
enum class Menuepunkt {
    beispiel_oeffnen,
    beispiel_speichern,
    link_kopieren,
    bild_kopieren,
    bild_speichern,
    vergleich_festhalten,
    vergleich_entfernen,
    // going back and forth, printing (the desktop's), the program's help
    rueckgaengig,
    wiederholen,
    standardwerte,
    drucken,
    hilfe,
    uebung_beginnen,  // "Übung beginnen …": the face asks for the level (stufenname) and starts a series
    uebung_beenden,   // "Übung beenden", while a series runs
};

// The system's standard key the entry shows (the face maps it to its toolkit's key).
enum class Kurzbefehl { keiner, oeffnen, speichern, kopieren, rueckgaengig, wiederholen, drucken, hilfe };

enum class Face { desktop, web };

struct Menueeintrag {
    Menuepunkt punkt;
    const char* text;  // in the language asked for
    Kurzbefehl taste;
    bool aktiv = true;  // offered but not possible now (nothing to undo or redo): shown disabled
};

// Which practice entry the menu offers: none (a face without a practice panel), "Übung beginnen …" or,
// while a series runs, "Übung beenden"; last in the menu.
enum class Uebungsmenue { keins, beginnen, beenden };

// What the entries offered depend on: a held reference, steps to undo or redo, the face's clipboard, a
// series.
struct Menuelage {
    bool vergleich_gehalten = false;
    bool rueckgaengig = true;
    bool wiederholen = true;
    bool bild_in_ablage = true;  // the face's clipboard takes a picture
    Uebungsmenue uebung = Uebungsmenue::keins;
};

// "Vergleich entfernen" only while a reference is held; "Bild kopieren" only where the face's clipboard
// takes a picture (a browser may refuse it).
std::vector<Menueeintrag> bildmenue(Face face, const Menuelage& lage, Sprache sprache = Sprache::de);
std::vector<Menueeintrag> bildmenue(Face face, bool vergleich_gehalten = false, Sprache sprache = Sprache::de,
                                    bool bild_in_ablage = true);
std::vector<Menueeintrag> bildmenue(Face face, bool vergleich_gehalten, Sprache sprache, Uebungsmenue uebung);

// The entry's name for the page's bindings and elements ("link_kopieren", ...).
const char* menuepunkt_name(Menuepunkt punkt);
