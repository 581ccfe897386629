#pragma once
#include "steuerelemente.h"
#include "zeiger.h"

// Where a face puts a text whose size only its font knows: the face measures the text, the core
// says where it goes.

// A label keeps its place and height and is at least as wide as the layout made it; where its
// caption (textbreite pixels wide in the face's font) runs wider, it grows to the right.
int label_breite(const Steuerelement& label, int textbreite);

// The top-left corner of the readout's label, breite x hoehe pixels, in a client area hoehe_client
// pixels high: beside the pointer as the readout says (to its left near the window's right side),
// and moved up where it would run below the client area's bottom.
struct Ecke {
    int x, y;
    bool operator==(const Ecke&) const = default;
};
Ecke zeiger_label_ecke(const Zeigeranzeige& z, int breite, int hoehe, int hoehe_client);
