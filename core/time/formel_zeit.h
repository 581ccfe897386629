#pragma once
#include <string>

#include "einstellungen.h"
#include "sprache.h"

// The u(t) formula line of one pulse, with the numbers filled in, behind `titel`. It only builds the
// line; the redraw places it. Its words ("für", "sonst 0") are the language's; the mathematics is the
// same in every language.
std::string text_zeit(const Impuls& p, const std::string& titel, Sprache sprache = Sprache::de);
