/*
 * Flattens recorded drawing operations into one integer array plus a list of texts, and writes
 * that form as JSON. Text operations hold an index into the list, so both must stay together and
 * in order.
 */
#include "zeichnung_flach.h"

#include "json_text.h"

namespace {
// Packs red into the high byte: r=255, g=128, b=0 gives 0xFF8000. Components must lie in 0..255 or
// they spill into their neighbours.
std::int32_t rgb(Farbe f) { return (f.r << 16) | (f.g << 8) | f.b; }
}  // namespace

FlacheZeichnung flach(const std::vector<RecordingCanvas::Op>& ops) {
    using K = RecordingCanvas::Kind;
    FlacheZeichnung z;
    z.ops.reserve(ops.size() * FlacheZeichnung::FELDER);
    for (const auto& op : ops) {
        std::int32_t a = 0, b = 0, c = 0, d = 0;
        switch (op.kind) {
        case K::pen_color: a = rgb(op.pen_color); break;
        case K::pen_width: a = op.pen_width; break;
        case K::brush_solid: a = rgb(op.brush_color); break;
        case K::font_color: a = rgb(op.font_color); break;
        case K::rectangle:
        case K::line_to: a = op.x1, b = op.y1, c = op.x2, d = op.y2; break;
        case K::move_to: a = op.x1, b = op.y1; break;
        case K::text:
            // The index is taken before the push, so the first text gets 0.
            a = op.x1, b = op.y1, c = static_cast<std::int32_t>(z.texte.size());
            z.texte.push_back(op.text);
            break;
        case K::brush_clear:
        case K::repaint: break;
        }
        // Unused arguments stay 0, so every record has the same width and operation n starts at n
        // * FELDER, the third at 10.
        z.ops.insert(z.ops.end(), {static_cast<std::int32_t>(op.kind), a, b, c, d});
    }
    // The controls are still empty here; flach fills only ops and texte.
    return z;
}

std::string als_json(const FlacheZeichnung& z) {
    std::string aus = "{\"ops\":[";
    for (std::size_t i = 0; i < z.ops.size(); ++i) {
        if (i) aus += ',';
        aus += std::to_string(z.ops[i]);
    }
    aus += "],\"texte\":[";
    for (std::size_t i = 0; i < z.texte.size(); ++i) {
        if (i) aus += ',';
        aus += json_text(z.texte[i]);
    }
    aus += "],\"controls\":[";
    for (std::size_t i = 0; i < z.controls.size(); ++i) {
        if (i) aus += ',';
        aus += "[" + json_text(z.controls[i].first) + "," + json_text(z.controls[i].second) + "]";
    }
    aus += "]}";
    return aus;
}
