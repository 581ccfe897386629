#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eingabe.h"
#include "farbe.h"
#include "oberflaeche.h"

// Everything a control handler decides, without any toolkit: a face turns one user action into one
// call here and carries out the answer, in the order of its fields. The state changes live in
// `zustand`; the picture itself is drawn by `neu_zeichnen` on the face's canvas.

struct Textaenderung {
    std::string control;  // an edit or a label; "Form1": the window's title
    std::string text;
};

struct Auswahlaenderung {
    std::string control;  // a radio group or a list
    int item;             // set by the face without calling back into the core
};

struct Farbaenderung {
    enum class Rolle { hintergrund, text };
    std::string control;  // "Form1" is the window itself
    Rolle rolle;
    Farbe farbe;
};

struct Sichtbarkeit {
    std::string control;
    bool sichtbar;
};

struct Meldung {
    BoxKind art;
    std::string text;  // lines separated by '\n', every blank kept
};

// Where the keyboard focus goes once the boxes are answered.
enum class Fokus {
    bleibt,            // nothing to do
    zurueck_ins_feld,  // refused entry: back into the edit just left, its text kept and all selected
    weiter,            // on to the next control in the tab order (Enter in an edit)
    hin_und_zurueck,   // out to the next control and back (commits the edit, then selects its text)
};

struct Antwort {
    std::vector<Textaenderung> texte;         // 1. texts written into controls
    std::vector<Auswahlaenderung> auswahlen;  // 2. selections set by program
    std::vector<Farbaenderung> farben;        // 3. control colours
    std::vector<Sichtbarkeit> sichtbar;       // 4. shown / hidden controls
    std::vector<Meldung> boxen;               // 5. modal boxes, one after the other
    Fokus fokus = Fokus::bleibt;              // 6. focus after the boxes
    int redraws = 0;                          // 7. how many times the whole picture is redrawn
    bool beenden = false;                     // 8. the program ends (the window closes)
};

// What the start-up check needs to know of the screen, as the user has set it up.
struct Bildschirmangaben {
    int breite, hoehe;  // screen size in the screen's own pixels
    int dpi;            // resolution the desktop is set to
    int logische_breite, logische_hoehe;  // the size in the face's own units (for placing the window)
};

// The screen as the user set it up, from what the toolkit reports (which may have scaled it).
Bildschirmangaben bildschirmangaben(const ScreenFacts& bildschirm);

// Start-up: the display warnings, the defaults into state and edits, the colours, one redraw.
// `position_x`, `position_y` receive the window's top-left corner in the face's units (may be negative).
Antwort start(const Bildschirmangaben& bildschirm, int& position_x, int& position_y);

// A radio group or list now shows `item` (by the user). Nothing happens when it already did.
Antwort auswahl(const std::string& control, int item);

// A push button was pressed ("Bende", "B_info", "B_hinter", "B_mono").
Antwort knopf(const std::string& control);

// The focus left an edit for another control of the window, with the edit showing `text`.
Antwort eingabe_verlassen(Eingabefeld feld, std::string_view text);

// A key in an edit; true when the core takes it (Enter, keypad Enter: Antwort.fokus = weiter).
enum class Taste { enter, andere };
Antwort taste(Eingabefeld feld, Taste taste);

// A left click into an edit that has the focus: commit what it shows and come back.
Antwort eingabe_geklickt(Eingabefeld feld);

// The answer that brings every control up to the current state: all edit texts, all selections,
// all colours and visibilities, one redraw. Used after opening an example.
Antwort alles_anzeigen();
