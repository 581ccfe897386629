#pragma once
#include <QFont>
#include <QPainter>
#include <QPolygonF>
#include <string>

#include "canvas.h"

// A canvas for vector pictures (PDF): paints on a painter already begun on such a device, one unit
// per pixel of the window. Lines stay lines and texts stay texts, in the window's font at the places the
// window shows them; a one-pixel line runs through the middle of the pixels the window paints for it, a
// wide one on the pixel grid (as svg_schreiber.h writes them).
class VectorCanvas : public Canvas {
public:
    explicit VectorCanvas(QPainter& painter);
    ~VectorCanvas() override;

    void set_pen_color(Farbe c) override;
    void set_pen_width(int w) override;
    void set_brush_solid(Farbe c) override;
    void set_brush_clear() override;
    void set_font_color(Farbe c) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void move_to(int x, int y) override;
    void line_to(int x, int y) override;
    void text_out(int x, int y, const std::string& text) override;
    void repaint_now() override;

    // Paints what is still collected; the picture is complete afterwards.
    void finish();

private:
    void flush_polyline();

    QPainter& p_;
    QFont font_;
    Farbe pen_color_{};
    int pen_width_ = 1;
    bool brush_solid_ = false;
    Farbe brush_color_{};
    Farbe font_color_{};
    QPointF current_{0, 0};
    QPolygonF polyline_;
};
