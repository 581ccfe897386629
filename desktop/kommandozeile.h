#pragma once

// The command line, read before any window exists: --help and --version answer without a display.
// Qt's own options (-platform, -style, -display, ...) pass unchanged to the QApplication that main
// creates afterwards.
//
// A new option: one QCommandLineOption in `optionen_anmelden` (kommandozeile.cpp), its field below,
// and its reading in `auftrag_fuellen`; a positional argument likewise (the check "Unerwartetes
// Argument" is in `auftrag_fuellen`). --help lists it from then on.
#include <iosfwd>
#include <optional>
#include <string>

#include "sprache.h"
#include "uebung_wert.h"

// What main does once the command line is read.
struct Startauftrag {
    bool fenster_oeffnen = true;  // false: everything is said, main ends with exit_status
    int exit_status = 0;
    std::string beispiel;         // an example file to open at start, as argv spelt it; empty: none
    bool exportieren = false;     // --export: write the picture to export_ziel instead of opening the window
    std::string export_ziel;      // as argv spelt it
    std::string sprache;          // --sprache: "de" or "en"; empty: the environment's language
    // --uebung STUFE[:STARTWERT]: the window opens with that series running.
    std::optional<Uebungswahl> uebung;
    // --aufgabenblatt AUFGABEN.pdf LOESUNGEN.pdf: the worksheet and its answer key, no window.
    bool aufgabenblatt = false;
    std::string blatt_aufgaben, blatt_loesungen;
    Uebungswahl blatt;            // --stufe, --startwert (none: main draws one)
    int anzahl = 5;               // --anzahl
    std::string beispiele;        // --beispiele: the folder for each solution's example file; empty: none
};

// Exit status of a wrong call (unknown option, missing value, unexpected argument).
inline constexpr int exit_falscher_aufruf = 2;

// "5.1.0", the package version (the window title shows it as "Version 05.01").
std::string programmversion();

// Reads argv[1..]. Help and version go to `aus`, a wrong call to `fehler` as one line, in the language
// of --sprache, else in `umgebung` (the language the user's environment asks for).
// Creates a QCoreApplication of its own for the time of the call, so it must run before main's
// QApplication exists; argv is left as it is.
Startauftrag kommandozeile_lesen(int argc, char** argv, std::ostream& aus, std::ostream& fehler,
                                 Sprache umgebung = Sprache::de);
