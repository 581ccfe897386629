#pragma once
#include "steuerung.h"

// The page's screen as the browser reports it: its size in CSS pixels and the ratio of the device's
// pixels to them. The page is laid out in CSS pixels, 96 to the inch by the browser's definition, and
// a browser scales the whole page by the ratio (the screen's scaling, the user's zoom), so the ratio
// does not make the page differ from its design: the start-up judges the CSS size at 96 dpi.
Bildschirmangaben seitenbildschirm(int breite, int hoehe, double pixelverhaeltnis);
