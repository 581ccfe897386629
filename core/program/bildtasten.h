#pragma once
#include <string>

// The keys of the picture while it has the focus. A face names the key as the page's keyboard events
// do ("ArrowLeft", "Escape", "Enter", "Home", "End", "F10", "ContextMenu", a letter as typed); the
// desktop maps its key codes to these names. What a key means is decided here, for both faces.
struct Bildtaste {
    std::string name;
    bool umschalt = false, strg = false, alt = false, meta = false;
};

enum class Bildbefehl {
    keiner,     // not the picture's key: it goes on as the face handles it (Tab, Ctrl+C, ...)
    menue,      // the picture's menu, at the picture (the menu key, Shift+F10)
    griff,      // the next grip: pulse 1 body, top, edge, then pulse 2 (G)
    griff_zurueck,  // the grip before (Shift+G)
    marke,      // the readout's marker on or off (M)
    links, rechts, hoch, runter,  // the arrows: move the grip or the marker
    anfang, ende,   // Home, End: the marker to the first or last column
    fertig,     // Enter: the moved grip lets go, the picture is scaled by the normal rule
    zurueck,    // Esc: the grip back to the values before, or the marker off
};

struct Bildwirkung {
    Bildbefehl befehl = Bildbefehl::keiner;
    int schritte = 1;  // the arrows: 1, with Shift 10
    bool operator==(const Bildwirkung&) const = default;
};

Bildwirkung bildwirkung_aus(const Bildtaste& taste);
