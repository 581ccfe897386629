#pragma once
#include <string_view>

// The language the program speaks. German is the program's own; English has its own catalog. A
// value handed to whoever writes texts, never a setting kept on the side.
enum class Sprache { de, en };
inline constexpr Sprache ALLE_SPRACHEN[] = {Sprache::de, Sprache::en};  // in the order a choice offers them

// How the program writes for its user: the words of its language and the decimal separator of its
// numbers (a point or the one the user's locale shows). A value handed to whoever writes texts; a
// language alone writes its numbers with a point.
struct Schreibweise {
    Sprache sprache = Sprache::de;
    char trenner = '.';
    Schreibweise() = default;
    Schreibweise(Sprache s, char t = '.') : sprache(s), trenner(t) {}
};

// From a language tag or locale name ("en", "en_GB.UTF-8", "en-US", "de_DE", "C"): English for an
// English tag, German for everything else, an empty or unknown tag included.
Sprache sprache_aus(std::string_view tag);

// From the desktop's environment as the user set it up: the first entry of LANGUAGE (a colon list),
// else LC_ALL, LC_MESSAGES, LANG, in the usual order. Each argument may be null (unset).
Sprache sprache_der_umgebung(const char* language, const char* lc_all, const char* lc_messages, const char* lang);

// "de" / "en", for links and the page's lang attribute.
std::string_view sprachkuerzel(Sprache s);
