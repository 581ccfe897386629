#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"
#include "einstellungen.h"
#include "sprache.h"

// The six numeric edits.
enum class Eingabefeld { E_U1abs, E_U2abs, E_Breite1, E_Breite2, E_Shift1, E_Shift2 };

// What an edit holds of its pulse.
enum class Impulsgroesse { scheitelwert, breite, verschiebung };

const char* feldname(Eingabefeld feld);  // "E_U1abs", ...
std::optional<Eingabefeld> eingabefeld(std::string_view name);  // the edit of that name, if it is one
Eingabefeld eingabefeld(std::size_t impuls, Impulsgroesse groesse);   // the edit of pulse 0 or 1 for that value
std::size_t impuls_von(Eingabefeld feld);                        // 0 or 1
Impulsgroesse groesse_von(Eingabefeld feld);
// The value of e the edit stands for.
Extended feldwert(const Einstellungen& e, Eingabefeld feld);
Extended& feldwert(Einstellungen& e, Eingabefeld feld);

// The text an edit shows for an accepted value: one character (a blank; "+" in E_Shift1 for x >= 0)
// in front of the number text, written with the separator `trenner`.
std::string eingabe_anzeige(Eingabefeld feld, Extended x, char trenner = '.');

// What the check of one entry decided. The window carries it out: it shows the error box, writes the
// text back, puts the focus back into the edit after a refusal, and runs the redraw.
struct Eingabeergebnis {
    bool gespeichert = false;              // the value was stored (also for the zero of the "both peak values 0" box)
    std::string neuer_text;                // text to write back into the edit when gespeichert
    std::optional<std::string> fehlertext; // text of the error box ("Fehler"), lines separated by '\n'
    bool neu_zeichnen = false;             // run the redraw cycle
};

// Converts, tests and stores the text of an edit into e (changes e only when the value is stored).
// `sw`: of the texts written back and of the error boxes.
Eingabeergebnis eingabe_bewerten(Einstellungen& e, Eingabefeld feld, const std::string& text,
                                 const Schreibweise& sw = {});

// The conversion and range test of one edit, without storing anything: what the edit would accept.
// Also used for the values of an example file, so both take exactly the same numbers.
struct Eingabewert {
    enum class Fehler { keiner, keine_zahl, unzulaessige_zeichen, ausserhalb };
    Fehler fehler = Fehler::keiner;
    Extended wert = 0;        // the value stored for the text (peak values without sign, no -0)
    std::string text_zurueck;    // the text the edit then shows
    std::string geprueft;        // the text after the edit's preparation (one leading blank off, comma -> point)
    std::string fehlertext;      // the edit's error box when refused
};
Eingabewert eingabe_lesen(Eingabefeld feld, const std::string& text, const Schreibweise& sw = {});

// The permitted range of an edit, both limits included.
struct Wertebereich {
    Extended min, max;
};
Wertebereich wertebereich(Eingabefeld feld);

// The permitted range of an edit as its error box words it: "1.00E-010 <= Zahl <= 10.00000".
std::string wertebereich_text(Eingabefeld feld, const Schreibweise& sw = {});

// The box shown when both peak values would be 0.
std::string beide_null_text(Sprache sprache = Sprache::de);
