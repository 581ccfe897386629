#pragma once
#include <string_view>

// Where the window's parts stand, in client pixels: each place written once here. The diagrams' geometry
// (zeitgeometrie.h, spektrum_geometrie.h), the picture's rectangle (bildbereich.h) and the window's sizes
// (fenstermasse.h) are derived from it; both faces take them from the core.

struct Groesse {
    int breite, hoehe;
    bool operator==(const Groesse&) const = default;
};

// A diagram's frame: the edges are drawn on columns links and rechts(), rows oben and unten(), so the
// frame covers breite + 1 columns and hoehe + 1 rows; the mappings run over breite and hoehe pixels.
struct Rahmen {
    int links, oben, breite, hoehe;
    constexpr int rechts() const { return links + breite; }
    constexpr int unten() const { return oben + hoehe; }
    // (x, y) on the frame or inside it, or at most `zugabe` pixels beyond it.
    constexpr bool enthaelt(int x, int y, int zugabe = 0) const {
        return x >= links - zugabe && x <= rechts() + zugabe && y >= oben - zugabe && y <= unten() + zugabe;
    }
};

namespace anordnung {
// The window's outer size (frame included, where the window system adds one).
inline constexpr Groesse FENSTER{1024, 740};
// The title bar a face draws itself inside that size (the page; a window system adds its own frame).
inline constexpr int TITELLEISTE = 24;
// The smallest screen the window is made for: the start-up warns below it. The redraw clears this
// much, more than any client area.
inline constexpr Groesse KLEINSTER_BILDSCHIRM{1024, 768};

// The time diagram: t_min at column 400, t_max at 900; u_max on row 70, u_min on row 190.
inline constexpr Rahmen ZEITRAHMEN{400, 70, 500, 120};

// The two spectrum diagrams side by side, 300 pixels of w axis and 310 of value axis each, the right
// one 90 pixels beyond the left one's right edge.
inline constexpr int SPEKTRUM_BREITE = 300, SPEKTRUM_HOEHE = 310, SPEKTRUM_ABSTAND = 90;
inline constexpr Rahmen SPEKTRUM_LINKS{310, 335, SPEKTRUM_BREITE, SPEKTRUM_HOEHE};
inline constexpr Rahmen SPEKTRUM_RECHTS{SPEKTRUM_LINKS.rechts() + SPEKTRUM_ABSTAND, SPEKTRUM_LINKS.oben,
                                        SPEKTRUM_BREITE, SPEKTRUM_HOEHE};
// Their labels: the range ends of a linear value axis left of the frame, the numbers of the w axis
// below the bottom edge, the axis name left of the last tick (on the right edge).
inline constexpr int WERTTEXT_LINKS = 65;
inline constexpr int WERTTEXT_UEBER = 7;  // a value's label above its row, its middle about on it
inline constexpr int W_TEXT_UNTER_RAHMEN = 10;
inline constexpr int W_ACHSENNAME_LINKS = 25;
inline constexpr std::string_view W_ACHSENNAME = "-> w/wo";
}  // namespace anordnung
