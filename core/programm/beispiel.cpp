/*
 * Converts the program's settings to text, one "name = value" per line under a header with the
 * format version, and reads such text back. One table of named readers and writers serves both
 * directions, so what the writer puts out and what the reader accepts stay together. Reading fills
 * a separate Beispiel and hands it out only once the whole text has passed. beispiel_oeffnen then
 * copies it into the global zustand and returns the redisplay; on failure it returns an error box
 * and leaves zustand as it was. Saving goes from zustand through a Beispiel to text.
 */
#include "beispiel.h"

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include "eingabe.h"
#include "zahl_lesen.h"
#include "zahlformat.h"
#include "zustand.h"

namespace {
const std::string KOPF = "SPEKTRON-Beispiel";
// The two numbers act differently on reading: a file with a higher major is refused, while a
// higher minor only lets unknown names pass.
constexpr int VERSION_MAJOR = 1, VERSION_MINOR = 0;

// ---------------------------------------------------------------------------------------------
// Small text helpers

std::string_view ohne_raender(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    // The carriage return goes from the back only, which takes care of CRLF files, since
    // beispiel_lesen cuts its lines at the line feed alone.
    return s;
}

// Position of the first byte that is not part of valid UTF-8 (overlong forms, surrogates and values
// beyond U+10FFFF included), or npos.
std::size_t utf8_fehler(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int folge;
        // The smallest value that needs this sequence length; anything below it is an overlong
        // form.
        unsigned min;
        unsigned wert;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            // C0 and C1 are left out because they could only begin overlong forms of ASCII
            // characters.
            folge = 1, min = 0x80, wert = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2, min = 0x800, wert = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3, min = 0x10000, wert = c & 0x07;
        } else {
            return i;
        }
        // The last continuation byte sits at i + folge, so this check keeps the reads in the loop
        // below inside s.
        if (i + folge >= s.size()) return i;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return i;
            // Each continuation byte adds six bits: for C3 A4, wert starts as 3 and becomes (3 <<
            // 6) | 0x24 = 0xE4.
            wert = (wert << 6) | (f & 0x3F);
        }
        // The range can only be judged on the finished value: E0 9F BF has a proper lead byte and
        // continuations but gives 0x7FF, below the 0x800 that three bytes need.
        if (wert < min || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return i;
        i += folge + 1;
    }
    return std::string_view::npos;
}

// A piece of text inside an error text, in quotes: at most `hoechstens` characters, control
// characters shown as "?".
std::string zitat(std::string_view s, int hoechstens = 40) {
    std::string aus = "„";
    int zeichen = 0;
    for (std::size_t i = 0; i < s.size();) {
        // Tested before a further character is taken, so a text of exactly `hoechstens` characters
        // gets no ellipsis.
        if (zeichen == hoechstens) {
            aus += "…";
            break;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        // Steps by whole characters, not bytes, so that the cut never splits an umlaut and the
        // limit counts what the user sees.
        std::size_t laenge = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // A sequence broken off at the end takes just the bytes that are left, so i stops exactly
        // at s.size().
        if (i + laenge > s.size()) laenge = s.size() - i;
        if (c < 0x20 || c == 0x7F)
            aus += '?';
        else
            aus.append(s.substr(i, laenge));
        i += laenge;
        ++zeichen;
    }
    return aus + "“";
}

std::string zeile_text(int nr) { return "Zeile " + std::to_string(nr) + ": "; }

// ---------------------------------------------------------------------------------------------
// The settings: how each one is read from its value text and written back

struct Wahl {
    // One permitted value of a setting: its text in the file and the number kept in the Beispiel
    // field.
    const char* text;
    int wert;
};
// The texts in these tables belong to the file format. They are compared byte for byte, case and
// umlauts included, so renaming one makes files with the old text fail.
constexpr Wahl EINFLUSS[] = {{"unverändert", 0}, {"abgeleitet", 1}};
constexpr Wahl POLUNG[] = {{"positiv", +1}, {"negativ", -1}};
constexpr Wahl ZEITFUNKTION[] = {{"u1", 0}, {"u2", 1}, {"u ges", 2}};
constexpr Wahl DARSTELLUNG[] = {
    {"Betrag und Winkel", 0}, {"Betrag in dB und Winkel", 1}, {"Realteil und Imaginärteil", 2}};
constexpr Wahl JA_NEIN[] = {{"ja", 1}, {"nein", 0}};

// N comes from the array itself, so the list in an error message follows the table when a choice
// is added.
template <std::size_t N>
std::string erlaubt(const Wahl (&wahl)[N]) {
    std::string s;
    for (const Wahl& w : wahl) s += (s.empty() ? "" : ", ") + zitat(w.text);
    return s;
}

// An error of one value, without the line (added by the caller); empty when the value was taken.
using Leser = std::function<std::string(std::string_view wert, Beispiel& b)>;
using Schreiber = std::function<std::string(const Beispiel& b)>;

// A setting's name in the file with its two directions. What schreiben returns for a valid value
// must be accepted by lesen, or a saved file could not be opened again.
struct Einstellung {
    std::string name;
    Leser lesen;
    Schreiber schreiben;
};

// The pointer to member lets one function serve several int fields. The lambdas keep a reference
// to the table and outlive this call, so `wahl` must have static storage, as the tables above
// have.
template <std::size_t N>
Einstellung auswahl(std::string name, int Beispiel::*feld, const Wahl (&wahl)[N]) {
    return {name,
            [name, feld, &wahl](std::string_view wert, Beispiel& b) -> std::string {
                for (const Wahl& w : wahl)
                    if (wert == w.text) {
                        b.*feld = w.wert;
                        return {};
                    }
                return name + " = " + zitat(wert) + " ist nicht zulässig; erlaubt ist " + erlaubt(wahl) + ".";
            },
            [feld, &wahl](const Beispiel& b) -> std::string {
                for (const Wahl& w : wahl)
                    if (b.*feld == w.wert) return w.text;
                // Reached only when the field holds a number outside its table. The reader knows
                // no such text, so a file written that way would be refused.
                return "?";
            }};
}

// Separate from auswahl because the field is a bool; the table's 1 or 0 becomes true or false
// through the comparison with 0.
Einstellung ja_nein(std::string name, bool Beispiel::*feld) {
    return {name,
            [name, feld](std::string_view wert, Beispiel& b) -> std::string {
                for (const Wahl& w : JA_NEIN)
                    if (wert == w.text) {
                        b.*feld = w.wert != 0;
                        return {};
                    }
                return name + " = " + zitat(wert) + " ist nicht zulässig; erlaubt ist " + erlaubt(JA_NEIN) + ".";
            },
            [feld](const Beispiel& b) -> std::string { return b.*feld ? "ja" : "nein"; }};
}

// The field holds the shape's name itself, so it is written out unchanged, and reading accepts
// just the three known names.
Einstellung form(std::string name, std::string Beispiel::*feld) {
    return {name,
            [name, feld](std::string_view wert, Beispiel& b) -> std::string {
                for (const std::string* f : {&FORM_RECHTECK, &FORM_DREIECK, &FORM_COS2})
                    if (wert == *f) {
                        b.*feld = *f;
                        return {};
                    }
                return name + " = " + zitat(wert) + " ist nicht zulässig; erlaubt ist " + zitat(FORM_RECHTECK) +
                       ", " + zitat(FORM_DREIECK) + ", " + zitat(FORM_COS2) + ".";
            },
            [feld](const Beispiel& b) { return b.*feld; }};
}

// A number is taken exactly as its edit takes what the user types.
Einstellung zahl(std::string name, long double Beispiel::*feld, Eingabefeld eingabe) {
    return {name,
            [name, feld, eingabe](std::string_view wert, Beispiel& b) -> std::string {
                // The edit's own reader also checks the limits, so this table needs none for the
                // numbers.
                const Eingabewert w = eingabe_lesen(eingabe, std::string(wert));
                const std::string vorn = name + " = " + zitat(wert);
                switch (w.fehler) {
                    // The field is assigned in this case alone; the others leave b untouched and
                    // give the reason.
                    case Eingabewert::Fehler::keiner: b.*feld = w.wert; return {};
                    case Eingabewert::Fehler::keine_zahl: return vorn + " ist keine zulässige Zahl.";
                    case Eingabewert::Fehler::unzulaessige_zeichen: return vorn + " enthält unzulässige Zeichen.";
                    case Eingabewert::Fehler::ausserhalb:
                        return vorn + " liegt ausserhalb des zulässigen Wertebereiches " +
                               wertebereich_text(eingabe) + ".";
                }
                // Serves a `fehler` value that matches none of the cases, so that the lambda
                // returns a text on that path too.
                return vorn + " ist nicht zulässig.";
            },
            [feld](const Beispiel& b) { return zahl_exakt(b.*feld); }};
}

// Takes an optional sign and one to three digits, then checks the range. With -5 to 0, "-5" gives
// x = 5, then -5, and is stored; "-6" fails the range and "-" alone has no digits left.
Einstellung ganzzahl(std::string name, int Beispiel::*feld, int min, int max) {
    return {name,
            [name, feld, min, max](std::string_view wert, Beispiel& b) -> std::string {
                std::string_view z = wert;
                bool minus = false;
                if (!z.empty() && (z.front() == '+' || z.front() == '-')) minus = z.front() == '-', z.remove_prefix(1);
                int x = 0;
                // Three digits cannot overflow x. Leading zeros count towards them: "010" is taken
                // as 10, "0010" is refused.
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
                return name + " = " + zitat(wert) + " ist nicht zulässig; erlaubt ist eine ganze Zahl von " +
                       std::to_string(min) + " bis " + std::to_string(max) + ".";
            },
            [feld](const Beispiel& b) { return std::to_string(b.*feld); }};
}

// Every setting in the order the writer puts them.
const std::vector<Einstellung>& einstellungen() {
    // Built once at the first call. beispiel_lesen keeps its line numbers by position in this
    // table, and the names must be unique since the search there stops at the first match.
    static const std::vector<Einstellung> alle = {
        form("impulsform1", &Beispiel::impulsform1),
        auswahl("einfluss1", &Beispiel::einfluss1, EINFLUSS),
        auswahl("polung1", &Beispiel::polung1, POLUNG),
        zahl("U1abs", &Beispiel::U1abs, Eingabefeld::E_U1abs),
        zahl("T1", &Beispiel::T1, Eingabefeld::E_Breite1),
        zahl("dT1", &Beispiel::dT1, Eingabefeld::E_Shift1),
        form("impulsform2", &Beispiel::impulsform2),
        auswahl("einfluss2", &Beispiel::einfluss2, EINFLUSS),
        auswahl("polung2", &Beispiel::polung2, POLUNG),
        zahl("U2abs", &Beispiel::U2abs, Eingabefeld::E_U2abs),
        zahl("T2", &Beispiel::T2, Eingabefeld::E_Breite2),
        zahl("dT2", &Beispiel::dT2, Eingabefeld::E_Shift2),
        auswahl("zeitfunktion", &Beispiel::zeitfunktion, ZEITFUNKTION),
        auswahl("darstellung", &Beispiel::darstellung, DARSTELLUNG),
        ganzzahl("wmin_faktor", &Beispiel::wmin_faktor, -5, 0),
        ganzzahl("wmax_faktor", &Beispiel::wmax_faktor, 1, 10),
        ja_nein("weiss_hintergrund", &Beispiel::weiss_hintergrund),
        ja_nein("farbig", &Beispiel::farbig),
    };
    return alle;
}

// Tells a malformed line from an unknown setting: "a b = 1" fails here, while "abc = 1" passes and
// is then looked up. A new setting's name must keep to these characters.
bool ist_name(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

// "1.0" -> {1, 0}; nothing for anything else (at most four digits each side).
std::optional<std::pair<int, int>> version_lesen(std::string_view s) {
    // Only the first point separates; a second one lands in the minor part and fails the digit
    // test, so "1.0.1" is no version.
    const auto punkt = s.find('.');
    if (punkt == std::string_view::npos) return std::nullopt;
    auto zahl = [](std::string_view z) -> std::optional<int> {
        // With four digits at most, x stays at or below 9999 and cannot overflow.
        if (z.empty() || z.size() > 4) return std::nullopt;
        int x = 0;
        for (char c : z) {
            if (c < '0' || c > '9') return std::nullopt;
            x = x * 10 + (c - '0');
        }
        return x;
    };
    const auto major = zahl(s.substr(0, punkt)), minor = zahl(s.substr(punkt + 1));
    if (!major || !minor) return std::nullopt;
    return std::pair{*major, *minor};
}

std::string version_text() { return std::to_string(VERSION_MAJOR) + "." + std::to_string(VERSION_MINOR); }

// Copies a fully read example into the global state. A new setting needs its line here and in
// beispiel_aus_zustand as well as in the table.
void anwenden(const Beispiel& b) {
    Zustand& z = zustand;
    z.impulsform1 = b.impulsform1;
    z.impulsform2 = b.impulsform2;
    z.einfluss1 = b.einfluss1;
    z.einfluss2 = b.einfluss2;
    z.polung1 = b.polung1;
    z.polung2 = b.polung2;
    z.U1abs = b.U1abs;
    z.U2abs = b.U2abs;
    // The signed peak values are not in the file; they follow from polarity and magnitude, for
    // example -1 * 2.5 = -2.5. Both factors must already have been copied.
    z.U1 = z.polung1 * z.U1abs;
    z.U2 = z.polung2 * z.U2abs;
    z.T1 = b.T1;
    z.T2 = b.T2;
    z.dT1 = b.dT1;
    z.dT2 = b.dT2;
    z.zeitfunktion = b.zeitfunktion;
    z.darstellung = b.darstellung;
    z.wmin_faktor = b.wmin_faktor;
    z.wmax_faktor = b.wmax_faktor;
    z.weiss_hintergrund = b.weiss_hintergrund;
    z.farbig = b.farbig;  // the colours follow in alles_anzeigen()
}
}  // namespace

// Returns the shortest text that reads back to the same value, so saving and opening change
// nothing and 0.1 is written as "0.1" instead of a long row of digits.
std::string zahl_exakt(long double x) {
    // snprintf writes the locale's decimal separator; the file always has a point.
    const std::string trenner = std::localeconv()->decimal_point;
    std::string s;
    // max_digits10 digits are enough to tell any two long doubles apart, so the search needs to go
    // no further.
    for (int stellen = 1; stellen <= std::numeric_limits<long double>::max_digits10; ++stellen) {
        char puffer[80];
        std::snprintf(puffer, sizeof puffer, "%.*Lg", stellen, x);
        s = puffer;
        if (trenner != ".")
            if (const auto p = s.find(trenner); p != std::string::npos)
                s = s.substr(0, p) + "." + s.substr(p + trenner.size());
        const ParseResult r = parse_number(s);
        // The sign is compared separately because -0 == 0 holds, and a lost minus would otherwise
        // go unnoticed.
        if (r.status == ParseStatus::number && r.value == x && std::signbit(r.value) == std::signbit(x)) break;
    }
    return s;
}

// Checks from the outside in: size, encoding, header, single lines, then completeness and the rule
// that joins two values. The first problem ends the reading, so an error text names one cause.
Beispiel_gelesen beispiel_lesen(std::string_view dateiname, std::string_view inhalt) {
    Beispiel_gelesen ergebnis;
    const std::string kopf = "Das Beispiel " + zitat(dateiname, 1000) + " lässt sich nicht öffnen.\n";
    // ergebnis.beispiel is still unset whenever this runs, and that is how beispiel_oeffnen
    // recognises a failure.
    auto fehler = [&](std::string text) {
        ergebnis.fehlertext = kopf + std::move(text);
        return ergebnis;
    };

    // Comes first so that the later passes over the text work on a limited length.
    if (inhalt.size() > BEISPIEL_MAX_BYTES)
        return fehler("Die Datei ist mit " + std::to_string(inhalt.size()) + " Bytes zu groß; ein Beispiel hat höchstens " +
                      std::to_string(BEISPIEL_MAX_BYTES) + " Bytes.");
    if (const auto p = utf8_fehler(inhalt); p != std::string_view::npos) {
        // The line breaks before the bad byte, plus one, give its line number.
        const auto zeile = 1 + std::count(inhalt.begin(), inhalt.begin() + static_cast<std::ptrdiff_t>(p), '\n');
        return fehler(zeile_text(static_cast<int>(zeile)) + "Der Text ist kein gültiges UTF-8.");
    }
    if (inhalt.substr(0, 3) == "\xEF\xBB\xBF") inhalt.remove_prefix(3);
    // Also guarantees that the split below yields at least one line, which zeilen[0] relies on. A
    // file of line breaks alone gets past this and fails at the header.
    if (ohne_raender(inhalt).empty()) return fehler("Die Datei ist leer.");

    // Split into lines; a last line without line break counts too.
    std::vector<std::string_view> zeilen;
    for (std::size_t anfang = 0; anfang < inhalt.size();) {
        auto ende = inhalt.find('\n', anfang);
        if (ende == std::string_view::npos) ende = inhalt.size();
        zeilen.push_back(inhalt.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }

    // Line 1: format and version.
    const std::string_view erste = ohne_raender(zeilen[0]);
    const std::string erwartet = KOPF + " " + version_text();
    // The space is part of the comparison, so a longer word that merely starts with the header is
    // refused, and the substr calls below stay within the line.
    if (erste.substr(0, KOPF.size() + 1) != KOPF + " ")
        return fehler(zeile_text(1) + zitat(erste) + " ist nicht der Anfang eines SPEKTRON-Beispiels (" +
                      zitat(erwartet) + ").");
    const auto version = version_lesen(ohne_raender(erste.substr(KOPF.size() + 1)));
    if (!version || version->first < 1)
        return fehler(zeile_text(1) + "Die Formatversion " + zitat(erste.substr(KOPF.size() + 1)) + " ist unbekannt.");
    if (version->first > VERSION_MAJOR)
        return fehler(zeile_text(1) + "Das Beispiel hat die neuere Formatversion " + std::to_string(version->first) +
                      "." + std::to_string(version->second) + "; dieses Programm liest die Versionen bis " +
                      std::to_string(VERSION_MAJOR) + ".x.");
    // With version 1.0 here, a 1.3 file is read and its unknown names are skipped, whereas 2.0 has
    // already been refused above.
    const bool neuere_unterversion = version->second > VERSION_MINOR;

    const auto& alle = einstellungen();
    std::vector<int> gelesen_in(alle.size(), 0);  // line of each setting, 0 = not yet
    Beispiel b;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
        const int nr = static_cast<int>(i + 1);
        const std::string_view zeile = ohne_raender(zeilen[i]);
        // Blank lines and comments are skipped but still counted, so nr matches what an editor
        // shows.
        if (zeile.empty() || zeile.front() == '#') continue;
        // The first "=" separates; any further one belongs to the value.
        const auto gleich = zeile.find('=');
        const std::string_view name = gleich == std::string_view::npos ? zeile : ohne_raender(zeile.substr(0, gleich));
        if (gleich == std::string_view::npos || !ist_name(name))
            return fehler(zeile_text(nr) + zitat(zeile) + " hat nicht die Form „Name = Wert“.");
        const std::string_view wert = ohne_raender(zeile.substr(gleich + 1));

        std::size_t k = 0;
        while (k < alle.size() && alle[k].name != name) ++k;
        // An unknown name is an error in a file of our own version, since it is most likely a
        // typing mistake.
        if (k == alle.size()) {
            if (neuere_unterversion) continue;  // a later addition this program does not know
            return fehler(zeile_text(nr) + "Unbekannte Angabe " + zitat(name) + ".");
        }
        // A repeated setting is refused instead of letting the later line win; the message gives
        // both lines.
        if (gelesen_in[k])
            return fehler(zeile_text(nr) + zitat(name) + " steht schon in Zeile " + std::to_string(gelesen_in[k]) + ".");
        gelesen_in[k] = nr;
        if (std::string problem = alle[k].lesen(wert, b); !problem.empty()) return fehler(zeile_text(nr) + problem);
    }
    // No setting falls back to a default, not even in a file with a newer minor version.
    for (std::size_t k = 0; k < alle.size(); ++k)
        if (!gelesen_in[k]) return fehler("Die Zeile " + zitat(alle[k].name + " = …") + " fehlt.");

    // Each value may be 0 by itself, so this can only be tested once both have been read.
    if (b.U1abs == 0 && b.U2abs == 0) {
        auto zeile_von = [&](const char* name) {
            for (std::size_t k = 0; k < alle.size(); ++k)
                if (alle[k].name == name) return gelesen_in[k];
            return 0;
        };
        return fehler("Zeilen " + std::to_string(zeile_von("U1abs")) + " und " + std::to_string(zeile_von("U2abs")) +
                      ": Beide Scheitelwerte sind 0; sie dürfen nicht gleichzeitig 0 sein.");
    }
    // Set only here, after all checks, so a half-filled b never gets out.
    ergebnis.beispiel = b;
    return ergebnis;
}

// The counterpart of anwenden. U1 and U2 are left out because anwenden computes them again.
Beispiel beispiel_aus_zustand() {
    const Zustand& z = zustand;
    Beispiel b;
    b.impulsform1 = z.impulsform1;
    b.impulsform2 = z.impulsform2;
    b.einfluss1 = z.einfluss1;
    b.einfluss2 = z.einfluss2;
    b.polung1 = z.polung1;
    b.polung2 = z.polung2;
    b.U1abs = z.U1abs;
    b.U2abs = z.U2abs;
    b.T1 = z.T1;
    b.T2 = z.T2;
    b.dT1 = z.dT1;
    b.dT2 = z.dT2;
    b.zeitfunktion = z.zeitfunktion;
    b.darstellung = z.darstellung;
    b.wmin_faktor = z.wmin_faktor;
    b.wmax_faktor = z.wmax_faktor;
    b.weiss_hintergrund = z.weiss_hintergrund;
    b.farbig = z.farbig;
    return b;
}

// Writes the settings in table order; the reader accepts them in any order.
std::string beispiel_schreiben(const Beispiel& b) {
    std::string s = KOPF + " " + version_text() + "\n";
    for (const Einstellung& e : einstellungen()) s += e.name + " = " + e.schreiben(b) + "\n";
    return s;
}

std::string beispiel_text() { return beispiel_schreiben(beispiel_aus_zustand()); }

// Mirrors the reader's rule on the two peak values: a file saved with both at 0 could not be
// opened again. Returns the message, or nothing when saving is possible.
std::optional<std::string> beispiel_nicht_speicherbar() {
    if (zustand.U1abs == 0 && zustand.U2abs == 0) return beide_null_text();
    return std::nullopt;
}

// Reads completely before applying, so a faulty file does not change the current settings.
Antwort beispiel_oeffnen(std::string_view dateiname, std::string_view inhalt) {
    const Beispiel_gelesen gelesen = beispiel_lesen(dateiname, inhalt);
    if (!gelesen.beispiel) {
        Antwort a;
        a.boxen.push_back({BoxKind::error, gelesen.fehlertext});
        return a;
    }
    anwenden(*gelesen.beispiel);
    return alles_anzeigen();
}

std::string beispiel_nicht_lesbar_text(std::string_view dateiname, std::string_view grund) {
    return "Das Beispiel " + zitat(dateiname, 1000) + " lässt sich nicht öffnen.\nDie Datei lässt sich nicht lesen: " +
           std::string(grund);
}

// The last sentence is a promise the caller has to keep: a failed save must leave an existing file
// as it was.
std::string nicht_gespeichert_text(std::string_view dateiname, std::string_view grund) {
    return "Die Datei " + zitat(dateiname, 1000) + " lässt sich nicht speichern.\n" + std::string(grund) +
           "\nEine schon vorhandene Datei dieses Namens bleibt unverändert.";
}
