#pragma once
#include <QString>
#include <cstdint>
#include <string_view>

#include "sprache.h"

// `spektron --aufgabenblatt AUFGABEN.pdf LOESUNGEN.pdf [--stufe N] [--anzahl K] [--startwert S]
// [--beispiele ORDNER]`: the worksheet of a series and its answer key as PDF files, and each solution as
// an example file, without a window. Needs a QGuiApplication (offscreen will do).
struct Blattauftrag {
    QString aufgaben, loesungen;  // the two PDF files
    QString beispiele;            // the folder of the solutions' example files; empty: none
    int stufe = 1;
    std::uint32_t startwert = 0;
    int anzahl = 5;
};

// One landscape A4 page per task: the picture on the left, at the size and with the stretch of
// `--export`'s PDF, its top-left corner at BLATT_BILD_X, BLATT_BILD_Y (pixels at 96 dots per inch, a
// whole number of points too), the texts on the right. Returns the exit status: 0 when everything is
// written; otherwise one line on stderr.
inline constexpr int BLATT_BILD_X = 32, BLATT_BILD_Y = 64;
int aufgabenblatt_schreiben(const Blattauftrag& auftrag, Sprache sprache, std::string_view trenner_der_umgebung);
