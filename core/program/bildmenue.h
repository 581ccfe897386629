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
    // going back and forth, printing (the desktop's), the program's help
    rueckgaengig,
    wiederholen,
    standardwerte,
    drucken,
    hilfe,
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

// What the entries offered depend on: a held reference, and steps to undo or redo.
struct Menuelage {
    bool vergleich_gehalten = false;
    bool rueckgaengig = true;
    bool wiederholen = true;
};

// "Vergleich entfernen" only while a reference is held.
std::vector<Menueeintrag> bildmenue(Face face, const Menuelage& lage, Sprache sprache = Sprache::de);
std::vector<Menueeintrag> bildmenue(Face face, bool vergleich_gehalten = false, Sprache sprache = Sprache::de);

// The entry's name for the page's bindings and elements ("link_kopieren", ...).
const char* menuepunkt_name(Menuepunkt punkt);
