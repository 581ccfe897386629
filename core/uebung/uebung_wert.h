#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sprache.h"

// The value of `spektron --uebung` and of the page's "#uebung=": "STUFE[:STARTWERT]", a level 1 .. 3
// and a start value 0 .. 999999, both plain decimal digits.
struct Uebungswahl {
    int stufe = 1;
    std::optional<std::uint32_t> startwert;  // none given: the face draws one (startwert_aus)
    bool operator==(const Uebungswahl&) const = default;
};

struct Uebungswahl_gelesen {
    std::optional<Uebungswahl> wahl;
    std::string fehlertext;  // when refused: what is wrong, in the catalog's words
};
Uebungswahl_gelesen uebung_wert_lesen(std::string_view text, Sprache sprache = Sprache::de);
// "2:4711" (the level alone when no start value is set).
std::string uebung_wert(const Uebungswahl& w);
// A start value from anything the face has at hand (the clock, a random device): its remainder.
std::uint32_t startwert_aus(std::uint64_t beliebig);

// The number of tasks of a worksheet (`--anzahl`), 1 .. 20; and a level or start value given alone
// (`--stufe`, `--startwert`). Each: the value, or the catalog's error text.
struct Zahl_gelesen {
    std::optional<int> wert;
    std::string fehlertext;
};
Zahl_gelesen anzahl_lesen(std::string_view text, Sprache sprache = Sprache::de);
Zahl_gelesen stufe_lesen(std::string_view text, Sprache sprache = Sprache::de);
Zahl_gelesen startwert_lesen(std::string_view text, Sprache sprache = Sprache::de);
