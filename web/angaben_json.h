#pragma once
#include <string>

// What the page paints and lays out by, from the core, as JSON: the kinds of drawing operation by name
// with their numbers and the integers per operation (zeichnung_flach.h), the window font's facts, the
// picture's part of the client area, how long announcements wait for the pointer or the redraws to
// rest, and the window's sizes (fenstermasse.h: the outer size, the title bar the page draws inside it
// and the client area under that):
//   {"felder":5,"arten":{"pen_color":0,...},"schrift":{"pixel":11,"oberlaenge":10,"hoehe":12},
//    "bildbereich":{"x":..,"y":..,"breite":..,"hoehe":..},"zeiger_ruhe_ms":500,"bild_ansage_ruhe_ms":600,
//    "fenster":{"breite":..,"hoehe":..},"titelleiste":..,"client":{"breite":..,"hoehe":..}}
std::string angaben_json();
