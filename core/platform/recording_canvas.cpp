/*
 * Turns each drawing call into an entry of one list, in call order, and paints nothing. Setters
 * change the stored drawing state, and every entry carries a copy of that state, so a single entry
 * can be checked without walking back through earlier ones. The searches scan the list from the
 * front, and replay feeds such a list to another canvas as ordinary calls.
 */
#include "recording_canvas.h"

#include <utility>

// Coordinates and text keep their defaults here; the caller fills in those its kind uses.
RecordingCanvas::Op RecordingCanvas::make(Kind k) const {
    Op op;
    op.kind = k;
    op.pen_color = pen_color_;
    op.pen_width = pen_width_;
    op.brush_solid = brush_solid_;
    op.brush_color = brush_color_;
    op.font_color = font_color_;
    return op;
}

void RecordingCanvas::set_pen_color(Farbe c) {
    // Stored before make runs, so the entry already carries the new colour; the other setters keep
    // this order.
    pen_color_ = c;
    ops_.push_back(make(Kind::pen_color));
}

void RecordingCanvas::set_pen_width(int w) {
    pen_width_ = w;
    ops_.push_back(make(Kind::pen_width));
}

void RecordingCanvas::set_brush_solid(Farbe c) {
    brush_solid_ = true;
    brush_color_ = c;
    ops_.push_back(make(Kind::brush_solid));
}

void RecordingCanvas::set_brush_clear() {
    // The last brush colour stays in later entries, so it counts only where brush_solid is true.
    brush_solid_ = false;
    ops_.push_back(make(Kind::brush_clear));
}

void RecordingCanvas::set_font_color(Farbe c) {
    font_color_ = c;
    ops_.push_back(make(Kind::font_color));
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2) {
    Op op = make(Kind::rectangle);
    op.x1 = x1, op.y1 = y1, op.x2 = x2, op.y2 = y2;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::move_to(int x, int y) {
    cur_x_ = x, cur_y_ = y;
    Op op = make(Kind::move_to);
    op.x1 = x, op.y1 = y;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::line_to(int x, int y) {
    Op op = make(Kind::line_to);
    // The start is taken before the current point moves on: move_to(10, 20), line_to(30, 20),
    // line_to(30, 50) records the second line from (30, 20).
    op.x1 = cur_x_, op.y1 = cur_y_, op.x2 = x, op.y2 = y;
    ops_.push_back(std::move(op));
    cur_x_ = x, cur_y_ = y;
}

void RecordingCanvas::text_out(int x, int y, const std::string& text) {
    Op op = make(Kind::text);
    op.x1 = x, op.y1 = y, op.text = text;
    ops_.push_back(std::move(op));
}

void RecordingCanvas::repaint_now() { ops_.push_back(make(Kind::repaint)); }

std::vector<RecordingCanvas::Op> RecordingCanvas::of_kind(Kind k) const {
    std::vector<Op> out;
    for (const Op& op : ops_)
        if (op.kind == k) out.push_back(op);
    return out;
}

int RecordingCanvas::find_text(const std::string& text) const {
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i].kind == Kind::text && ops_[i].text == text) return static_cast<int>(i);
    return -1;
}

int RecordingCanvas::find_text_prefix(const std::string& prefix) const {
    for (std::size_t i = 0; i < ops_.size(); ++i)
        if (ops_[i].kind == Kind::text && ops_[i].text.starts_with(prefix)) return static_cast<int>(i);
    return -1;
}

// Direction counts: a line drawn from (0, 0) to (5, 0) is not found as (5, 0) to (0, 0).
int RecordingCanvas::find_line(int x1, int y1, int x2, int y2) const {
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
        if (op.kind == Kind::line_to && op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2)
            return static_cast<int>(i);
    }
    return -1;
}

// The list must not be the target's own, which would grow during the loop. State is set only by
// setter entries, not from the copies in the others.
void RecordingCanvas::replay(const std::vector<Op>& ops, Canvas& c) {
    for (const Op& op : ops) {
        switch (op.kind) {
        case Kind::pen_color: c.set_pen_color(op.pen_color); break;
        case Kind::pen_width: c.set_pen_width(op.pen_width); break;
        case Kind::brush_solid: c.set_brush_solid(op.brush_color); break;
        case Kind::brush_clear: c.set_brush_clear(); break;
        case Kind::font_color: c.set_font_color(op.font_color); break;
        case Kind::rectangle: c.rectangle(op.x1, op.y1, op.x2, op.y2); break;
        case Kind::move_to: c.move_to(op.x1, op.y1); break;
        // Only the end is passed on; the start comes from the preceding move_to or line_to, so a
        // list filtered to lines loses its starting points.
        case Kind::line_to: c.line_to(op.x2, op.y2); break;
        case Kind::text: c.text_out(op.x1, op.y1, op.text); break;
        case Kind::repaint: c.repaint_now(); break;
        }
    }
}
