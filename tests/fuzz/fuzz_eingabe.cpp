// Arbitrary bytes through the entry check of one edit.
// First byte: the edit (value % 6), whether the other peak value is 0 (bit of value / 6), the decimal
// separator (bit of value / 12). The rest is the typed text.
// Properties: nothing crashes; a refused text changes no setting and names the text in its box; an accepted
// value lies in its field's range and is written back as N(x) (checked against the C library's "%.3LE"),
// and that text, committed again, stores a value with the same text.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>


#include "extended.h"
#include "einstellungen_pruefen.h"
#include "eingabe.h"
#include "beispiel_texthilfen.h"
#include "fremdtext.h"
#include "zahl_lesen.h"
#include "einstellungen.h"
#include "zahlformat.h"

namespace {
using fuzz::gleiche_einstellungen;
[[noreturn]] void fehler(const char* was, const std::string& text) {
    std::fprintf(stderr, "property violated: %s\ntext (%zu bytes): ", was, text.size());
    for (unsigned char c : text) std::fprintf(stderr, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

void pruefe(bool ok, const char* was, const std::string& text) {
    if (!ok) fehler(was, text);
}

bool im_bereich(Eingabefeld feld, Extended x) {
    switch (feld) {
        case Eingabefeld::E_U1abs:
        case Eingabefeld::E_U2abs: return x >= 0 && x <= 100;
        case Eingabefeld::E_Breite1:
        case Eingabefeld::E_Breite2: return x >= 1e-10L && x <= 10;
        case Eingabefeld::E_Shift1:
        case Eingabefeld::E_Shift2: return x >= -50 && x <= 50;
    }
    return false;
}

// The same treatment the check gives its copy of the text.
std::string vorbereitet(std::string s) {
    if (s.size() > 1 && s[0] == ' ') s.erase(0, 1);
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}

// N(x) by the C library: "%.3LE" has at least two exponent digits; N(x) wants three.
std::string n_nach_printf(Extended x, char trenner) {
    char puffer[64];
    std::snprintf(puffer, sizeof puffer, "%.3LE", x == 0 ? 0.0L : x);
    std::string s = puffer;
    const auto e = s.find('E');
    if (s.size() - e - 2 < 3) s.insert(e + 2, 3 - (s.size() - e - 2), '0');
    for (char& c : s)
        if (c == '.') c = trenner;
    return s;
}

Einstellungen frische_einstellungen(bool andere_null, Eingabefeld feld) {
    Einstellungen z;
    if (andere_null) {
        if (feld == Eingabefeld::E_U2abs)
            z.impulse[0].Uabs = 0;
        else
            z.impulse[1].Uabs = 0;
    }
    return z;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0) return 0;
    const unsigned steuer = daten[0];
    const auto feld = static_cast<Eingabefeld>(steuer % 6);
    const bool andere_null = (steuer / 6) % 2 != 0;
    const char trenner = (steuer / 12) % 2 ? ',' : '.';
    const std::string text(reinterpret_cast<const char*>(daten) + 1, groesse - 1);

    Einstellungen einstellungen = frische_einstellungen(andere_null, feld);
    const Einstellungen vorher = einstellungen;

    const Schreibweise sw(Sprache::de, trenner);
    const Eingabeergebnis e = eingabe_bewerten(einstellungen, feld, text, sw);
    const std::string s = vorbereitet(text);
    const ParseResult p = parse_number(s);

    if (!e.gespeichert) {
        pruefe(gleiche_einstellungen(einstellungen, vorher), "a refused text changed the settings", text);
        pruefe(!e.neu_zeichnen, "redraw after a refusal", text);
        pruefe(e.fehlertext.has_value(), "refusal without a box", text);
        // The text as a box shows it: shortened beyond its width, directional controls and stray bytes neutralised.
        const std::string gezeigt = fremdtext(s, EINGABE_HOECHSTENS);
        pruefe(e.fehlertext->rfind("Ihre Eingabe   " + gezeigt, 0) == 0, "box does not name the text", text);
        pruefe(spalten(gezeigt) <= EINGABE_HOECHSTENS && utf8_fehler(gezeigt) == std::string::npos, "the box's piece is too wide or not UTF-8",
               text);
        pruefe(p.status != ParseStatus::number || !im_bereich(feld, p.value), "a number in range was refused",
               text);
        return 0;
    }

    pruefe(p.status == ParseStatus::number, "stored a text that is no number", text);
    const Extended x = feldwert(einstellungen, feld);
    pruefe(im_bereich(feld, x), "stored value outside its range", text);
    pruefe(!ext::negativ(x) || x != 0, "negative zero stored", text);
    Einstellungen erwartet = vorher;
    feldwert(erwartet, feld) = x;
    pruefe(gleiche_einstellungen(einstellungen, erwartet), "another variable changed", text);
    const bool scheitel = feld == Eingabefeld::E_U1abs || feld == Eingabefeld::E_U2abs;
    pruefe(x == (scheitel ? ext::betrag(p.value) : p.value), "stored value is not the typed one", text);
    if (p.value != 0) {
        // An independent reading of the same text (the program never changes the C locale).
        pruefe(x == (scheitel ? ext::betrag(std::strtold(s.c_str(), nullptr)) : std::strtold(s.c_str(), nullptr)),
               "conversion differs from strtold", text);
    }

    const bool beide_null = einstellungen.impulse[0].Uabs == 0 && einstellungen.impulse[1].Uabs == 0;
    pruefe(e.neu_zeichnen == !beide_null, "redraw flag wrong", text);
    pruefe(e.fehlertext.has_value() == beide_null, "box F wrong", text);

    const char vorn = feld == Eingabefeld::E_Shift1 && x >= 0 ? '+' : ' ';
    pruefe(e.neuer_text == vorn + format_exp4(x, trenner), "written-back form wrong", text);
    pruefe(format_exp4(x, trenner) == n_nach_printf(x, trenner), "N(x) differs from %.3LE", text);

    // The shown text, committed again, stores a value that shows the same text.
    Einstellungen nochmal = frische_einstellungen(andere_null, feld);
    const Eingabeergebnis wieder = eingabe_bewerten(nochmal, feld, e.neuer_text, sw);
    pruefe(wieder.gespeichert, "the written-back text is refused", text);
    pruefe(wieder.neuer_text == e.neuer_text, "the written-back text does not read back to itself", text);
    const ParseResult q = parse_number(vorbereitet(e.neuer_text));
    pruefe(q.status == ParseStatus::number && format_exp4(q.value, trenner) == e.neuer_text.substr(1),
           "parse_number of the shown text gives another text", text);
    return 0;
}
