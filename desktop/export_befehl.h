#pragma once
#include <QString>

// `spektron --export bild.(png|svg|pdf) [beispiel.spektron]`: writes the picture of the example (or of
// the default state) without a window. Needs a QGuiApplication (any platform, offscreen will do).
// Returns the exit status: 0 when the file is written; otherwise one line on stderr, and nothing written.
int bild_exportieren(const QString& ziel, const QString& beispiel);
