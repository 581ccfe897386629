#pragma once
#include <array>

// The kinds of drawing operation a picture is made of. Wherever a picture travels as numbers (the
// page paints from them), a kind is its position in this list; the names are how the page knows them.
enum class Zeichenart { pen_color, pen_width, brush_solid, brush_clear, font_color, rectangle, move_to, line_to, text, repaint };

struct ZeichenartName {
    Zeichenart art;
    const char* name;
};

inline constexpr std::array<ZeichenartName, 10> ZEICHENARTEN = {{
    {Zeichenart::pen_color, "pen_color"},
    {Zeichenart::pen_width, "pen_width"},
    {Zeichenart::brush_solid, "brush_solid"},
    {Zeichenart::brush_clear, "brush_clear"},
    {Zeichenart::font_color, "font_color"},
    {Zeichenart::rectangle, "rectangle"},
    {Zeichenart::move_to, "move_to"},
    {Zeichenart::line_to, "line_to"},
    {Zeichenart::text, "text"},
    {Zeichenart::repaint, "repaint"},
}};

constexpr bool zeichenarten_in_ihrer_reihe() {
    for (std::size_t i = 0; i < ZEICHENARTEN.size(); ++i)
        if (static_cast<std::size_t>(ZEICHENARTEN[i].art) != i) return false;
    return static_cast<std::size_t>(Zeichenart::repaint) + 1 == ZEICHENARTEN.size();
}
static_assert(zeichenarten_in_ihrer_reihe(), "every kind once, at the position of its number");
