#pragma once
#include "anordnung.h"

// The window's sizes, derived once from the layout (anordnung.h) and the control table: both faces take
// them from here and write none of them.
struct Fenstermasse {
    Groesse fenster;         // the outer size, frame included where the window system adds one
    Groesse steuerelemente;  // the right and bottom edges of the window's controls: the least client area
    int titelleiste;         // the title bar a face draws itself inside the outer size (the page)
    Groesse client;          // the client area under that title bar
};
const Fenstermasse& fenstermasse();

// The client area inside a frame of the window system: the outer size less the frame, but never smaller
// than the controls need.
Groesse client_groesse(Groesse rahmen_zuschlag);
