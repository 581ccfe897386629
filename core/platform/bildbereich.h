#pragma once
#include "anordnung.h"
#include "schrift.h"

// A rectangle of the client area in window pixels: x, y its top-left pixel, then its size.
struct Bildbereich {
    int x, y, breite, hoehe;
    constexpr int rechts() const { return x + breite; }  // the first column right of it
    constexpr int unten() const { return y + hoehe; }    // the first row below it
    constexpr bool enthaelt(int l, int o, int r, int u) const {  // pixels l..r-1 x o..u-1
        return l >= x && o >= y && r <= rechts() && u <= unten();
    }
};

// The picture: the part of the client area the redraw paints on. Every drawing operation but the
// clearing of the whole client area stays inside it, for every state the controls can reach (texts
// in the window's font); to the left stand the pulse panels, below it the buttons and lists. A picture
// saved, copied or exported is exactly this part. Its edges are what the redraw draws farthest out:
// the formula lines from the client's top row on, the range ends of the left spectrum's linear value
// axis, the right spectrum's w axis name, and the numbers below the spectra.
inline constexpr Bildbereich BILDBEREICH = [] {
    using namespace anordnung;
    const int links = SPEKTRUM_LINKS.links - WERTTEXT_LINKS;
    const int oben = 0;
    const int rechts = SPEKTRUM_RECHTS.rechts() - W_ACHSENNAME_LINKS + textbreite(W_ACHSENNAME);
    const int unten = SPEKTRUM_LINKS.unten() + W_TEXT_UNTER_RAHMEN + FENSTERSCHRIFT.hoehe;
    return Bildbereich{links, oben, rechts - links, unten - oben};
}();
