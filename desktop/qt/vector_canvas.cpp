#include "vector_canvas.h"

#include "image_canvas.h"
#include "schrift.h"

namespace {
QColor qcolor(Farbe c) { return QColor(c.r, c.g, c.b); }
const QPointF MITTE(0.5, 0.5);  // from a pixel's corner to its centre
}  // namespace

VectorCanvas::VectorCanvas(QPainter& painter) : p_(painter), font_(ImageCanvas::window_font()) {
    p_.setRenderHint(QPainter::Antialiasing, true);
    p_.setFont(font_);
}

VectorCanvas::~VectorCanvas() { flush_polyline(); }

void VectorCanvas::flush_polyline() {
    if (polyline_.size() >= 2) {
        QPen pen(qcolor(pen_color_), pen_width_ <= 1 ? 1.0 : pen_width_);
        if (pen_width_ <= 1) {
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
        } else {
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        p_.setPen(pen);
        p_.setBrush(Qt::NoBrush);
        // A wide line runs on the pixel grid, as the window paints it; a one-pixel line through the centres.
        p_.drawPolyline(pen_width_ <= 1 ? polyline_ : polyline_.translated(-MITTE));
    }
    polyline_.clear();
}

void VectorCanvas::set_pen_color(Farbe c) {
    if (c == pen_color_) return;
    flush_polyline();
    pen_color_ = c;
}

void VectorCanvas::set_pen_width(int w) {
    if (w == pen_width_) return;
    flush_polyline();
    pen_width_ = w;
}

void VectorCanvas::set_brush_solid(Farbe c) {
    brush_solid_ = true;
    brush_color_ = c;
}

void VectorCanvas::set_brush_clear() { brush_solid_ = false; }

void VectorCanvas::set_font_color(Farbe c) { font_color_ = c; }

// The right and bottom edges lie one pixel inside the second corner: the outline runs through the
// centres of the outermost pixels the window paints.
void VectorCanvas::rectangle(int x1, int y1, int x2, int y2) {
    flush_polyline();
    if (x2 - 1 < x1 || y2 - 1 < y1) return;
    if (brush_solid_) p_.fillRect(QRectF(x1, y1, x2 - x1, y2 - y1), qcolor(brush_color_));
    QPen pen(qcolor(pen_color_), 1.0);
    pen.setJoinStyle(Qt::MiterJoin);
    p_.setPen(pen);
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(QPointF(x1, y1) + MITTE, QPointF(x2 - 1, y2 - 1) + MITTE));
}

void VectorCanvas::move_to(int x, int y) {
    flush_polyline();
    current_ = QPointF(x, y) + MITTE;
}

// Lines drawn one after the other with one pen become one polyline through the pixel centres.
void VectorCanvas::line_to(int x, int y) {
    const QPointF q = QPointF(x, y) + MITTE;
    if (polyline_.isEmpty()) polyline_ << current_;
    polyline_ << q;
    current_ = q;
}

void VectorCanvas::text_out(int x, int y, const std::string& text) {
    flush_polyline();
    p_.setPen(qcolor(font_color_));
    p_.drawText(QPointF(x, y + FENSTERSCHRIFT.oberlaenge), QString::fromStdString(text));
}

void VectorCanvas::repaint_now() { flush_polyline(); }

void VectorCanvas::finish() { flush_polyline(); }
