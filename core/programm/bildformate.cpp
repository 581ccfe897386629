/*
 * Keeps the picture formats in one fixed table and answers questions from it: the row of a format,
 * the format a file name ends on, the filter line, and the messages that list the accepted
 * endings. Those texts are built by walking the table, so they follow it when a row changes.
 */
#include "bildformate.h"

#include <array>

namespace {
// Row order is visible: it sets the order in the filter and the messages, and the first row is the
// fallback of bildformatangabe. Endings must be lower case, because endet_auf folds only the file
// name.
constexpr std::array<Bildformatangabe, 3> FORMATE{{
    {Bildformat::png, ".png", "PNG-Bild", "image/png", true},
    {Bildformat::svg, ".svg", "SVG-Bild", "image/svg+xml", true},
    {Bildformat::pdf, ".pdf", "PDF-Dokument", "application/pdf", false},
}};

char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// "Bild.PNG" ends on ".png": its last four characters are folded and compared.
bool endet_auf(std::string_view name, std::string_view endung) {
    if (name.size() < endung.size()) return false;
    const std::string_view ende = name.substr(name.size() - endung.size());
    for (std::size_t i = 0; i < ende.size(); ++i)
        if (klein(ende[i]) != endung[i]) return false;
    return true;
}
}  // namespace

std::span<const Bildformatangabe> bildformate() { return FORMATE; }

const Bildformatangabe& bildformatangabe(Bildformat format) {
    for (const Bildformatangabe& f : FORMATE)
        if (f.format == format) return f;
    return FORMATE.front();
}

std::optional<Bildformat> bildformat_fuer(std::string_view dateiname) {
    for (const Bildformatangabe& f : FORMATE)
        if (endet_auf(dateiname, f.endung)) return f.format;
    return std::nullopt;
}

std::string bild_filter() {
    std::string aus;
    for (const Bildformatangabe& f : FORMATE) {
        if (!aus.empty()) aus += ";;";
        aus += std::string(f.name) + " (*" + f.endung + ")";
    }
    return aus;
}

std::string bildendungen_text() {
    std::string aus;
    for (std::size_t i = 0; i < FORMATE.size(); ++i) {
        // Three rows give ".png, .svg oder .pdf".
        if (i) aus += i + 1 == FORMATE.size() ? " oder " : ", ";
        aus += FORMATE[i].endung;
    }
    return aus;
}

std::string unbekannte_endung_text() { return "Die Endung ist unbekannt; ein Bild endet auf " + bildendungen_text() + "."; }

std::string export_unbekannte_endung_text(std::string_view ziel) {
    return "„" + std::string(ziel) + "“: unbekannte Endung; ein Bild endet auf " + bildendungen_text() + ".";
}

// The ending must bring its own dot.
std::string vorgeschlagener_name(std::optional<std::string_view> beispiel_stamm, std::string_view endung) {
    return std::string(beispiel_stamm.value_or("beispiel")) + std::string(endung);
}
