// The core's SVG writer, which both faces' picture files come from, and the window font's widths.
#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "schrift.h"
#include "svg_schreiber.h"

namespace {
const std::string KOPF =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"40\" height=\"30\" viewBox=\"-5 10 40 30\" "
    "font-family=\"Arial, 'Liberation Sans', sans-serif\" font-size=\"11\" style=\"white-space: pre\" "
    "xml:space=\"preserve\">\n<title>SPEKTRON</title>\n";

std::string svg(void (*malen)(Canvas&)) {
    RecordingCanvas c;
    malen(c);
    return svg_bild(c.ops(), Bildbereich{-5, 10, 40, 30});
}

TEST(SvgSchreiber, JedeArtVonOperation) {
    EXPECT_EQ(svg([](Canvas& c) {
                  // a filled rectangle, then an outline; its right and bottom edge inside the second corner
                  c.set_brush_solid(Farbe{1, 2, 3});
                  c.set_pen_color(Farbe{255, 0, 16});
                  c.rectangle(-2, 0, 1024, 768);
                  c.set_brush_clear();
                  c.rectangle(3, 4, 8, 6);
                  c.rectangle(3, 4, 3, 9);  // empty: nothing
                  // one pen, three lines on: one polyline through the pixel centres
                  c.move_to(-1, 20);
                  c.line_to(10, 20);
                  c.line_to(10, 25);
                  c.line(12, 12, 14, 18);
                  // a wide pen on the grid, round; a new colour ends the line before it
                  c.set_pen_width(3);
                  c.move_to(0, 30);
                  c.line_to(5, 31);
                  c.set_pen_color(Farbe{0, 0, 0});
                  c.line_to(6, 32);
                  c.repaint_now();
                  // texts by their top-left corner, the baseline an ascent below, escaped, blanks kept
                  c.set_font_color(Farbe{0, 128, 0});
                  c.text_out(2, 12, "a < b & \"c\"   d > ü");
                  c.text_out(2, 30, "");
              }),
              KOPF +
                  "<rect x=\"-2\" y=\"0\" width=\"1026\" height=\"768\" fill=\"#010203\"/>\n"
                  "<rect x=\"-1.5\" y=\"0.5\" width=\"1025\" height=\"767\" fill=\"none\" stroke=\"#ff0010\" stroke-width=\"1\"/>\n"
                  "<rect x=\"3.5\" y=\"4.5\" width=\"4\" height=\"1\" fill=\"none\" stroke=\"#ff0010\" stroke-width=\"1\"/>\n"
                  "<polyline points=\"-0.5,20.5 10.5,20.5 10.5,25.5\" fill=\"none\" stroke=\"#ff0010\" stroke-width=\"1\"/>\n"
                  "<polyline points=\"12.5,12.5 14.5,18.5\" fill=\"none\" stroke=\"#ff0010\" stroke-width=\"1\"/>\n"
                  "<polyline points=\"0,30 5,31\" fill=\"none\" stroke=\"#ff0010\" stroke-width=\"3\" "
                  "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
                  "<polyline points=\"5,31 6,32\" fill=\"none\" stroke=\"#000000\" stroke-width=\"3\" "
                  "stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n"
                  "<text x=\"2\" y=\"22\" fill=\"#008000\" xml:space=\"preserve\">a &lt; b &amp; &quot;c&quot;   d &gt; ü</text>\n"
                  "</svg>\n");
}

TEST(SvgSchreiber, LeeresBild) { EXPECT_EQ(svg([](Canvas&) {}), KOPF + "</svg>\n"); }

// Widths in whole pixels, rounded up from the advances (2048 units to the em, 11 pixels).
TEST(Fensterschrift, Textbreite) {
    struct Fall {
        const char* text;
        int breite;
    } const faelle[] = {
        {"", 0},
        {"0", 7},                  // 1139 units: 6.12 pixels
        {"00", 13},                // 12.24
        {"-> w/wo", 39},           // 7113 units: 38.2
        {"45 \u00B0", 20},         // 1139 + 1139 + 569 + 819 = 3666 units: 19.7
        {"\u00FC", 7},             // a two-byte character counts once
        {"\xff", 12},              // a byte that is no character: as wide as the widest character (2079)
        {"\xe2\x82", 12},          // a cut-off sequence: the same
    };
    for (const Fall& f : faelle) EXPECT_EQ(textbreite(f.text), f.breite) << f.text;
}
}  // namespace
