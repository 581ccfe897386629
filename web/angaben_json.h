#pragma once
#include <string>

// What the page paints by, from the core, as JSON: the kinds of drawing operation by name with their
// numbers and the integers per operation (zeichnung_flach.h), the window font's facts and the
// picture's part of the client area, and how long announcements wait for the pointer or the redraws
// to rest:
//   {"felder":5,"arten":{"pen_color":0,...},"schrift":{"pixel":11,"oberlaenge":10,"hoehe":12},
//    "bildbereich":{"x":..,"y":..,"breite":..,"hoehe":..},"zeiger_ruhe_ms":500,"bild_ansage_ruhe_ms":600}
std::string angaben_json();
