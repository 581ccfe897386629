#pragma once
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "farbe.h"
#include "oberflaeche.h"
#include "uebung.h"

// The answer of the core to one user action: what a face must show, in the order of the fields.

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

// Where the keyboard focus goes once the boxes are answered, from or into the edit Antwort.feld names.
enum class Fokus {
    bleibt,            // nothing to do
    zurueck_ins_feld,  // refused entry: back into the edit, its text kept and all selected
    weiter,            // on to the next control in the tab order (Enter in an edit, committed)
    hin_und_zurueck,   // out to the next control and back (commits the edit, then selects its text)
};

// The only channel from the core to a face: the texts a change implies in controls (the peak-value
// edits, the caption of l_wo) come here, once, with the action that made the change; a redraw writes
// no control.
struct Antwort {
    std::vector<Textaenderung> texte;         // 1. texts written into controls
    std::vector<Auswahlaenderung> auswahlen;  // 2. selections set by program
    std::vector<Farbaenderung> farben;        // 3. control colours
    std::vector<Sichtbarkeit> sichtbar;       // 4. shown / hidden controls
    std::vector<Meldung> boxen;               // 5. modal boxes, one after the other
    Fokus fokus = Fokus::bleibt;              // 6. focus after the boxes,
    std::string feld;                         //    from or back into this edit ("" when it stays)
    int redraws = 0;                          // 7. how many times the whole picture is redrawn
    bool beenden = false;                     // 8. the program ends (the window closes)
    bool zieht = false;                       // 9. the press began a drag (the answer of ziehen_beginnen)
    std::optional<Uebungsanzeige> uebung;     // 10. the practice panel's new state (none: as it was)
};

// `dann` carried out after `a`, as one answer: its lists after a's, its focus step when it has one,
// the redraws of both.
inline void anhaengen(Antwort& a, Antwort dann) {
    const auto dazu = [](auto& ziel, auto& quelle) {
        ziel.insert(ziel.end(), std::make_move_iterator(quelle.begin()), std::make_move_iterator(quelle.end()));
    };
    dazu(a.texte, dann.texte);
    dazu(a.auswahlen, dann.auswahlen);
    dazu(a.farben, dann.farben);
    dazu(a.sichtbar, dann.sichtbar);
    dazu(a.boxen, dann.boxen);
    if (dann.fokus != Fokus::bleibt) {
        a.fokus = dann.fokus;
        a.feld = std::move(dann.feld);
    }
    a.redraws += dann.redraws;
    a.beenden = a.beenden || dann.beenden;
    a.zieht = a.zieht || dann.zieht;
    if (dann.uebung) a.uebung = std::move(dann.uebung);
}
