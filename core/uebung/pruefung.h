#pragma once
#include <string>
#include <string_view>

#include "aufgabe.h"
#include "sprache.h"

// What still differs between two spectra, in the order a student should look at it.
enum class Unterschied {
    keiner,
    nullstellen,      // the zeros lie elsewhere (similarity: the width)
    wert_bei_null,    // the value at w = 0, the area under u(t), differs
    null_bei_null,    // one spectrum vanishes at w = 0, the other does not (differentiation)
    vorzeichen,       // the same magnitude and the opposite sign
    winkel_steigung,  // the same magnitude, the angle falls at another slope (time shift)
    form,             // the magnitude has another shape (the parts of the sum, addition)
};

// Whether the spectra of the time functions a and b examine agree on every drawn sample, real and
// imaginary part each within a small part of the display range that covers both, on a's frequency grid
// and on b's. Settings with the same spectrum (pulses swapped, u2 instead of u1, one pulse built of two)
// agree.
bool spektren_gleich(const Einstellungen& a, const Einstellungen& b);
// What differs first between the student's spectrum and the one sought (keiner when they agree).
Unterschied unterschied(const Einstellungen& schueler, const Einstellungen& ziel);

enum class Bewertung { offen, richtig, falsch, unlesbar };

struct Urteil {
    Bewertung bewertung = Bewertung::offen;
    std::string text;  // the verdict as the panel shows and a screen reader says it
};

// "Prüfen" of each kind: the student's settings against the target; the typed answer (read like an
// edit's number, a comma or a point) against the exact value; the chosen statement.
Urteil finden_pruefen(const Aufgabe& a, const Einstellungen& schueler, const Schreibweise& sw = {});
Urteil ablesen_pruefen(const Aufgabe& a, std::string_view eingabe, const Schreibweise& sw = {});
Urteil vorhersagen_pruefen(const Aufgabe& a, int wahl, const Schreibweise& sw = {});
