/*
 * Reduces a locale's decimal separator to one char, with '.' as fallback.
 */
#include "dezimaltrenner_wahl.h"

char dezimaltrenner_aus(std::string_view t, Sprache sprache) {
    if (sprache == Sprache::en) return '.';
    if (t.size() == 1 && static_cast<unsigned char>(t[0]) < 128) return t[0];
    return '.';
}
