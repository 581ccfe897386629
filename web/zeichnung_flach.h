#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "recording_canvas.h"

// A recorded picture in the form the page paints from: five integers per operation
// (kind, then up to four arguments) and the texts apart, referred to by their index.
//   kind 0 pen colour (0xRRGGBB)   1 pen width      2 brush solid (0xRRGGBB)   3 brush clear
//        4 font colour (0xRRGGBB)  5 rectangle x1 y1 x2 y2   6 move to x y
//        7 line from x1 y1 to x2 y2   8 text at x y, text index   9 repaint now
// The kinds are those of RecordingCanvas::Kind, in its order.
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
