#pragma once
#include <string>
#include <vector>

#include "aufgabe.h"
#include "sprache.h"

// The words of a task, in the language and with the decimal separator of `sw`.

std::string artname(Aufgabenart art, Sprache s);       // "Zeitfunktion finden", "Ablesen", "Vorhersagen"
std::string stufenname(int stufe, Sprache s);          // "Stufe 1: ein Impuls, unverändert", ...
std::string aufgabentext(const Aufgabe& a, const Schreibweise& sw = {});   // what the task asks
std::vector<std::string> wahltexte(const Aufgabe& a, const Schreibweise& sw = {});  // vorhersagen: the statements
// The hints, from general to specific; "Tipp" shows one more per press.
std::vector<std::string> tipps(const Aufgabe& a, const Schreibweise& sw = {});
// What "Lösung zeigen" explains: the solution's settings or the exact value and how it follows, and
// the theorem that connects it.
std::string loesungstext(const Aufgabe& a, const Schreibweise& sw = {});
// The exact values the task asks for, for an answer key ("wo = 6,283E+000"; finden: the target's
// settings in words; vorhersagen: the right statement).
std::string loesungswerte(const Aufgabe& a, const Schreibweise& sw = {});
// The theorem a task is about (vorhersagen: the one that predicts the change).
std::string satztext(const Aufgabe& a, Sprache s);
// A value of a task as a short decimal text with the separator `trenner` ("0,5", "-1,5", "4").
std::string kurz(Extended x, char trenner = '.');
// The settings of a pulse arrangement in words ("Impuls 1: Dreieck, positiv, Scheitelwert 2, T = 1,
// dT = 0,5"), the shown time function's pulses only.
std::string einstellungen_in_worten(const Einstellungen& e, const Schreibweise& sw = {});
