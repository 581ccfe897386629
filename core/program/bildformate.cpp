/*
 * Keeps the picture formats in one table and derives from it the lookup by file name, the dialog
 * filter and the lists of endings in error texts. A new row therefore reaches all of these at
 * once, in the table's order. The save dialog's answer takes another path: its endings are parsed
 * out of the filter strings, so that function also serves files that are no pictures.
 */
#include "bildformate.h"

#include <array>
#include <vector>

#include "fremdtext.h"

namespace {
constexpr std::array<Bildformatangabe, 3> FORMATE{{
    {Bildformat::png, ".png", Text::format_png, "image/png", true},
    {Bildformat::svg, ".svg", Text::format_svg, "image/svg+xml", true},
    {Bildformat::pdf, ".pdf", Text::format_pdf, "application/pdf", false},
}};

// Changes ASCII letters only, so the result doesn't depend on the locale and the bytes of UTF-8
// letters stay as they are.
char klein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Only the name is lowered; the ending must already be in lower case, or it never matches.
// "Bild.PNG" ends in ".png", "Bildpng" does not, since the point is compared too.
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
    // Gives the reference something valid to refer to if a format has no row; it points into the
    // constant table and stays valid.
    return FORMATE.front();
}

std::optional<Bildformat> bildformat_fuer(std::string_view dateiname) {
    for (const Bildformatangabe& f : FORMATE)
        if (endet_auf(dateiname, f.endung)) return f.format;
    return std::nullopt;
}

std::string bild_filter(Sprache sprache) {
    std::string aus;
    for (const Bildformatangabe& f : FORMATE) {
        if (!aus.empty()) aus += ";;";
        aus += std::string(text(f.name, sprache)) + " (*" + f.endung + ")";
    }
    return aus;
}

std::string bildendungen_text(Sprache sprache) {
    std::string aus;
    for (std::size_t i = 0; i < FORMATE.size(); ++i) {
        // The joining word stands only before the last ending. It is added without blanks here, so
        // the catalog text has to bring its own.
        if (i) aus += i + 1 == FORMATE.size() ? std::string(text(Text::oder, sprache)) : ", ";
        aus += FORMATE[i].endung;
    }
    return aus;
}

std::string unbekannte_endung_text(Sprache sprache) {
    return text_mit(Text::endung_unbekannt, sprache, {bildendungen_text(sprache)});
}

std::string export_unbekannte_endung_text(std::string_view ziel, Sprache sprache) {
    return text_mit(Text::export_endung_unbekannt, sprache,
                    {fremdtext(ziel, DATEINAME_HOECHSTENS, Steuerzeichen::als_fragezeichen), bildendungen_text(sprache)});
}

std::string vorgeschlagener_name(std::optional<std::string_view> beispiel_stamm, std::string_view endung) {
    return std::string(beispiel_stamm.value_or("beispiel")) + std::string(endung);
}

namespace {
// The endings a filter names, each "(*.x)" once, in lower case.
std::vector<std::string> endungen_im_filter(std::string_view filter) {
    std::vector<std::string> aus;
    // The ending starts two places after the bracket, at the point: "(*.png)" gives ".png". It
    // stops at a blank or the closing bracket, so of "(*.jpg *.jpeg)" only ".jpg" is taken. A
    // bracket that isn't closed ends the search.
    for (auto auf = filter.find("(*."); auf != std::string_view::npos; auf = filter.find("(*.", auf + 1)) {
        const auto zu = filter.find_first_of(" )", auf + 2);
        if (zu == std::string_view::npos) break;
        std::string endung(filter.substr(auf + 2, zu - auf - 2));
        for (char& ch : endung) ch = klein(ch);
        if (endung.size() > 1) aus.push_back(std::move(endung));
    }
    return aus;
}
}  // namespace

std::string name_fuer_filter(std::string_view name, std::string_view gewaehlt, std::string_view angeboten) {
    const auto eigene = endungen_im_filter(gewaehlt);
    if (eigene.empty()) return std::string(name);
    auto angebotene = endungen_im_filter(angeboten);
    // The chosen kind counts as offered even if the whole filter doesn't list it; otherwise a name
    // already carrying its ending would get it a second time.
    angebotene.insert(angebotene.end(), eigene.begin(), eigene.end());
    for (const std::string& e : angebotene)
        if (endet_auf(name, e)) return std::string(name);
    return std::string(name) + eigene.front();
}
