#pragma once
#include <string>

#include "farbe.h"

// The drawing surface of the main window's client area.
// Coordinates are pixels, origin top left, y downwards.
//  - rectangle: outline while the brush is clear, filled (in the brush colour, edged in the pen colour)
//    while it is solid; its right and bottom edges lie one pixel inside the second corner.
//  - line_to: draws from the current point to (x, y); the end point itself is not painted and
//    becomes the current point.
//  - text_out: (x, y) is the top-left corner of the text, drawn in the window's font
//    ("Arial", 11 px) and the font colour, on a transparent background. Text is UTF-8.
//  - repaint_now: the window shows what has been drawn so far at once.
class Canvas {
public:
    virtual ~Canvas() = default;
    virtual void set_pen_color(Farbe c) = 0;
    virtual void set_pen_width(int w) = 0;
    virtual void set_brush_solid(Farbe c) = 0;
    virtual void set_brush_clear() = 0;
    virtual void set_font_color(Farbe c) = 0;
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void move_to(int x, int y) = 0;
    virtual void line_to(int x, int y) = 0;
    virtual void text_out(int x, int y, const std::string& text) = 0;
    virtual void repaint_now() = 0;

    // A line from (x1, y1) towards (x2, y2), the second point excluded.
    void line(int x1, int y1, int x2, int y2) {
        move_to(x1, y1);
        line_to(x2, y2);
    }
};

// A canvas that keeps nothing: a redraw on it computes its data (and costs only the arithmetic and the
// building of its texts).
class LeereCanvas : public Canvas {
public:
    void set_pen_color(Farbe) override {}
    void set_pen_width(int) override {}
    void set_brush_solid(Farbe) override {}
    void set_brush_clear() override {}
    void set_font_color(Farbe) override {}
    void rectangle(int, int, int, int) override {}
    void move_to(int, int) override {}
    void line_to(int, int) override {}
    void text_out(int, int, const std::string&) override {}
    void repaint_now() override {}
};
