// The values "STUFE[:STARTWERT]", "--stufe", "--startwert" and "--anzahl": plain decimal digits in
// their ranges, one rule for the command line and the page's link.
#include "uebung_wert.h"

#include "aufgabe.h"
#include "texte.h"

namespace {
// Digits only (no sign, no blank), at most `stellen` of them; the value.
std::optional<std::uint32_t> ziffern(std::string_view s, std::size_t stellen) {
    // The length limit comes first because it keeps the 32-bit sum from overflowing: im_bereich
    // allows 7 characters, so at most 9999999. Leading zeros count toward it. Empty text is
    // refused here rather than read as 0.
    if (s.empty() || s.size() > stellen) return std::nullopt;
    std::uint32_t wert = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        wert = wert * 10 + static_cast<std::uint32_t>(c - '0');
    }
    return wert;
}

std::string fehler(Text t, std::string_view wert, Sprache sprache) {
    return text_mit(t, sprache, {in_anfuehrung(wert, sprache)});
}

// Bad digits and a number outside min .. max, both ends allowed, give the same error text, which
// quotes s as typed.
Zahl_gelesen im_bereich(std::string_view s, std::uint32_t min, std::uint32_t max, Text t, Sprache sprache) {
    const std::optional<std::uint32_t> z = ziffern(s, 7);
    if (!z || *z < min || *z > max) return {std::nullopt, fehler(t, s, sprache)};
    return {static_cast<int>(*z), {}};
}
}  // namespace

Uebungswahl_gelesen uebung_wert_lesen(std::string_view text, Sprache sprache) {
    const std::size_t doppelpunkt = text.find(':');
    const std::string_view stufe = text.substr(0, doppelpunkt);
    // A second colon refuses the whole value, so "2:47:11" is quoted in full.
    if (doppelpunkt != std::string_view::npos && text.find(':', doppelpunkt + 1) != std::string_view::npos)
        return {std::nullopt, fehler(Text::uebung_wert_fehler, text, sprache)};
    // Caught here so that ":5" is quoted whole; stufe_lesen would have only an empty text to
    // quote.
    if (stufe.empty()) return {std::nullopt, fehler(Text::uebung_wert_fehler, text, sprache)};
    const Zahl_gelesen s = stufe_lesen(stufe, sprache);
    if (!s.wert) return {std::nullopt, s.fehlertext};
    Uebungswahl w{*s.wert, std::nullopt};
    if (doppelpunkt != std::string_view::npos) {
        // A colon demands a start value: "2:" hands on an empty text, which ziffern refuses, while
        // "2" alone leaves the start value unset.
        const Zahl_gelesen st = startwert_lesen(text.substr(doppelpunkt + 1), sprache);
        if (!st.wert) return {std::nullopt, st.fehlertext};
        w.startwert = static_cast<std::uint32_t>(*st.wert);
    }
    return {w, {}};
}

std::string uebung_wert(const Uebungswahl& w) {
    std::string aus = std::to_string(w.stufe);
    // Tests for presence, not for zero: a start value of 0 is written as "2:0" and reads back the
    // same.
    if (w.startwert) aus += ':' + std::to_string(*w.startwert);
    return aus;
}

// The divisor is one more than the maximum, so the maximum itself can come out: with 999999,
// 1234567 becomes 234567 and 1000000 becomes 0.
std::uint32_t startwert_aus(std::uint64_t beliebig) {
    return static_cast<std::uint32_t>(beliebig % (static_cast<std::uint64_t>(STARTWERT_MAX) + 1));
}

Zahl_gelesen anzahl_lesen(std::string_view text, Sprache sprache) {
    return im_bereich(text, ANZAHL_MIN, ANZAHL_MAX, Text::uebung_anzahl_fehler, sprache);
}

Zahl_gelesen stufe_lesen(std::string_view text, Sprache sprache) {
    return im_bereich(text, STUFE_MIN, STUFE_MAX, Text::uebung_stufe_fehler, sprache);
}

Zahl_gelesen startwert_lesen(std::string_view text, Sprache sprache) {
    return im_bereich(text, 0, STARTWERT_MAX, Text::uebung_startwert_fehler, sprache);
}
