/*
 * Runs the checks due before an output and collects their answers in order; a check that yields a
 * box sets weiter to false and ends the sequence.
 */
#include "vor_der_ausgabe.h"

#include <utility>

#include "beispiel.h"

Vorab vor_bild_ausgabe(Steuerung& steuerung) {
    Vorab v;
    if (!steuerung.offene_eingabe()) return v;
    Antwort a = steuerung.offene_eingabe_uebernehmen();
    // Has to be read before the next line moves a away.
    v.weiter = a.boxen.empty();
    v.schritte.push_back(std::move(a));
    return v;
}

Vorab vor_beispiel_ausgabe(Steuerung& steuerung) {
    Vorab v = vor_bild_ausgabe(steuerung);
    if (!v.weiter) return v;
    if (auto grund = beispiel_nicht_speicherbar(steuerung.einstellungen(), steuerung.sprache())) {
        v.schritte.push_back(fehler_antwort(std::move(*grund)));
        v.weiter = false;
    }
    return v;
}

Antwort fehler_antwort(std::string text) {
    Antwort a;
    a.boxen.push_back({BoxKind::error, std::move(text)});
    return a;
}
