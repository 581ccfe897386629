#pragma once
#include <string>

#include "steuerung.h"

// The core's answers and its control table as JSON for the page; texts stay UTF-8 byte for byte.
std::string als_json(const Antwort& a, Sprache sprache = Sprache::de);  // `sprache`: of the boxes' titles
#include "sprache.h"
std::string tabelle_json(Sprache sprache);  // {"titel":..., "steuerelemente":[...]}
std::string farbe_json(Farbe f);  // "#rrggbb"
// The texts of the page's own menu, dialog and boxes: the picture's menu entries in their order, the
// "Bild speichern" dialog with the formats the page writes and their file names, the boxes' button;
// the page's end and restart, its start failure, and its language choice.
std::string seitentexte_json(Sprache sprache);
