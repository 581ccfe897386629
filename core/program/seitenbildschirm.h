#pragma once
#include "steuerung.h"

// The page's screen as the browser reports it: its size in CSS pixels and the ratio of the device's
// pixels to them. A CSS pixel is 1/96 inch at ratio 1, so the browser is a toolkit that scales a
// 96 dpi desktop by that ratio, and the desktop's rule (bildschirmangaben) gives the screen as the
// user set it up: at ratio 1 the size itself and 96 dpi, at 1.25 (or a page zoomed to 125 %) 120 dpi.
Bildschirmangaben seitenbildschirm(int breite, int hoehe, double pixelverhaeltnis);
