/*
 * Writes the page's fit to its viewport and the texts that go with it as JSON, the fit computed by
 * seitenmass and the texts looked up in the given language.
 */
#include "seite_passen_json.h"

#include <cstdio>

#include "json_text.h"
#include "seitenbildschirm.h"
#include "texte.h"
#include "ziehschwelle.h"

std::string seitenmass_json(double breite, double hoehe, double pixelverhaeltnis) {
    const Seitenmass m = seitenmass(breite, hoehe, pixelverhaeltnis);
    char zahl[32];
    // std::to_string would keep only six decimals; 17 significant digits fit the 32 bytes even
    // with sign and exponent.
    std::snprintf(zahl, sizeof zahl, "%.17g", m.massstab);  // read back by the page to the same double
    return std::string("{\"massstab\":") + zahl + ",\"lesbar\":" + (m.lesbar ? "true" : "false") +
           ",\"drehen\":" + (m.drehen ? "true" : "false") + "}";
}

std::string seite_passen_json(Sprache sprache) {
    const auto wort = [sprache](Text t) { return json_text(std::string(text(t, sprache))); };
    return "{\"lang_druecken_ms\":" + std::to_string(LANGES_DRUECKEN_MS) + ",\"vollbild\":" + wort(Text::seite_vollbild) +
           ",\"vollbild_ende\":" + wort(Text::seite_vollbild_ende) + ",\"drehen\":" + wort(Text::seite_drehen) + "}";
}
