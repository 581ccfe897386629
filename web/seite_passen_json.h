#pragma once
#include <string>

#include "sprache.h"

// The page fitted to its viewport, as JSON for the page.
//   seitenmass_json: {"massstab":..,"lesbar":..,"drehen":..} for a room of breite x hoehe CSS pixels
//   seite_passen_json: {"lang_druecken_ms":..,"vollbild":..,"vollbild_ende":..,"drehen":..}
std::string seitenmass_json(double breite, double hoehe, double pixelverhaeltnis);
std::string seite_passen_json(Sprache sprache);
