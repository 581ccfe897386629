/*
 * Builds the table of settings an example file holds. Each entry couples a name with one function
 * that checks a text and stores it in the Einstellungen, and one that turns the setting back into
 * text. The storing function returns an empty string on success; otherwise it returns the finished
 * error text and leaves the settings as they were. The entries come from a few builders, one per
 * kind of value, and beispielfelder hands out a single shared table of them.
 */
#include "beispiel_felder.h"

#include <type_traits>

#include "beispiel.h"
#include "beispiel_texthilfen.h"
#include "eingabe.h"
#include "texte.h"

namespace {
// The value texts of a choice, in the order of its enumeration: the file's own words.
struct Wahl {
    const char* text;
    int wert;
};
// auswahl casts these numbers straight to and from the setting's type, so a changed enumeration
// value needs the same change here. A changed text would make files that already hold the old one
// unreadable.
constexpr Wahl IMPULSFORM[] = {{"RECHTECK", 0}, {"DREIECK", 1}, {"1 - cos\u00B2", 2}};
constexpr Wahl EINFLUSS[] = {{"unverändert", 0}, {"abgeleitet", 1}};
constexpr Wahl POLUNG[] = {{"positiv", 0}, {"negativ", 1}};
constexpr Wahl ZEITFUNKTION[] = {{"u1", 0}, {"u2", 1}, {"u ges", 2}};
constexpr Wahl DARSTELLUNG[] = {
    {"Betrag und Winkel", 0}, {"Betrag in dB und Winkel", 1}, {"Realteil und Imaginärteil", 2}};
constexpr Wahl JA_NEIN[] = {{"ja", 1}, {"nein", 0}};

// The values a file may hold are the same in every language; only the quotes around them differ.
template <std::size_t N>
std::string erlaubt(const Wahl (&wahl)[N], Sprache sp) {
    std::string s;
    for (const Wahl& w : wahl) s += (s.empty() ? "" : ", ") + zitat(w.text, sp);
    return s;
}

// "name = „wert“"
std::string angabe(const std::string& name, std::string_view wert, Sprache sp) { return name + " = " + zitat(wert, sp); }

// A choice of the settings, read and written through `zugriff` (the setting of one pulse or of the
// display).
template <typename Zugriff, std::size_t N>
Beispielfeld auswahl(std::string name, Zugriff zugriff, const Wahl (&wahl)[N]) {
    // Both lambdas hold `wahl` by reference, so the array must outlive the field; the constexpr
    // tables above last as long as the program.
    return {name,
            [name, zugriff, &wahl](std::string_view wert, Einstellungen& b, const Schreibweise& sw) -> std::string {
                const Sprache sp = sw.sprache;
                // The comparison is exact, so "rechteck" does not match "RECHTECK" and ends in the
                // error text.
                for (const Wahl& w : wahl)
                    if (wert == w.text) {
                        auto& feld = zugriff(b);
                        // decltype(feld) is a reference type; stripping the reference gives the
                        // setting's own type for the cast from int.
                        feld = static_cast<std::remove_reference_t<decltype(feld)>>(w.wert);
                        return {};
                    }
                return text_mit(Text::beispiel_wahl, sp, {angabe(name, wert, sp), erlaubt(wahl, sp)});
            },
            [zugriff, &wahl](const Einstellungen& b) -> std::string {
                for (const Wahl& w : wahl)
                    if (static_cast<int>(zugriff(b)) == w.wert) return w.text;
                // Reached only when the setting holds a value outside the table; the text "?"
                // matches no entry when read back.
                return "?";
            }};
}

Beispielfeld ja_nein(std::string name, bool Einstellungen::*feld) {
    return {name,
            [name, feld](std::string_view wert, Einstellungen& b, const Schreibweise& sw) -> std::string {
                const Sprache sp = sw.sprache;
                for (const Wahl& w : JA_NEIN)
                    if (wert == w.text) {
                        b.*feld = w.wert != 0;
                        return {};
                    }
                return text_mit(Text::beispiel_wahl, sp, {angabe(name, wert, sp), erlaubt(JA_NEIN, sp)});
            },
            [feld](const Einstellungen& b) -> std::string { return b.*feld ? "ja" : "nein"; }};
}

// A number is taken exactly as its edit takes what the user types.
Beispielfeld zahl(std::string name, Eingabefeld eingabe) {
    return {name,
            [name, eingabe](std::string_view wert, Einstellungen& b, const Schreibweise& sw) -> std::string {
                const Sprache sp = sw.sprache;
                const Eingabewert w = eingabe_lesen(eingabe, std::string(wert), sw);
                const std::string vorn = angabe(name, wert, sp);
                switch (w.fehler) {
                    // feldwert gives access to the setting itself, so it is assigned only once the
                    // entry has passed its checks.
                    case Eingabewert::Fehler::keiner: feldwert(b, eingabe) = w.wert; return {};
                    case Eingabewert::Fehler::keine_zahl: return text_mit(Text::beispiel_keine_zahl, sp, {vorn});
                    case Eingabewert::Fehler::unzulaessige_zeichen: return text_mit(Text::beispiel_zeichen, sp, {vorn});
                    case Eingabewert::Fehler::ausserhalb:
                        return text_mit(Text::beispiel_ausserhalb, sp, {vorn, wertebereich_text(eingabe, sw)});
                }
                return text_mit(Text::beispiel_unzulaessig, sp, {vorn});
            },
            [eingabe](const Einstellungen& b) { return zahl_exakt(feldwert(b, eingabe)); }};
}

Beispielfeld ganzzahl(std::string name, int Einstellungen::*feld, int min, int max) {
    return {name,
            [name, feld, min, max](std::string_view wert, Einstellungen& b, const Schreibweise& sw) -> std::string {
                const Sprache sp = sw.sprache;
                std::string_view z = wert;
                bool minus = false;
                // One sign at most is taken off; a second one, as in "+-5", then fails the digit
                // test.
                if (!z.empty() && (z.front() == '+' || z.front() == '-')) minus = z.front() == '-', z.remove_prefix(1);
                int x = 0;
                // Three digits keep x at 999 or below, so the int cannot overflow. Leading zeros
                // count too: "005" is read as 5, "0005" is refused.
                bool ok = !z.empty() && z.size() <= 3;
                for (std::size_t i = 0; ok && i < z.size(); ++i) {
                    ok = z[i] >= '0' && z[i] <= '9';
                    x = x * 10 + (z[i] - '0');
                }
                // The sign is applied before the range test: "-5" gives x = 5, then -5, which
                // wmin_faktor with -5 .. 0 accepts.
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

// The lines of pulse k, named with its number.
void impulsfelder(std::vector<Beispielfeld>& alle, std::size_t k) {
    // k counts from 0, the names from 1: k = 0 gives "U1abs", "T1" and "dT1".
    const std::string nr = std::to_string(k + 1);
    const auto impuls = [k](auto Impuls::*feld) {
        // The generic parameter lets one accessor serve both the writable settings when reading
        // and the const ones when writing; without `-> auto&` it would return a copy and the
        // assignment in auswahl would not reach the settings.
        return [k, feld](auto& e) -> auto& { return e.impulse[k].*feld; };
    };
    alle.push_back(auswahl("impulsform" + nr, impuls(&Impuls::impulsform), IMPULSFORM));
    alle.push_back(auswahl("einfluss" + nr, impuls(&Impuls::einfluss), EINFLUSS));
    alle.push_back(auswahl("polung" + nr, impuls(&Impuls::polung), POLUNG));
    alle.push_back(zahl("U" + nr + "abs", eingabefeld(k, Impulsgroesse::scheitelwert)));
    alle.push_back(zahl("T" + nr, eingabefeld(k, Impulsgroesse::breite)));
    alle.push_back(zahl("dT" + nr, eingabefeld(k, Impulsgroesse::verschiebung)));
}

std::vector<Beispielfeld> felder_anlegen() {
    std::vector<Beispielfeld> alle;
    impulsfelder(alle, 0);
    impulsfelder(alle, 1);
    alle.push_back(auswahl("zeitfunktion", [](auto& e) -> auto& { return e.zeitfunktion; }, ZEITFUNKTION));
    alle.push_back(auswahl("darstellung", [](auto& e) -> auto& { return e.darstellung; }, DARSTELLUNG));
    alle.push_back(ganzzahl("wmin_faktor", &Einstellungen::wmin_faktor, -5, 0));
    alle.push_back(ganzzahl("wmax_faktor", &Einstellungen::wmax_faktor, 1, 10));
    alle.push_back(ja_nein("weiss_hintergrund", &Einstellungen::weiss_hintergrund));
    alle.push_back(ja_nein("farbig", &Einstellungen::farbig));
    return alle;
}
}  // namespace

const std::vector<Beispielfeld>& beispielfelder() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<Beispielfeld> alle = felder_anlegen();
    return alle;
}

// The minor version is 1 only with a held reference, because the format treats names such as
// vergleich_T1 as errors in a file of version 1.0.
std::string beispiel_version_text(bool mit_vergleich) {
    return std::to_string(BEISPIEL_VERSION_MAJOR) + "." + (mit_vergleich ? "1" : "0");
}
