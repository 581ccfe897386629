#pragma once
#include <string>

#include "einstellungen.h"
#include "sprache.h"

// The u(t) formula line of one pulse, with the numbers filled in, behind `titel`. It only builds the
// line; the redraw places it. Its words and its numbers' separator are those of `sw`; ("für", "sonst 0") are the language's; the mathematics is the
// same in every language.
std::string text_zeit(const Impuls& p, const std::string& titel, const Schreibweise& sw = {});
