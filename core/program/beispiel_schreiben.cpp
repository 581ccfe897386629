// Writing an example file, and the texts of the boxes around examples.
#include "beispiel.h"
#include "beispiel_felder.h"
#include "beispiel_texthilfen.h"
#include "dateigrund.h"
#include "dezimal.h"
#include "eingabe.h"
#include "texte.h"
#include "zahl_lesen.h"

// Tries one digit more each time until the text reads back unchanged: 0.125 needs three. Since -0
// == 0, the sign is compared separately, or a negative zero would lose it. If no attempt matches,
// as with a NaN, the 21-digit text is returned.
std::string zahl_exakt(Extended x) {
    // The shortest "%g" text (at most 21 digits, enough for every extended number) that reads back as x.
    std::string s;
    for (int stellen = 1; stellen <= 21; ++stellen) {
        s = dezimal::text_g(x, stellen);
        const ParseResult r = parse_number(s);
        if (r.status == ParseStatus::number && r.value == x && ext::negativ(r.value) == ext::negativ(x)) break;
    }
    return s;
}

std::string beispiel_schreiben(const Einstellungen& b, const Einstellungen* v) {
    // The same pointer decides the version and the second block below. They must agree, because
    // beispiel_lesen accepts the prefixed names only from minor version 1 on.
    std::string s = BEISPIEL_KOPF + " " + beispiel_version_text(v != nullptr) + "\n";
    for (const Beispielfeld& e : beispielfelder()) s += e.name + " = " + e.schreiben(b) + "\n";
    if (v)
        for (const Beispielfeld& e : beispielfelder()) s += BEISPIEL_VERGLEICH + e.name + " = " + e.schreiben(*v) + "\n";
    return s;
}

// Tests the same condition that beispiel_lesen refuses at its end, so that settings are turned
// down before saving and not when the file is opened again. An empty optional means nothing stands
// in the way.
std::optional<std::string> beispiel_nicht_speicherbar(const Einstellungen& e, Sprache sprache) {
    if (e.ohne_impuls()) return beide_null_text(sprache);
    return std::nullopt;
}

// The first line is built like the heading in beispiel_lesen, so a file that can't be read and one
// with wrong content are reported alike.
std::string beispiel_nicht_lesbar_text(std::string_view dateiname, std::string_view grund, Sprache sprache) {
    return text_mit(Text::beispiel_nicht_oeffnen, sprache, {dateiname_zitat(dateiname, sprache)}) + "\n" +
           text_mit(Text::beispiel_nicht_lesbar, sprache, {grund});
}

std::string nicht_gespeichert_text(std::string_view dateiname, std::string_view grund, Sprache sprache) {
    return text_mit(Text::nicht_gespeichert, sprache, {dateiname_zitat(dateiname, sprache), grund});
}
