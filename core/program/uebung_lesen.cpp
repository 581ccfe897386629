/*
 * Turns text from outside into bounded numbers, and numbers back into text. Each number passes
 * through ziffern, which refuses whatever is not plain digits up to a limit; im_bereich adds the
 * lower limit, and the public readers choose the limits. A failure at any point gives nullopt,
 * never a partial value.
 */
#include "uebung_lesen.h"

#include "texte.h"

namespace {
// Decimal digits up to `hoechstens`; a leading zero only as the number 0 itself, so that each value
// has one spelling (links compared as text stay equal).
std::optional<std::uint64_t> ziffern(std::string_view text, std::uint64_t hoechstens) {
    if (text.empty() || text.size() > 20 || (text.size() > 1 && text.front() == '0')) return std::nullopt;
    std::uint64_t wert = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const auto ziffer = static_cast<std::uint64_t>(c - '0');
        // Checked before the multiplication, so wert never passes hoechstens and cannot overflow.
        // With hoechstens 20, "21" is refused at its second digit: (20 - 1) / 10 = 1 is less than
        // 2; "20" passes, as 20 / 10 = 2. The first test keeps the subtraction from wrapping below
        // 0.
        if (ziffer > hoechstens || wert > (hoechstens - ziffer) / 10) return std::nullopt;
        wert = wert * 10 + ziffer;
    }
    return wert;
}

std::optional<std::uint64_t> im_bereich(std::string_view text, std::uint64_t von, std::uint64_t bis) {
    const auto wert = ziffern(text, bis);
    if (!wert || *wert < von) return std::nullopt;
    return wert;
}
}  // namespace

std::optional<Uebungsstart> uebungsstart_lesen(std::string_view text) {
    const std::size_t doppelpunkt = text.find(':');
    // Without a colon the count is npos, and substr takes the whole text.
    const auto stufe = im_bereich(text.substr(0, doppelpunkt), 1, UEBUNG_STUFEN);
    if (!stufe) return std::nullopt;
    Uebungsstart start{static_cast<int>(*stufe), std::nullopt};
    if (doppelpunkt == std::string_view::npos) return start;
    // For "2:" the rest is empty, which ziffern refuses, so the whole text is refused.
    start.startwert = ziffern(text.substr(doppelpunkt + 1), UEBUNG_STARTWERT_MAX);
    if (!start.startwert) return std::nullopt;
    return start;
}

std::string uebungsstart_text(int stufe, std::uint64_t startwert) {
    return std::to_string(stufe) + ":" + std::to_string(startwert);
}

std::optional<std::uint64_t> uebungszahl_lesen(Zahlangabe art, std::string_view text) {
    switch (art) {
    case Zahlangabe::stufe: return im_bereich(text, 1, UEBUNG_STUFEN);
    case Zahlangabe::anzahl: return im_bereich(text, 1, UEBUNG_ANZAHL_MAX);
    case Zahlangabe::startwert: return ziffern(text, UEBUNG_STARTWERT_MAX);
    }
    return std::nullopt;
}

std::string uebungszahl_bereich(Zahlangabe art, Sprache sprache) {
    switch (art) {
    case Zahlangabe::stufe: return std::string(text(Text::aufruf_bereich_stufe, sprache));
    case Zahlangabe::anzahl: return text_mit(Text::aufruf_bereich_zahl, sprache, {"1", std::to_string(UEBUNG_ANZAHL_MAX)});
    case Zahlangabe::startwert:
        return text_mit(Text::aufruf_bereich_zahl, sprache, {"0", std::to_string(UEBUNG_STARTWERT_MAX)});
    }
    return {};
}
