#pragma once
#include "steuerung.h"

// A key pressed in an edit, as the face's toolkit reports it.
struct Tastendruck {
    bool enter = false;  // Return, or Enter of the keypad
    bool umschalt = false, strg = false, alt = false, meta = false;
    bool sonstige = false;  // any other modifier held (AltGr, a group switch)
};

// Enter counts only alone or with Shift; with Ctrl, Alt or any other modifier it is an ordinary key.
Taste taste_aus(const Tastendruck& druck);
