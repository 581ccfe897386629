#pragma once
#include <string>

#include "einstellungen.h"

// The U(j w) formula line of one pulse, with the numbers filled in, behind `titel`. It only builds the
// line; the redraw places it. Its numbers are written with the decimal separator `trenner`.
std::string text_spektrum(const Impuls& p, const std::string& titel, char trenner = '.');
