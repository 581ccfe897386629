#pragma once
#include <string_view>

// The window's font, in which every text of the picture is drawn: "Arial" at 11 pixels (Liberation
// Sans where Arial is missing; both have the same metrics). Both faces and every picture file place
// texts by these facts.
struct Fensterschrift {
    const char* familie;      // what the window asks its toolkit for
    const char* svg_familie;  // a vector picture's font-family: the same font, and its stand-ins
    int pixel;                // the font's size in pixels
    int oberlaenge;           // ascent: from a text's top (its position) to its baseline, whole pixels
    int hoehe;                // ascent and descent: the height of a text line, whole pixels
};

inline constexpr Fensterschrift FENSTERSCHRIFT{"Arial", "Arial, 'Liberation Sans', sans-serif", 11, 10, 12};

// The width of a UTF-8 text in the window's font in pixels, rounded up: the advances of its
// characters, kerning left out (it only ever narrows a text in this font). A character outside the
// table counts as wide as the widest one, so the width is never too small.
int textbreite(std::string_view text);
