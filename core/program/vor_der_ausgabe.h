#pragma once
#include <string>
#include <vector>

#include "steuerung.h"

// Before the state leaves the program (an example saved, a link made, the picture copied, saved or
// exported) and before the dialog that chooses an example to open, text typed into an edit and not
// yet committed counts: it is checked as if the focus left the edit (Steuerung::offene_eingabe). A
// refused entry shows its box, the focus goes back into the edit and the action does not happen.
// An edit that only shows what the program wrote is left alone: committing its rounded text would
// change the value.

// What the face carries out first, answer after answer (only the last may hold boxes), and whether
// the action may then go on.
struct Vorab {
    std::vector<Antwort> schritte;
    bool weiter = true;
};

// Before the picture leaves the program, or a dialog opens: the pending entry only.
Vorab vor_bild_ausgabe(Steuerung& steuerung);

// Before an example leaves the program (as a file or as a link): the pending entry, then the state
// must be one that can be opened again (otherwise its "Fehler" box).
Vorab vor_beispiel_ausgabe(Steuerung& steuerung);

// An answer with only an error box ("Fehler") of this text.
Antwort fehler_antwort(std::string text);
