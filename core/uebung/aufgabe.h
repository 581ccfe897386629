#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "einstellungen.h"
#include "extended.h"

// Practice tasks: what one task asks, the picture it shows and what answers it.

enum class Aufgabenart { finden, ablesen, vorhersagen };  // "Zeitfunktion finden", "Ablesen", "Vorhersagen"

// The question of a task "Ablesen".
enum class Frage {
    nullstelle,     // the first zero wo of |U(j w)|
    wert_bei_null,  // |U(j 0)|
    winkel,         // the angle in degrees at the sample `stelle`
    db_wert,        // the dB value (relative to the maximum) at the sample `stelle`
    verschiebung,   // the time shift dT, from the slope of the angle
};

// The change a task "Vorhersagen" announces, made on pulse `impuls`.
enum class Aenderung { breite_verdoppeln, breite_halbieren, verschieben, ableiten, polung_umkehren };

// The statements a task "Vorhersagen" offers about the spectrum after the change.
enum class Aussage {
    schmaler_hoeher,      // zeros at half the frequencies, the value at w = 0 doubled (a wider pulse)
    breiter_niedriger,    // zeros at twice the frequencies, the value at w = 0 halved (a narrower pulse)
    nur_hoeher,           // the zeros stay, only the value at w = 0 doubles
    nur_winkel,           // the magnitude stays, only the angle changes
    winkel_faellt,        // the magnitude stays, the angle falls by w · 1 more (time shift)
    winkel_steigt,        // the magnitude stays, the angle rises by w · 1 more
    betrag_halbiert,      // the magnitude halves, the angle stays
    mal_jw,               // multiplied by j w: 0 at w = 0, the angle turned by 90°
    durch_jw,             // divided by j w: infinite at w = 0
    null_bleibt,          // the value at w = 0 stays, the zeros double
    vorzeichen,           // the sign changes: the magnitude stays, the angle turns by 180°
    unveraendert,         // nothing changes
    konjugiert,           // the angle changes its sign, the magnitude stays
};

// What a task's picture shows: the settings, and a held reference, which a task "Zeitfunktion finden"
// shows in the spectrum diagrams only (its time function is what the student looks for).
struct Bildvorgabe {
    Einstellungen einstellungen;
    std::optional<Einstellungen> vergleich;
    bool vergleich_nur_spektrum = false;
};

struct Aufgabe {
    Aufgabenart art = Aufgabenart::finden;
    int stufe = 1;
    // finden: the settings sought (their time function is the one to find); ablesen: the settings of
    // the picture asked about; vorhersagen: the settings before the change.
    Einstellungen ziel;
    // finden: the settings the student starts from (the defaults, with the time function of the level).
    Einstellungen start;

    // ablesen
    Frage frage = Frage::nullstelle;
    int stelle = 0;            // the sample index n (w = n / 100 · wo) the question names
    Extended exakt = 0;        // the value asked for, as the program computes it
    Extended toleranz = 0;     // what is accepted around it (degrees: around the circle)

    // vorhersagen
    Aenderung aenderung = Aenderung::breite_verdoppeln;
    std::size_t impuls = 0;    // 0 or 1
    Einstellungen nachher;     // the settings after the change
    std::vector<Aussage> aussagen;  // three or four, in the order shown
    int richtig = 0;           // the index of the right one

    // The settings a "Lösung zeigen" sets: finden the target, vorhersagen the settings after the change,
    // ablesen the picture asked about.
    const Einstellungen& loesung() const { return art == Aufgabenart::vorhersagen ? nachher : ziel; }
};

inline constexpr int STUFE_MIN = 1, STUFE_MAX = 3;
inline constexpr std::uint32_t STARTWERT_MAX = 999999;
inline constexpr int ANZAHL_MIN = 1, ANZAHL_MAX = 20, ANZAHL_STANDARD = 5;

// The series of `anzahl` tasks of level `stufe` (1 = one pulse as it is, 2 = one pulse shifted and/or
// differentiated, 3 = u ges of two pulses) from `startwert`: the same arguments give the same tasks,
// bit for bit, on every machine. Every value is one an edit takes from a short decimal text.
std::vector<Aufgabe> aufgabenreihe(int stufe, std::uint32_t startwert, int anzahl = ANZAHL_STANDARD);

// The picture a task shows when it begins. `gewaehlt`: the student's display mode and colour scheme,
// which a task "Zeitfunktion finden" keeps.
Bildvorgabe aufgabenbild(const Aufgabe& a, const Einstellungen& gewaehlt);
// The picture once it is solved (the solution shown, or a prediction answered).
Bildvorgabe loesungsbild(const Aufgabe& a, const Einstellungen& gewaehlt);
