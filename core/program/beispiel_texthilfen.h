#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "sprache.h"

// Small text helpers of the example files and their error texts.

// Without blanks and tabs at both ends (and a CR at the end).
std::string_view ohne_raender(std::string_view s);

// Position of the first byte that is not part of valid UTF-8 (overlong forms, surrogates and values
// beyond U+10FFFF included), or npos.
std::size_t utf8_fehler(std::string_view s);

// A piece of text inside an error text, in the language's quotes: at most `hoechstens` characters,
// control characters and directional controls shown as "?".
std::string zitat(std::string_view s, int hoechstens = 40, Sprache sprache = Sprache::de);
inline std::string zitat(std::string_view s, Sprache sprache) { return zitat(s, 40, sprache); }

std::string zeile_text(int nr, Sprache sprache = Sprache::de);  // "Zeile 7: "
