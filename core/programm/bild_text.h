#pragma once
#include <string>
#include <vector>

#include "canvas.h"
#include "einstellungen.h"
#include "spektrum_diagramm.h"
#include "sprache.h"
#include "zeitdiagramm.h"

// The picture as text, for screen readers: a name, a description of what it shows and a short
// summary to announce after a change. Written by the redraw from what it drew.
struct Bildtext {
    std::string name;
    std::string beschreibung;  // lines separated by '\n'
    std::string kurz;          // one sentence: time function, display mode, wo
};

// A face that announces the short summary itself (the page's polite live region) does so once the
// redraws have paused this long, not for each frame of a drag.
inline constexpr int BILD_ANSAGE_RUHE_MS = 600;

// A canvas that passes everything on to another one and keeps the texts it was given, in order, so
// the picture's text quotes them exactly as drawn.
class Textmitschrift : public Canvas {
public:
    explicit Textmitschrift(Canvas& ziel) : ziel_(ziel) {}
    std::vector<std::string> texte;

    void set_pen_color(Farbe c) override { ziel_.set_pen_color(c); }
    void set_pen_width(int w) override { ziel_.set_pen_width(w); }
    void set_brush_solid(Farbe c) override { ziel_.set_brush_solid(c); }
    void set_brush_clear() override { ziel_.set_brush_clear(); }
    void set_font_color(Farbe c) override { ziel_.set_font_color(c); }
    void rectangle(int x1, int y1, int x2, int y2) override { ziel_.rectangle(x1, y1, x2, y2); }
    void move_to(int x, int y) override { ziel_.move_to(x, y); }
    void line_to(int x, int y) override { ziel_.line_to(x, y); }
    void text_out(int x, int y, const std::string& text) override {
        texte.push_back(text);
        ziel_.text_out(x, y, text);
    }
    void repaint_now() override { ziel_.repaint_now(); }

private:
    Canvas& ziel_;
};

// The text of the picture of settings e: `zeit_unterschrift` and `formeln` as the redraw drew them,
// the ranges and extremes from its data.
Bildtext bild_beschreiben(const Einstellungen& e, const Zeitdiagramm& zeit, const Spektrumdiagramme& spektrum,
                          const std::string& zeit_unterschrift, const std::vector<std::string>& formeln,
                          Sprache sprache);
