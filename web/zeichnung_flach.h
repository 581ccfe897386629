#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "recording_canvas.h"

// A recorded picture in the form the page paints from: five integers per operation (its kind's
// number in zeichenarten.h, then up to four arguments) and the texts apart, referred to by their index.
//   pen_color, brush_solid, font_color: 0xRRGGBB     pen_width: the width
//   rectangle: x1 y1 x2 y2     move_to: x y     line_to: from x1 y1 to x2 y2
//   text: x y and the text's index     brush_clear, repaint: none
struct FlacheZeichnung {
    static constexpr int FELDER = 5;
    std::vector<std::int32_t> ops;
    std::vector<std::string> texte;
    std::vector<std::pair<std::string, std::string>> controls;  // texts the redraw wrote into controls
};

FlacheZeichnung flach(const std::vector<RecordingCanvas::Op>& ops);

// {"ops":[...],"texte":[...],"controls":[[name,text],...]}: the form the native tools print and the
// browser tests compare.
std::string als_json(const FlacheZeichnung& z);
