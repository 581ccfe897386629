/*
 * Stream operators that print the settings' enumerations as words, so that failed comparisons and
 * scoped traces show a readable choice. The last branch of each chain is a catch-all: a value that
 * matches none of the tested names prints as the final word.
 */
#pragma once
#include <ostream>

#include "einstellungen.h"

// The settings' choices by name in test messages.
inline std::ostream& operator<<(std::ostream& o, Impulsform f) {
    return o << (f == Impulsform::rechteck ? "rechteck" : f == Impulsform::dreieck ? "dreieck" : "cos2");
}
inline std::ostream& operator<<(std::ostream& o, Einfluss e) {
    return o << (e == Einfluss::abgeleitet ? "abgeleitet" : "unveraendert");
}
inline std::ostream& operator<<(std::ostream& o, Polung p) { return o << (p == Polung::positiv ? "positiv" : "negativ"); }
inline std::ostream& operator<<(std::ostream& o, Zeitfunktion f) {
    return o << (f == Zeitfunktion::u1 ? "u1" : f == Zeitfunktion::u2 ? "u2" : "u ges");
}
inline std::ostream& operator<<(std::ostream& o, Darstellung d) {
    return o << (d == Darstellung::betrag_linear ? "betrag_linear" : d == Darstellung::betrag_db ? "betrag_db" : "real_imag");
}
