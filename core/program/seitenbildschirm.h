#pragma once
#include "steuerung.h"

// The page's screen. The page shows its window scaled as one to the largest size that fits the room
// the browser's viewport leaves it (CSS pixels, 96 to the inch by the browser's definition; the ratio
// of device pixels to them is the screen's scaling and the user's zoom). It is too small only where
// that scale makes the window's text smaller than KLEINSTE_SCHRIFT CSS pixels.

// The smallest height of the window's 11-pixel text, in CSS pixels, that is still read without
// zooming in: below it the page asks for a larger view (the device turned, pinch-zoom).
inline constexpr double KLEINSTE_SCHRIFT = 7.0;

struct Seitenmass {
    double massstab = 1;  // CSS pixels per window pixel
    bool lesbar = true;   // the text at this scale at least KLEINSTE_SCHRIFT high
    bool drehen = false;  // upright, not lesbar, and the device turned would show the window larger
};

// The scale for a room of breite x hoehe CSS pixels at `pixelverhaeltnis` device pixels to each: the
// largest at which the whole window fits, made a little smaller so that the window's width is a whole
// number of device pixels (the picture's backing store then matches its place on the screen exactly).
// A room in which the window fits unscaled and no larger gives exactly 1.
Seitenmass seitenmass(double breite, double hoehe, double pixelverhaeltnis);

// The screen the start-up judges: as large as the program asks for where the window, fitted to the
// room, is lesbar in one of the device's two orientations; else the room itself, at 96 dpi.
Bildschirmangaben seitenbildschirm(int breite, int hoehe, double pixelverhaeltnis);
