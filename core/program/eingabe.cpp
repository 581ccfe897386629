/*
 * Checks what is typed into the six numeric edits and stores accepted values in the settings. The
 * table FELDER ties each edit to its name, pulse and quantity, and the lookups by edit, by name
 * and by pulse all search it. eingabe_lesen prepares, parses and range-tests a text without
 * touching the settings; eingabe_bewerten builds on it, stores the value and decides about the
 * redraw.
 */
#include "eingabe.h"

#include <cmath>

#include "fremdtext.h"
#include "texte.h"
#include "zahl_lesen.h"
#include "zahlformat.h"

namespace {
using Art = Impulsgroesse;

// Each edit once: its name, its pulse and the value it holds there.
struct Feld {
    Eingabefeld feld;
    const char* name;
    // Index into Einstellungen::impulse, so it must stay 0 or 1.
    std::size_t impuls;
    Art art;
};
constexpr Feld FELDER[] = {
    {Eingabefeld::E_U1abs, "E_U1abs", 0, Art::scheitelwert},  {Eingabefeld::E_U2abs, "E_U2abs", 1, Art::scheitelwert},
    {Eingabefeld::E_Breite1, "E_Breite1", 0, Art::breite},    {Eingabefeld::E_Breite2, "E_Breite2", 1, Art::breite},
    {Eingabefeld::E_Shift1, "E_Shift1", 0, Art::verschiebung}, {Eingabefeld::E_Shift2, "E_Shift2", 1, Art::verschiebung},
};

const Feld& feld_von(Eingabefeld feld) {
    for (const Feld& f : FELDER)
        if (f.feld == feld) return f;
    // Reached only by a value outside the enumeration, since each of the six edits has its row.
    return FELDER[0];
}

// A pointer to member lets one choice serve both the reading and the writing feldwert. For
// E_Breite2 the row gives pulse 1 and breite, so feldwert ends at e.impulse[1].T.
Extended Impuls::*wert_von(Art art) {
    switch (art) {
    case Art::scheitelwert: return &Impuls::Uabs;
    case Art::breite: return &Impuls::T;
    case Art::verschiebung: return &Impuls::dT;
    }
    return &Impuls::Uabs;
}

// Both limits belong to each range. The widths' lower limit is the extended number nearest to 1e-10,
// so that an entry of exactly 1e-10 is accepted.
constexpr Extended SCHEITEL_MIN = 0.0, SCHEITEL_MAX = 100.0;
// A plain literal 1e-10 would be a double with 53 significant bits; the mantissa written here uses
// all 64, so the limit does not carry the double's rounding.
constexpr Extended BREITE_MIN = ext::mal_zweihoch(0xdbe6fecebdedd5bf, -97), BREITE_MAX = 10.0;
constexpr Extended SHIFT_MIN = -50.0, SHIFT_MAX = 50.0;

const std::string ZEILENUMBRUCH = "\n";
const std::string EINRUECKUNG = "           ";  // eleven blanks

// The entry as typed, only shortened and without directional controls when it could not show otherwise.
std::string eingabe_text(const std::string& t, Sprache sp) {
    return text_mit(Text::eingabe_ihre, sp, {fremdtext(t, EINGABE_HOECHSTENS)});
}

std::string grenzen_text(Art art, const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    const char t = sw.trenner;
    switch (art) {
        // With five decimals the lower limit would read as 0.00000, so it stands here as a fixed
        // text in exponent form.
        case Art::breite: return text_mit(Text::eingabe_bereich, sp, {"1.00E-010", format_fixed5(BREITE_MAX, t)});
        case Art::verschiebung:
            return text_mit(Text::eingabe_bereich, sp, {format_fixed5(SHIFT_MIN, t), format_fixed5(SHIFT_MAX, t)});
        case Art::scheitelwert: return text_mit(Text::eingabe_bereich, sp, {"0", "+100"});
    }
    return {};
}

// Written as "not inside" so that nothing unordered can slip through.
bool ausserhalb(Art art, Extended x) {
    switch (art) {
        case Art::breite: return !(x >= BREITE_MIN && x <= BREITE_MAX);
        case Art::verschiebung: return !(x >= SHIFT_MIN && x <= SHIFT_MAX);
        // A -0 passes, because it compares equal to 0; eingabe_lesen removes its sign afterwards.
        case Art::scheitelwert: return !(x >= SCHEITEL_MIN && x <= SCHEITEL_MAX);
    }
    // A value outside the enumeration is refused rather than stored.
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
// gespeichert and neu_zeichnen keep their false and neuer_text stays empty, so a refusal carries
// nothing but the error text.
Eingabeergebnis abgelehnt(std::string fehlertext) {
    Eingabeergebnis e;
    e.fehlertext = std::move(fehlertext);
    return e;
}
}  // namespace

const char* feldname(Eingabefeld feld) { return feld_von(feld).name; }

std::optional<Eingabefeld> eingabefeld(std::string_view name) {
    for (const Feld& f : FELDER)
        if (name == f.name) return f.feld;
    return std::nullopt;
}

Eingabefeld eingabefeld(std::size_t impuls, Impulsgroesse groesse) {
    for (const Feld& f : FELDER)
        if (f.impuls == impuls && f.art == groesse) return f.feld;
    // A pair without a row, such as pulse 2, yields E_U1abs.
    return FELDER[0].feld;
}

std::size_t impuls_von(Eingabefeld feld) { return feld_von(feld).impuls; }
Impulsgroesse groesse_von(Eingabefeld feld) { return feld_von(feld).art; }

Extended feldwert(const Einstellungen& e, Eingabefeld feld) {
    const Feld& f = feld_von(feld);
    return e.impulse[f.impuls].*wert_von(f.art);
}
// Hands out a reference into e and tests no range; eingabe_bewerten writes through it only after
// eingabe_lesen has accepted the value.
Extended& feldwert(Einstellungen& e, Eingabefeld feld) {
    const Feld& f = feld_von(feld);
    return e.impulse[f.impuls].*wert_von(f.art);
}

std::string eingabe_anzeige(Eingabefeld feld, Extended x, char trenner) {
    // The sign position is always filled, with a blank where no plus is due; that blank is the one
    // eingabe_lesen takes off when the edit is read again.
    const bool plus_vorn = feld == Eingabefeld::E_Shift1 && x >= 0;
    std::string text(1, plus_vorn ? '+' : ' ');
    text += format_exp4(x, trenner);
    return text;
}

std::string beide_null_text(Sprache sprache) {
    return std::string(text(Text::eingabe_beide_null, sprache)) + ZEILENUMBRUCH + EINRUECKUNG;
}

std::string wertebereich_text(Eingabefeld feld, const Schreibweise& sw) { return grenzen_text(feld_von(feld).art, sw); }

Eingabewert eingabe_lesen(Eingabefeld feld, const std::string& text, const Schreibweise& sw) {
    const Sprache sprache = sw.sprache;
    const Feld& f = feld_von(feld);
    Eingabewert w;

    // Work on a copy: after a refusal the edit keeps what the user typed.
    std::string& s = w.geprueft;
    s = text;
    // Only one blank goes, and a text that is nothing but a blank stays: " 5" becomes "5", two
    // blanks and a 5 keep one of them.
    if (s.size() > 1 && s.front() == ' ') s.erase(0, 1);
    // Done whatever sw.trenner is, so "2,5" and "2.5" give the same number in both languages.
    for (char& c : s)
        if (c == ',') c = '.';

    const ParseResult p = parse_number(s);
    if (p.status == ParseStatus::arithmetic_error) {
        w.fehler = Eingabewert::Fehler::keine_zahl;
        w.fehlertext = eingabe_text(s, sprache) + ZEILENUMBRUCH + std::string(::text(Text::eingabe_keine_zahl, sprache));
        return w;
    }
    // Every remaining status except a number counts as inadmissible characters; the arithmetic
    // error had to be asked before, as it has its own text.
    if (p.status != ParseStatus::number) {
        w.fehler = Eingabewert::Fehler::unzulaessige_zeichen;
        w.fehlertext =
            eingabe_text(s, sprache) + ZEILENUMBRUCH + std::string(::text(Text::eingabe_unzulaessige_zeichen, sprache));
        return w;
    }
    Extended x = p.value;
    // Tested while the sign is still there: -3 as a peak value is refused, not turned into 3. What
    // betrag changes below is therefore only a -0.
    if (ausserhalb(f.art, x)) {
        w.fehler = Eingabewert::Fehler::ausserhalb;
        w.fehlertext = eingabe_text(s, sprache) + std::string(::text(Text::eingabe_ausserhalb, sprache)) +
                       ZEILENUMBRUCH + EINRUECKUNG + grenzen_text(f.art, sw);
        return w;
    }

    // Peak values are kept without sign; a negative zero is stored as +0 in every field.
    if (f.art == Art::scheitelwert) x = ext::betrag(x);
    // -0 == 0 holds, so the test catches both zeros and the assignment leaves +0.
    if (x == 0) x = 0.0;
    w.wert = x;
    // Made from the adjusted x, so the edit does not show the sign of a -0.
    w.text_zurueck = eingabe_anzeige(feld, x, sw.trenner);
    return w;
}

Eingabeergebnis eingabe_bewerten(Einstellungen& e, Eingabefeld feld, const std::string& text, const Schreibweise& sw) {
    Eingabewert w = eingabe_lesen(feld, text, sw);
    // Returns before e is touched, so a refused entry leaves the settings as they were.
    if (w.fehler != Eingabewert::Fehler::keiner) return abgelehnt(std::move(w.fehlertext));
    feldwert(e, feld) = w.wert;

    Eingabeergebnis r;
    r.gespeichert = true;
    r.neuer_text = std::move(w.text_zurueck);

    // Asked after the store, because it must see the new value. If the other peak value is already
    // 0 and a 0 is entered, gespeichert is true and fehlertext is set as well: an error text alone
    // does not mean a refusal.
    if (!e.ohne_impuls()) {
        r.neu_zeichnen = true;
    } else {
        // The zero just stored stays; the redraw is skipped so that no picture is drawn without a pulse.
        r.fehlertext = beide_null_text(sw.sprache);
    }
    return r;
}
