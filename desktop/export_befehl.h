#pragma once
#include <string>
#include <string_view>

#include "sprache.h"

// `spektron --export bild.(png|svg|pdf) [beispiel.spektron]`: writes the picture of the example (or of
// the default state) without a window. Needs a QGuiApplication (any platform, offscreen will do).
// Returns the exit status: 0 when the file is written; otherwise one line on stderr, and nothing written.
// `sprache`: of the picture's captions and of the error line.
// `trenner_der_umgebung`: the decimal separator the system's locale shows. Both names as the command
// line gave them (bytes; the example's empty for none).
int bild_exportieren(const std::string& ziel, const std::string& beispiel, Sprache sprache = Sprache::de,
                     std::string_view trenner_der_umgebung = ".");
