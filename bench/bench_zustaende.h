#pragma once
#include <string>

#include "canvas.h"
#include "oberflaeche.h"
#include "zustand.h"

// The two states every redraw benchmark measures: the start-up state and the heaviest state the
// controls can reach (both bells cover the whole time range, u ges, the widest frequency range,
// magnitude and angle).
enum Zustandsfall { start_up = 0, worst = 1 };

inline void zustand_setzen(int fall) {
    zustand = Zustand{};
    if (fall == worst) {
        zustand.impulsform1 = zustand.impulsform2 = FORM_COS2;
        zustand.T1 = zustand.T2 = 10;
        zustand.dT1 = -1;
        zustand.dT2 = 1;
        zustand.zeitfunktion = 2;
        zustand.wmin_faktor = -5;
        zustand.wmax_faktor = 10;
        zustand.darstellung = 0;
    }
}

// The redraw's control texts, dropped.
class NoControls : public ControlTexts {
public:
    void set_control_text(const std::string&, const std::string&) override {}
};

// Draws nothing: a redraw on it costs only the arithmetic and the texts' building.
class NullCanvas : public Canvas {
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
