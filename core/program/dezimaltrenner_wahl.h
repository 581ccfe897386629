#pragma once
#include <string_view>

#include "sprache.h"

// The decimal separator the number texts use, from the one the face's locale (the system's, the
// browser's language) shows, as UTF-8: that character when it is one plain ASCII character, else a
// point. English texts always write a point, whatever the locale shows.
char dezimaltrenner_aus(std::string_view trenner_der_sprache, Sprache sprache = Sprache::de);
