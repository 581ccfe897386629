// The page's way into a practice series: starting it (from the menu or the link "#uebung=..."), the
// panel's controls, and its texts. Each answers as the other bindings do, the panel in "uebung".
#include <emscripten/bind.h>

#include <string>

#include "antwort_json.h"
#include "json_text.h"
#include "link_adresse.h"
#include "seitensteuerung.h"
#include "uebung_json.h"
#include "uebung_wert.h"
#include "vor_der_ausgabe.h"

namespace {
std::string antwort(const Antwort& a) { return als_json(a, seitensteuerung().sprache()); }

// `startwert` < 0: none given, the page's random `beliebig` gives one.
std::string beginnen(int stufe, double startwert, double beliebig) {
    const std::uint32_t s = startwert >= 0 ? static_cast<std::uint32_t>(startwert)
                                           : startwert_aus(static_cast<std::uint64_t>(beliebig));
    return antwort(seitensteuerung().uebung_beginnen(stufe, s));
}

std::string knopf(const std::string& name) {
    static const std::pair<const char*, Uebungsknopf> knoepfe[] = {
        {"pruefen", Uebungsknopf::pruefen}, {"tipp", Uebungsknopf::tipp}, {"loesung", Uebungsknopf::loesung},
        {"weiter", Uebungsknopf::weiter},   {"beenden", Uebungsknopf::beenden},
    };
    for (const auto& [n, k] : knoepfe)
        if (name == n) return antwort(seitensteuerung().uebung_knopf(k));
    return "{\"fehler\":\"unbekannter Knopf\"}";
}

std::string eingabe(const std::string& text) { return antwort(seitensteuerung().uebung_eingabe(text)); }
std::string waehlen(int wahl) { return antwort(seitensteuerung().uebung_waehlen(wahl)); }

// The address after "#": a series ("uebung=2:4711") gives {"stufe", "startwert" (-1: none)}, a wrong
// one {"fehler"}, the answer with the box that says why; anything else {} (an example, read as before).
std::string im_link(const std::string& nach_raute) {
    const std::optional<std::string> wert = uebung_im_link(nach_raute);
    if (!wert) return "{}";
    const Uebungswahl_gelesen g = uebung_wert_lesen(*wert, seitensteuerung().sprache());
    if (!g.wahl) return "{\"fehler\":" + antwort(fehler_antwort(g.fehlertext)) + "}";
    return "{\"stufe\":" + std::to_string(g.wahl->stufe) +
           ",\"startwert\":" + (g.wahl->startwert ? std::to_string(*g.wahl->startwert) : std::string("-1")) + "}";
}

std::string anzeige() {
    const std::optional<Uebungsanzeige> a = seitensteuerung().uebung_anzeige();
    return a ? uebung_json(*a) : std::string("null");
}
std::string texte() { return uebung_texte_json(seitensteuerung().sprache()); }
}  // namespace

EMSCRIPTEN_BINDINGS(spektron_uebung) {
    emscripten::function("uebung_beginnen", &beginnen);
    emscripten::function("uebung_knopf", &knopf);
    emscripten::function("uebung_eingabe", &eingabe);
    emscripten::function("uebung_waehlen", &waehlen);
    emscripten::function("uebung_im_link", &im_link);
    emscripten::function("uebung_anzeige", &anzeige);
    emscripten::function("uebung_texte", &texte);
}
