/*
 * Builds two JSON objects by plain string concatenation: the current state of the practice panel,
 * and the texts for choosing a level. Strings go through json_text, which also supplies their
 * quotes, so the literals here hold only keys and punctuation. Nothing is kept between calls.
 */
#include "uebung_json.h"

#include "aufgabentexte.h"
#include "json_text.h"
#include "texte.h"

namespace {
std::string wahr(bool b) { return b ? "true" : "false"; }

std::string texte(const std::vector<std::string>& v) {
    std::string aus = "[";
    // The comma goes before every element but the first, so an empty vector gives [] and two
    // entries give one comma.
    for (std::size_t i = 0; i < v.size(); ++i) aus += (i ? "," : "") + json_text(v[i]);
    return aus + "]";
}

std::string knopf(const std::string& text, bool an) { return "{\"text\":" + json_text(text) + ",\"an\":" + wahr(an) + "}"; }
}  // namespace

std::string uebung_json(const Uebungsanzeige& a) {
    std::string aus = "{\"offen\":" + wahr(a.offen);
    aus += ",\"titel\":" + json_text(a.titel) + ",\"fortschritt\":" + json_text(a.fortschritt);
    aus += ",\"art_text\":" + json_text(a.art_text) + ",\"aufgabe\":" + json_text(a.aufgabe);
    aus += ",\"fertig\":" + wahr(a.fertig) + ",\"mit_eingabe\":" + wahr(a.mit_eingabe);
    aus += ",\"eingabe_name\":" + json_text(a.eingabe_name);
    // A missing input text becomes a bare null, which the reader can tell apart from a text that
    // is present but empty.
    aus += ",\"eingabe_text\":" + (a.eingabe_text ? json_text(*a.eingabe_text) : std::string("null"));
    aus += ",\"wahlen\":" + texte(a.wahlen) + ",\"gewaehlt\":" + std::to_string(a.gewaehlt);
    aus += ",\"wahlen_name\":" + json_text(a.wahlen_name);
    aus += ",\"urteil\":" + json_text(a.urteil) + ",\"tipps\":" + texte(a.tipps) + ",\"loesung\":" + json_text(a.loesung);
    // The nested object opened here stays open until the beenden button closes it; its loesung key
    // is a button, separate from the outer loesung text.
    aus += ",\"knoepfe\":{\"pruefen\":" + knopf(a.pruefen_text, a.pruefen) + ",\"tipp\":" + knopf(a.tipp_text, a.tipp);
    aus += ",\"loesung\":" + knopf(a.loesung_text, a.loesung_zeigen) + ",\"weiter\":" + knopf(a.weiter_text, a.weiter);
    aus += ",\"beenden\":" + knopf(a.beenden_text, a.beenden) + "}";
    aus += ",\"ansage\":" + json_text(a.ansage);
    return aus + "}";
}

std::string uebung_texte_json(Sprache sprache) {
    const auto wort = [sprache](Text t) { return json_text(std::string(text(t, sprache))); };
    std::vector<std::string> stufen;
    // Both bounds are included, and the array carries no level numbers: entry i names level
    // STUFE_MIN + i.
    for (int s = STUFE_MIN; s <= STUFE_MAX; ++s) stufen.push_back(stufenname(s, sprache));
    std::string aus = "{\"dialog\":" + wort(Text::uebung_stufe_dialog) + ",\"frage\":" + wort(Text::uebung_stufe_frage);
    aus += ",\"stufen\":" + texte(stufen) + ",\"beginnen\":" + wort(Text::panel_beginnen);
    aus += ",\"abbrechen\":" + wort(Text::dialog_abbrechen) + ",\"link\":" + wort(Text::menue_link_kopieren);
    return aus + "}";
}
