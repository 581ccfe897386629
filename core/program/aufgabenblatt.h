#pragma once
#include <string>
#include <vector>

#include "aufgabe.h"
#include "canvas.h"
#include "neu_zeichnen.h"
#include "sprache.h"

// A worksheet and its answer key: the same series a panel works through, as texts and pictures to
// print. The face lays them out and draws each picture with bild_zeichnen.

struct Blattaufgabe {
    int nummer = 1;                 // 1-based
    std::string ueberschrift;       // "Aufgabe 1: Zeitfunktion finden"
    std::string text;               // the task's text
    std::vector<std::string> wahlen;  // vorhersagen: the statements, each "a) …", "b) …"
    Bildvorgabe bild;               // the task's picture

    // The answer key
    std::string loesung_ueberschrift;  // "Lösung 1"
    std::string loesung_einstellungen; // the solution's settings in words
    std::string loesung_werte;         // the exact values asked for (or the right statement)
    std::string loesung_erklaerung;    // how it follows, with the theorem
    Bildvorgabe loesung_bild;          // the solution's picture
    std::string beispiel;              // the solution as an example file's text
    std::string beispiel_name;         // its file name: "aufgabe_1.spektron"
};

struct Aufgabenblatt {
    std::string titel;           // "SPEKTRON – Übungsblatt, Stufe 2 (Startwert 4711)"
    std::string loesungen_titel; // "SPEKTRON – Lösungen, Stufe 2 (Startwert 4711)"
    std::string hinweis;         // one line: how the same series opens in the program and the page
    std::vector<Blattaufgabe> aufgaben;
};

// The sheet of `anzahl` tasks of `stufe` from `startwert`, in the words and numbers of `sw`. The
// pictures keep the program's default display mode and colours (white background, coloured).
Aufgabenblatt aufgabenblatt(int stufe, std::uint32_t startwert, int anzahl = ANZAHL_STANDARD,
                            const Schreibweise& sw = {});

// The picture of a task or solution, drawn as the window draws it.
Bild bild_zeichnen(const Bildvorgabe& b, Canvas& c, const Schreibweise& sw = {});
