/*
 * Chooses between a title without an example and one with the example's file name, for the window
 * and the browser's tab.
 */
#include "fenstertitel.h"

#include "texte.h"

namespace {
std::string_view dateiname(std::string_view pfad) {
    const std::size_t schraegstrich = pfad.rfind('/');
    // A path ending in '/' leaves an empty name, which the callers treat like no example.
    return schraegstrich == std::string_view::npos ? pfad : pfad.substr(schraegstrich + 1);
}
}  // namespace

std::string fenstertitel(Sprache sprache, std::string_view beispiel) {
    if (dateiname(beispiel).empty()) return std::string(text(Text::fenster_titel, sprache));
    return text_mit(Text::titel_mit_beispiel, sprache, {dateiname(beispiel)});
}

std::string seitentitel(Sprache sprache, std::string_view beispiel) {
    if (dateiname(beispiel).empty()) return std::string(text(Text::seitentitel, sprache));
    return text_mit(Text::titel_mit_beispiel, sprache, {dateiname(beispiel)});
}
