#pragma once
#include <string>
#include <string_view>

// Text from outside (a typed entry, a file's or a link's name, a value read from a file) as a box
// shows it: every box fits on the screen and keeps the order of its own words, whatever the piece
// holds. The real value is never touched; only what the box shows of it.

// Columns a text takes: one for most characters, two for the wide ones of East Asian scripts, none
// for combining marks and invisible format characters.
int spalten(std::string_view utf8);

enum class Steuerzeichen { lassen, als_fragezeichen };

// The piece as shown: bytes that are not UTF-8 as U+FFFD; the directional controls (U+202A-202E,
// U+2066-2069, U+200E, U+200F, U+061C) as "?" so that none can reorder the box's text; control
// characters as "?" if asked; beyond `hoechstens` columns the middle is left out ("…"); a piece with
// right-to-left letters is isolated (U+2068 ... U+2069) so that it stays one run inside the sentence.
std::string fremdtext(std::string_view s, int hoechstens, Steuerzeichen steuer = Steuerzeichen::lassen);

// The widths beyond which a box shortens a piece: a typed entry, a file's name or path. With the
// longest sentences around them (the range box of an entry, "Die Datei „…“ lässt sich nicht
// speichern.") the box stays within the 1024 pixels of the smallest screen the program is made for, in
// the toolkit's default font; every entry of a number that can be taken fits unshortened.
inline constexpr int EINGABE_HOECHSTENS = 40;
inline constexpr int DATEINAME_HOECHSTENS = 80;
