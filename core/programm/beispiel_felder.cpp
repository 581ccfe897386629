/*
 * Builds the table of settings that an example file can hold, each with its name, a function that
 * reads its text into Einstellungen and one that writes it back. The factory functions make these
 * entries from a pointer to the member, so one reader serves several fields of the same kind. A
 * reader stores the value and returns an empty string, or leaves the field alone and returns an
 * error text in the requested language. That text carries no line number, as the reader is given
 * only the value.
 */
#include "beispiel_felder.h"

#include "beispiel.h"
#include "beispiel_texthilfen.h"
#include "eingabe.h"
#include "texte.h"

namespace {
// Pairs the text in the file with the number stored in the settings.
struct Wahl {
    const char* text;
    int wert;
};
// Reading compares these texts exactly and writing puts them out again, so a changed text no
// longer matches existing files. They are not to be translated.
constexpr Wahl EINFLUSS[] = {{"unverändert", 0}, {"abgeleitet", 1}};
constexpr Wahl POLUNG[] = {{"positiv", +1}, {"negativ", -1}};
constexpr Wahl ZEITFUNKTION[] = {{"u1", 0}, {"u2", 1}, {"u ges", 2}};
constexpr Wahl DARSTELLUNG[] = {
    {"Betrag und Winkel", 0}, {"Betrag in dB und Winkel", 1}, {"Realteil und Imaginärteil", 2}};
constexpr Wahl JA_NEIN[] = {{"ja", 1}, {"nein", 0}};

// The values a file may hold are the same in every language; only the quotes around them differ.
template <std::size_t N>
std::string erlaubt(const Wahl (&wahl)[N], Sprache sp) {
    // Empty only before the first entry, so the comma goes between entries and not in front.
    std::string s;
    for (const Wahl& w : wahl) s += (s.empty() ? "" : ", ") + zitat(w.text, sp);
    return s;
}

// "name = „wert“"
std::string angabe(const std::string& name, std::string_view wert, Sprache sp) { return name + " = " + zitat(wert, sp); }

// Both lambdas refer to the table instead of copying it and live on in the static vector below, so
// `wahl` has to be one of the tables with static storage.
template <std::size_t N>
Beispielfeld auswahl(std::string name, int Einstellungen::*feld, const Wahl (&wahl)[N]) {
    return {name,
            [name, feld, &wahl](std::string_view wert, Einstellungen& b, Sprache sp) -> std::string {
                for (const Wahl& w : wahl)
                    if (wert == w.text) {
                        b.*feld = w.wert;
                        return {};
                    }
                // The message lists the choices straight from the table the loop has just
                // searched, so the two cannot differ.
                return text_mit(Text::beispiel_wahl, sp, {angabe(name, wert, sp), erlaubt(wahl, sp)});
            },
            [feld, &wahl](const Einstellungen& b) -> std::string {
                for (const Wahl& w : wahl)
                    if (b.*feld == w.wert) return w.text;
                // Stands for a number that is not in the table; reading this text back gives an
                // error.
                return "?";
            }};
}

// The bool counterpart of auswahl. Only "ja" and "nein" are read, and the same two are written.
Beispielfeld ja_nein(std::string name, bool Einstellungen::*feld) {
    return {name,
            [name, feld](std::string_view wert, Einstellungen& b, Sprache sp) -> std::string {
                for (const Wahl& w : JA_NEIN)
                    if (wert == w.text) {
                        b.*feld = w.wert != 0;
                        return {};
                    }
                return text_mit(Text::beispiel_wahl, sp, {angabe(name, wert, sp), erlaubt(JA_NEIN, sp)});
            },
            [feld](const Einstellungen& b) -> std::string { return b.*feld ? "ja" : "nein"; }};
}

// Shapes are kept as strings, so no number is mapped. A fourth shape has to be added both to the
// loop and to the list in the message.
Beispielfeld form(std::string name, std::string Einstellungen::*feld) {
    return {name,
            [name, feld](std::string_view wert, Einstellungen& b, Sprache sp) -> std::string {
                for (const std::string* f : {&FORM_RECHTECK, &FORM_DREIECK, &FORM_COS2})
                    if (wert == *f) {
                        b.*feld = *f;
                        return {};
                    }
                return text_mit(Text::beispiel_wahl, sp,
                                {angabe(name, wert, sp), zitat(FORM_RECHTECK, sp) + ", " + zitat(FORM_DREIECK, sp) +
                                                             ", " + zitat(FORM_COS2, sp)});
            },
            [feld](const Einstellungen& b) { return b.*feld; }};
}

// A number is taken exactly as its edit takes what the user types.
Beispielfeld zahl(std::string name, Extended Einstellungen::*feld, Eingabefeld eingabe) {
    return {name,
            [name, feld, eingabe](std::string_view wert, Einstellungen& b, Sprache sp) -> std::string {
                // The limits belong to the edit field, so passing the wrong Eingabefeld would
                // check a value against another field's range.
                const Eingabewert w = eingabe_lesen(eingabe, std::string(wert), sp);
                const std::string vorn = angabe(name, wert, sp);
                switch (w.fehler) {
                    // The only case that writes to the settings.
                    case Eingabewert::Fehler::keiner: b.*feld = w.wert; return {};
                    case Eingabewert::Fehler::keine_zahl: return text_mit(Text::beispiel_keine_zahl, sp, {vorn});
                    case Eingabewert::Fehler::unzulaessige_zeichen: return text_mit(Text::beispiel_zeichen, sp, {vorn});
                    case Eingabewert::Fehler::ausserhalb:
                        return text_mit(Text::beispiel_ausserhalb, sp, {vorn, wertebereich_text(eingabe, sp)});
                }
                // Covers a `fehler` value outside the listed cases.
                return text_mit(Text::beispiel_unzulaessig, sp, {vorn});
            },
            [feld](const Einstellungen& b) { return zahl_exakt(b.*feld); }};
}

// Reads a sign and up to three digits, then compares with min and max, both included. For 1 to 10,
// "+7" is stored as 7, "0" and "11" are out of range, and "7.5" fails at the point.
Beispielfeld ganzzahl(std::string name, int Einstellungen::*feld, int min, int max) {
    return {name,
            [name, feld, min, max](std::string_view wert, Einstellungen& b, Sprache sp) -> std::string {
                std::string_view z = wert;
                bool minus = false;
                // Only one sign is removed; a second one stays in z and fails the digit test.
                if (!z.empty() && (z.front() == '+' || z.front() == '-')) minus = z.front() == '-', z.remove_prefix(1);
                int x = 0;
                // The length limit keeps x at 999 or less before the sign is applied, so the sum
                // cannot overflow.
                bool ok = !z.empty() && z.size() <= 3;
                for (std::size_t i = 0; ok && i < z.size(); ++i) {
                    ok = z[i] >= '0' && z[i] <= '9';
                    x = x * 10 + (z[i] - '0');
                }
                if (minus) x = -x;
                if (ok && x >= min && x <= max) {
                    b.*feld = x;
                    return {};
                }
                return text_mit(Text::beispiel_ganzzahl, sp,
                                {angabe(name, wert, sp), std::to_string(min), std::to_string(max)});
            },
            [feld](const Einstellungen& b) { return std::to_string(b.*feld); }};
}
}  // namespace

const std::vector<Beispielfeld>& beispielfelder() {
    // One vector for the whole run, filled at the first call; callers get a reference to it. The
    // name, the member and, for numbers, the edit field in a row must belong together: the
    // compiler cannot notice when T1 and T2 are swapped.
    static const std::vector<Beispielfeld> alle = {
        form("impulsform1", &Einstellungen::impulsform1),
        auswahl("einfluss1", &Einstellungen::einfluss1, EINFLUSS),
        auswahl("polung1", &Einstellungen::polung1, POLUNG),
        zahl("U1abs", &Einstellungen::U1abs, Eingabefeld::E_U1abs),
        zahl("T1", &Einstellungen::T1, Eingabefeld::E_Breite1),
        zahl("dT1", &Einstellungen::dT1, Eingabefeld::E_Shift1),
        form("impulsform2", &Einstellungen::impulsform2),
        auswahl("einfluss2", &Einstellungen::einfluss2, EINFLUSS),
        auswahl("polung2", &Einstellungen::polung2, POLUNG),
        zahl("U2abs", &Einstellungen::U2abs, Eingabefeld::E_U2abs),
        zahl("T2", &Einstellungen::T2, Eingabefeld::E_Breite2),
        zahl("dT2", &Einstellungen::dT2, Eingabefeld::E_Shift2),
        auswahl("zeitfunktion", &Einstellungen::zeitfunktion, ZEITFUNKTION),
        auswahl("darstellung", &Einstellungen::darstellung, DARSTELLUNG),
        ganzzahl("wmin_faktor", &Einstellungen::wmin_faktor, -5, 0),
        ganzzahl("wmax_faktor", &Einstellungen::wmax_faktor, 1, 10),
        ja_nein("weiss_hintergrund", &Einstellungen::weiss_hintergrund),
        ja_nein("farbig", &Einstellungen::farbig),
    };
    return alle;
}

// The minor number depends on the content: 1 with `mit_vergleich`, otherwise 0. With a major
// number of 1 this gives "1.1" or "1.0".
std::string beispiel_version_text(bool mit_vergleich) {
    return std::to_string(BEISPIEL_VERSION_MAJOR) + "." + (mit_vergleich ? "1" : "0");
}
