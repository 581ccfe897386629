#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "extended.h"
#include "einstellungen.h"
#include "sprache.h"

// Examples ("Beispiele"): everything the user can set, as a small UTF-8 text file (extension
// ".spektron") that a person can read and edit. The format, as the writer produces it:
//
//   SPEKTRON-Beispiel 1.0
//   impulsform1 = RECHTECK               RECHTECK | DREIECK | 1 - cos²
//   einfluss1 = unverändert              unverändert | abgeleitet
//   polung1 = positiv                    positiv | negativ
//   U1abs = 1                            a number the edit E_U1abs accepts (0 .. 100)
//   T1 = 1                               ... E_Breite1 accepts (1e-10 .. 10)
//   dT1 = 0                              ... E_Shift1 accepts (-50 .. 50)
//   impulsform2, einfluss2, polung2, U2abs, T2, dT2 likewise for pulse 2
//   zeitfunktion = u1                    u1 | u2 | u ges
//   darstellung = Betrag und Winkel      Betrag und Winkel | Betrag in dB und Winkel | Realteil und Imaginärteil
//   wmin_faktor = -3                     -5 .. 0
//   wmax_faktor = 3                      1 .. 10
//   weiss_hintergrund = ja               ja | nein
//   farbig = ja                          ja | nein
//
// Version 1.1 may add a held reference: all of the lines above once more, each name prefixed with
// "vergleich_" (vergleich_impulsform1 = RECHTECK, ...), all of them or none, read by the same rules.
//
// Rules of reading:
//  - The first line names the format and its version "MAJOR.MINOR". A higher major version is refused.
//    A higher minor version of the same major may only add settings that older programs can leave out,
//    so in such a file unknown names are skipped without a word; in a file of version 1.0 an unknown
//    name is an error (most likely a typing mistake).
//  - Then one "name = value" per line, in any order, every name exactly once, all of them required.
//    Blanks around name and value do not count; empty lines and lines starting with "#" are comments.
//    Lines end in LF or CR LF; a UTF-8 byte-order mark at the start is skipped.
//  - Numbers are read exactly as the edits read what the user types (a comma counts as a point) and
//    must lie in the edits' ranges; the stored value and the edit's text are those the edit would
//    give. The two peak values must not both be 0.
//  - The writer puts the shortest decimal text (with a point, whatever the locale) that reads back
//    to the very same extended number.
//  - At most BEISPIEL_MAX_BYTES bytes, valid UTF-8 throughout.
// A file is read completely and checked before anything is applied: a refused file changes nothing.

inline constexpr std::size_t BEISPIEL_MAX_BYTES = 64 * 1024;
inline constexpr const char* BEISPIEL_ENDUNG = ".spektron";

struct Beispiel_gelesen {
    std::optional<Einstellungen> beispiel;  // set when the whole file is acceptable
    std::optional<Einstellungen> vergleich;  // the held reference it keeps, if any
    std::string fehlertext;                 // otherwise the error box: file, line, what is wrong
};

// Reads and checks a whole file; `dateiname` only names it in the error text, which is in the words
// and numbers of `sw` (the file's names and values are the same in every language).
Beispiel_gelesen beispiel_lesen(std::string_view dateiname, std::string_view inhalt, const Schreibweise& sw = {});

// The file text for the settings e, with the held reference v if there is one.
std::string beispiel_schreiben(const Einstellungen& e, const Einstellungen* v = nullptr);
// The box text when e cannot be saved: with both peak values 0 (stored by the entry check just
// before its box) no file could be opened again. Nothing when it can be saved.
std::optional<std::string> beispiel_nicht_speicherbar(const Einstellungen& e, Sprache sprache = Sprache::de);

// Error boxes of the faces, worded like the reader's.
std::string beispiel_nicht_lesbar_text(std::string_view dateiname, std::string_view grund, Sprache sprache = Sprache::de);
std::string nicht_gespeichert_text(std::string_view dateiname, std::string_view grund, Sprache sprache = Sprache::de);

// The shortest decimal text with a point that reads back (through the edits' conversion) to exactly x.
std::string zahl_exakt(Extended x);
