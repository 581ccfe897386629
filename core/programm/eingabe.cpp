/*
 * Turns the text typed into one of the six number fields into a checked value and stores it in the
 * settings. Each field is mapped to its name, its kind and a pointer to its member; the kind then
 * decides the range, the range text and the handling of the sign. eingabe_lesen does the checking
 * without touching any settings, and eingabe_bewerten builds on it, stores the value and decides
 * whether the picture is to be redrawn.
 */
#include "eingabe.h"

#include <cmath>

#include "texte.h"
#include "zahl_lesen.h"
#include "zahlformat.h"

namespace {
enum class Art { scheitelwert, breite, verschiebung };

// wert is a pointer to member, so one piece of code can read or write any field through e.*wert.
struct Feld {
    const char* name;
    Art art;
    Extended Einstellungen::*wert;
};

// A value outside the six fields yields a null member pointer, which eingabe_bewerten tests before
// it stores.
Feld feld_von(Eingabefeld feld) {
    switch (feld) {
        case Eingabefeld::E_U1abs: return {"E_U1abs", Art::scheitelwert, &Einstellungen::U1abs};
        case Eingabefeld::E_U2abs: return {"E_U2abs", Art::scheitelwert, &Einstellungen::U2abs};
        case Eingabefeld::E_Breite1: return {"E_Breite1", Art::breite, &Einstellungen::T1};
        case Eingabefeld::E_Breite2: return {"E_Breite2", Art::breite, &Einstellungen::T2};
        case Eingabefeld::E_Shift1: return {"E_Shift1", Art::verschiebung, &Einstellungen::dT1};
        case Eingabefeld::E_Shift2: return {"E_Shift2", Art::verschiebung, &Einstellungen::dT2};
    }
    return {"?", Art::scheitelwert, nullptr};
}

// Both limits belong to each range. The widths' lower limit is the extended number nearest to 1e-10,
// so that an entry of exactly 1e-10 is accepted.
constexpr Extended SCHEITEL_MIN = 0.0, SCHEITEL_MAX = 100.0;
// Given as a 64-bit significand and a power of two (about 1.58e19 times 2^-97), since a double
// literal holds only 53 bits.
constexpr Extended BREITE_MIN = ext::mal_zweihoch(0xdbe6fecebdedd5bf, -97), BREITE_MAX = 10.0;
constexpr Extended SHIFT_MIN = -50.0, SHIFT_MAX = 50.0;

const std::string ZEILENUMBRUCH = "\n";
const std::string EINRUECKUNG = "           ";  // eleven blanks

std::string eingabe_text(const std::string& t, Sprache sp) { return text_mit(Text::eingabe_ihre, sp, {t}); }

// The lower width limit and both peak limits are written out as text here, so a change of those
// constants has to be repeated by hand; the other limits follow their constants.
std::string grenzen_text(Art art, Sprache sp) {
    switch (art) {
        case Art::breite: return text_mit(Text::eingabe_bereich, sp, {"1.00E-010", format_fixed5(BREITE_MAX)});
        case Art::verschiebung:
            return text_mit(Text::eingabe_bereich, sp, {format_fixed5(SHIFT_MIN), format_fixed5(SHIFT_MAX)});
        case Art::scheitelwert: return text_mit(Text::eingabe_bereich, sp, {"0", "+100"});
    }
    return {};
}

// Written as "not inside" so that nothing unordered can slip through.
bool ausserhalb(Art art, Extended x) {
    switch (art) {
        // Both limits are themselves allowed: a width of 10 is accepted.
        case Art::breite: return !(x >= BREITE_MIN && x <= BREITE_MAX);
        case Art::verschiebung: return !(x >= SHIFT_MIN && x <= SHIFT_MAX);
        case Art::scheitelwert: return !(x >= SCHEITEL_MIN && x <= SCHEITEL_MAX);
    }
    return true;
}

}  // namespace

Wertebereich wertebereich(Eingabefeld feld) {
    switch (feld_von(feld).art) {
        case Art::breite: return {BREITE_MIN, BREITE_MAX};
        case Art::verschiebung: return {SHIFT_MIN, SHIFT_MAX};
        case Art::scheitelwert: return {SCHEITEL_MIN, SCHEITEL_MAX};
    }
    return {0, 0};
}

namespace {
Eingabeergebnis abgelehnt(std::string fehlertext) {
    Eingabeergebnis e;
    e.fehlertext = std::move(fehlertext);
    return e;
}
}  // namespace

const char* feldname(Eingabefeld feld) { return feld_von(feld).name; }

// The match is exact, upper and lower case included. A new field must be added to this list as
// well as to feld_von.
std::optional<Eingabefeld> eingabefeld(std::string_view name) {
    for (Eingabefeld f : {Eingabefeld::E_U1abs, Eingabefeld::E_U2abs, Eingabefeld::E_Breite1, Eingabefeld::E_Breite2,
                          Eingabefeld::E_Shift1, Eingabefeld::E_Shift2})
        if (name == feld_von(f).name) return f;
    return std::nullopt;
}

Extended feldwert(const Einstellungen& e, Eingabefeld feld) { return e.*feld_von(feld).wert; }
// Stores the number as given, without the range check and the clean-up of zero that eingabe_lesen
// does.
void feldwert_setzen(Einstellungen& e, Eingabefeld feld, Extended wert) { e.*feld_von(feld).wert = wert; }

// Only E_Shift1 shows a plus, from zero upwards; otherwise the first character is a blank, for
// E_Shift2 too. eingabe_lesen takes that blank off again.
std::string eingabe_anzeige(Eingabefeld feld, Extended x) {
    const bool plus_vorn = feld == Eingabefeld::E_Shift1 && x >= 0;
    std::string text(1, plus_vorn ? '+' : ' ');
    text += format_exp4(x);
    return text;
}

std::string beide_null_text(Sprache sprache) {
    return std::string(text(Text::eingabe_beide_null, sprache)) + ZEILENUMBRUCH + EINRUECKUNG;
}

std::string wertebereich_text(Eingabefeld feld, Sprache sprache) { return grenzen_text(feld_von(feld).art, sprache); }

Eingabewert eingabe_lesen(Eingabefeld feld, const std::string& text, Sprache sprache) {
    const Feld f = feld_von(feld);
    Eingabewert w;

    // Work on a copy: after a refusal the edit keeps what the user typed.
    std::string& s = w.geprueft;
    s = text;
    // Removes one blank at most, and a lone blank stays for the parser to judge: " 2,5" becomes
    // "2.5" after the comma is replaced, while two leading blanks leave one.
    if (s.size() > 1 && s.front() == ' ') s.erase(0, 1);
    for (char& c : s)
        if (c == ',') c = '.';

    const ParseResult p = parse_number(s);
    // Has to come before the general test below, which would otherwise report this status as
    // inadmissible characters.
    if (p.status == ParseStatus::arithmetic_error) {
        w.fehler = Eingabewert::Fehler::keine_zahl;
        w.fehlertext = eingabe_text(s, sprache) + ZEILENUMBRUCH + std::string(::text(Text::eingabe_keine_zahl, sprache));
        return w;
    }
    if (p.status != ParseStatus::number) {
        w.fehler = Eingabewert::Fehler::unzulaessige_zeichen;
        w.fehlertext =
            eingabe_text(s, sprache) + ZEILENUMBRUCH + std::string(::text(Text::eingabe_unzulaessige_zeichen, sprache));
        return w;
    }
    Extended x = p.value;
    if (ausserhalb(f.art, x)) {
        w.fehler = Eingabewert::Fehler::ausserhalb;
        w.fehlertext = eingabe_text(s, sprache) + std::string(::text(Text::eingabe_ausserhalb, sprache)) +
                       ZEILENUMBRUCH + EINRUECKUNG + grenzen_text(f.art, sprache);
        return w;
    }

    // Peak values are kept without sign; a negative zero is stored as +0 in every field.
    if (f.art == Art::scheitelwert) x = ext::betrag(x);
    // An entry of minus zero passes the range test because it compares equal to 0; the assignment
    // drops its sign before the value is stored and shown.
    if (x == 0) x = 0.0;
    w.wert = x;
    w.text_zurueck = eingabe_anzeige(feld, x);
    return w;
}

Eingabeergebnis eingabe_bewerten(Einstellungen& e, Eingabefeld feld, const std::string& text, Sprache sprache) {
    const Feld f = feld_von(feld);
    if (!f.wert) return {};

    Eingabewert w = eingabe_lesen(feld, text, sprache);
    if (w.fehler != Eingabewert::Fehler::keiner) return abgelehnt(std::move(w.fehlertext));
    // Reached only after a successful reading, so a refused entry leaves the settings unchanged.
    e.*f.wert = w.wert;

    Eingabeergebnis r;
    r.gespeichert = true;
    r.neuer_text = std::move(w.text_zurueck);

    // Looks at both peak values whichever field was edited: with U1abs 0 and U2abs 5 the picture
    // is redrawn, with both 0 even a new width is stored but only answered with the message.
    if (e.U1abs != 0 || e.U2abs != 0) {
        r.neu_zeichnen = true;
    } else {
        // The zero just stored stays; the redraw is skipped so that no picture is drawn without a pulse.
        r.fehlertext = beide_null_text(sprache);
    }
    return r;
}
