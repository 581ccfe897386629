#pragma once
#include <string>
#include <vector>

#include "bildbereich.h"
#include "recording_canvas.h"

// A recorded picture as an SVG vector picture showing `bereich`, in window pixels (96 per inch), for
// both faces' picture files. The operations keep their coordinates (the view box selects the part):
//  - one-pixel lines and rectangle outlines run through the centres of the pixels the window paints;
//    lines drawn one after the other with one pen become one polyline;
//  - wide lines (the curves) on the pixel grid with round caps and joins;
//  - a solid rectangle is filled over the pixels it covers;
//  - texts in the window's font, placed by their top-left corner (the baseline an ascent below).
std::string svg_bild(const std::vector<RecordingCanvas::Op>& ops, const Bildbereich& bereich);
