#pragma once
#include <array>
#include <cstddef>

#include "extended.h"

// The choices of a pulse and of the display, each declared once; every reader switches on them.
enum class Impulsform { rechteck, dreieck, cos2 };  // "Rechteck", "Dreieck", "1 - cos²"
enum class Einfluss { unveraendert, abgeleitet };  // taken as it is, or differentiated with respect to t
enum class Polung { positiv, negativ };
enum class Zeitfunktion { u1, u2, uges };                  // the examined time function
enum class Darstellung { betrag_linear, betrag_db, real_imag };  // the spectrum diagrams' display mode

// Whether pulse k (0 or 1) is a summand of the time function f.
constexpr bool zaehlt(Zeitfunktion f, std::size_t k) {
    return f == Zeitfunktion::uges || static_cast<std::size_t>(f) == k;
}
// The time function of pulse k alone (u1 or u2).
constexpr Zeitfunktion nur_impuls(std::size_t k) { return k == 0 ? Zeitfunktion::u1 : Zeitfunktion::u2; }

// +1 or -1.
constexpr int vorzeichen(Polung p) { return p == Polung::positiv ? +1 : -1; }

// One pulse as the user sets it.
struct Impuls {
    Impulsform impulsform = Impulsform::rechteck;
    Einfluss einfluss = Einfluss::unveraendert;
    Polung polung = Polung::positiv;
    Extended Uabs = 1.0;  // peak value as entered, without sign
    Extended T = 1.0;     // maximum width
    Extended dT = 0.0;    // time shift (the pulse's centre)

    bool abgeleitet() const { return einfluss == Einfluss::abgeleitet; }
    Extended U() const { return vorzeichen(polung) * Uabs; }  // the signed amplitude

    bool operator==(const Impuls&) const = default;
};

// Everything the user sets, as one value: the two pulses, the examined time function, the display
// mode, the frequency range and the colour scheme. The initialisers are the program's defaults, the
// one place they are written. The picture is a function of such a value; whoever shows settings owns
// one, and a second one beside it (an export, an example being checked) costs nothing.
struct Einstellungen {
    std::array<Impuls, 2> impulse = {Impuls{}, Impuls{.polung = Polung::negativ, .dT = 2.0}};

    Zeitfunktion zeitfunktion = Zeitfunktion::u1;
    Darstellung darstellung = Darstellung::betrag_linear;

    // Display settings
    int wmin_faktor = -3, wmax_faktor = 3;  // the w axis runs from wmin_faktor · wo to wmax_faktor · wo
    bool weiss_hintergrund = true, farbig = true;

    // Whether pulse k (0 or 1) is a summand of the examined time function.
    bool zaehlt(std::size_t k) const { return ::zaehlt(zeitfunktion, k); }
    // Both peak values 0: no pulse to draw (the entry check refuses to redraw such settings).
    bool ohne_impuls() const { return impulse[0].Uabs == 0 && impulse[1].Uabs == 0; }

    bool operator==(const Einstellungen&) const = default;
};
