#pragma once
#include <string>
#include <vector>

#include "canvas.h"
#include "zeichenarten.h"

// A canvas that paints nothing and remembers every operation with the drawing state in force,
// so that tests can check coordinates, texts, colours and order exactly.
class RecordingCanvas : public Canvas {
public:
    using Kind = Zeichenart;

    struct Op {
        Kind kind;
        int x1 = 0, y1 = 0;  // rectangle: first corner; line_to: start (the current point); move_to/text: the point
        int x2 = 0, y2 = 0;  // rectangle: second corner; line_to: end point
        std::string text;
        // state in force when the operation ran
        Farbe pen_color;
        int pen_width = 1;
        bool brush_solid = false;
        Farbe brush_color;
        Farbe font_color;
    };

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

    const std::vector<Op>& ops() const { return ops_; }
    // Runs recorded operations again on another canvas (a picture drawn without its arithmetic).
    static void replay(const std::vector<Op>& ops, Canvas& target);
    void clear() { ops_.clear(); }

    // Helpers for tests.
    std::vector<Op> of_kind(Kind k) const;
    std::vector<Op> texts() const { return of_kind(Kind::text); }
    std::vector<Op> lines() const { return of_kind(Kind::line_to); }
    std::vector<Op> rectangles() const { return of_kind(Kind::rectangle); }
    // Index of the first text op whose text equals `text`, or -1.
    int find_text(const std::string& text) const;
    // Index of the first text op that starts with `prefix`, or -1.
    int find_text_prefix(const std::string& prefix) const;
    // Index of the first line_to from (x1,y1) to (x2,y2), or -1.
    int find_line(int x1, int y1, int x2, int y2) const;

private:
    Op make(Kind k) const;
    std::vector<Op> ops_;
    Farbe pen_color_{};
    int pen_width_ = 1;
    bool brush_solid_ = false;
    Farbe brush_color_{};
    Farbe font_color_{};
    int cur_x_ = 0, cur_y_ = 0;
};
