#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sprache.h"

// A practice series named from outside: `spektron --uebung 2:1234`, the page's `#uebung=2:1234`, the
// worksheet's --stufe, --anzahl, --startwert. The values come from outside, so they are read here,
// once for every face, and a value that is not exactly one of the allowed ones is refused whole.

inline constexpr int UEBUNG_STUFEN = 3;
inline constexpr int UEBUNG_ANZAHL_MAX = 20;
inline constexpr std::uint64_t UEBUNG_STARTWERT_MAX = 4294967295u;  // 32 bits, as a link keeps it short

struct Uebungsstart {
    int stufe = 1;
    std::optional<std::uint64_t> startwert;  // none: the face draws one
    bool operator==(const Uebungsstart&) const = default;
};

// "STUFE" or "STUFE:STARTWERT", decimal digits only (no sign, no blanks, no leading zeros beyond "0").
std::optional<Uebungsstart> uebungsstart_lesen(std::string_view text);

// The text of a series as `uebungsstart_lesen` reads it back: "2:1234".
std::string uebungsstart_text(int stufe, std::uint64_t startwert);

// The worksheet's number options.
enum class Zahlangabe { stufe, anzahl, startwert };
std::optional<std::uint64_t> uebungszahl_lesen(Zahlangabe art, std::string_view text);
// What such an option takes, for its error line ("1, 2 oder 3", "eine Zahl von 1 bis 20").
std::string uebungszahl_bereich(Zahlangabe art, Sprache sprache);
