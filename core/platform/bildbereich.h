#pragma once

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
// saved, copied or exported is exactly this part.
inline constexpr Bildbereich BILDBEREICH{245, 0, 769, 667};
