#include "sprache.h"

#include <string>

Sprache sprache_aus(std::string_view tag) {
    if (tag.size() < 2) return Sprache::de;
    const char a = tag[0] | 0x20, b = tag[1] | 0x20;  // ASCII lower case
    const bool nur_sprache = tag.size() == 2 || tag[2] == '_' || tag[2] == '-' || tag[2] == '.' || tag[2] == '@';
    return a == 'e' && b == 'n' && nur_sprache ? Sprache::en : Sprache::de;
}

Sprache sprache_der_umgebung(const char* language, const char* lc_all, const char* lc_messages, const char* lang) {
    // LANGUAGE counts only when a locale is set at all (as in the C library's own lookup); "C" and
    // "POSIX" are no language.
    auto gesetzt = [](const char* v) { return v && *v; };
    const char* locale = gesetzt(lc_all) ? lc_all : gesetzt(lc_messages) ? lc_messages : gesetzt(lang) ? lang : nullptr;
    if (gesetzt(language) && locale && std::string_view(locale) != "C" && std::string_view(locale) != "POSIX") {
        const std::string_view liste(language);
        return sprache_aus(liste.substr(0, liste.find(':')));
    }
    return locale ? sprache_aus(locale) : Sprache::de;
}

std::string_view sprachkuerzel(Sprache s) { return s == Sprache::en ? "en" : "de"; }
