/*
 * Turns a recorded list of drawing operations into the text of an SVG document. svg_bild feeds the
 * operations in order to one Schreiber, which tracks the current pen, brush and font colour and
 * appends finished elements to one string, so later ones paint over earlier ones. Line segments
 * gather in a pending run that is written as one polyline when another operation ends it.
 */
#include "svg_schreiber.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "schrift.h"

namespace {
using K = RecordingCanvas::Kind;

std::string farbe(Farbe f) {
    char s[8];
    std::snprintf(s, sizeof s, "#%02x%02x%02x", f.r, f.g, f.b);
    return s;
}

// A coordinate: whole or on a pixel's centre.
std::string zahl(int ganz, bool mitte) {
    if (!mitte) return std::to_string(ganz);
    // Twice the coordinate, so the sign can be split off before halving: ganz = -1 gives -1 and
    // then "-0.5", where -1 / 2 alone would lose the minus.
    const int doppelt = 2 * ganz + 1;
    std::string aus = doppelt < 0 ? "-" : "";
    aus += std::to_string(std::abs(doppelt) / 2);
    aus += ".5";
    return aus;
}

// Works byte by byte; the bytes of multi-byte UTF-8 characters are all above 0x7F, so they pass
// through unchanged.
std::string xml(const std::string& t) {
    std::string aus;
    for (char c : t) {
        switch (c) {
            case '&': aus += "&amp;"; break;
            case '<': aus += "&lt;"; break;
            case '>': aus += "&gt;"; break;
            case '"': aus += "&quot;"; break;
            default: aus += c;
        }
    }
    return aus;
}

class Schreiber {
public:
    std::string teile;

    void op(const RecordingCanvas::Op& o) {
        switch (o.kind) {
            case K::pen_color:
                // The pending run must be written while stift_ still holds its colour; setting the
                // same colour again does not split the run.
                if (!(o.pen_color == stift_)) abschliessen();
                stift_ = o.pen_color;
                break;
            case K::pen_width:
                if (o.pen_width != breite_) abschliessen();
                breite_ = o.pen_width;
                break;
            case K::brush_solid: pinsel_voll_ = true, pinsel_ = o.brush_color; break;
            case K::brush_clear: pinsel_voll_ = false; break;
            case K::font_color: schrift_ = o.font_color; break;
            case K::rectangle: abschliessen(), rechteck(o.x1, o.y1, o.x2, o.y2); break;
            case K::move_to: abschliessen(); break;
            case K::line_to:
                // Only a run's first segment adds its start: (0,0)-(5,0) and then (5,0)-(5,3) give
                // three points. A later segment's start is taken to be the previous end.
                if (zug_.empty()) zug_.push_back({o.x1, o.y1});
                zug_.push_back({o.x2, o.y2});
                break;
            case K::text:
                abschliessen();
                // Browsers keep the blanks of a text only when the text element itself says so.
                if (!o.text.empty())
                    teile += "<text x=\"" + std::to_string(o.x1) + "\" y=\"" +
                             std::to_string(o.y1 + FENSTERSCHRIFT.oberlaenge) + "\" fill=\"" + farbe(schrift_) +
                             "\" xml:space=\"preserve\">" + xml(o.text) + "</text>\n";
                break;
            case K::repaint: abschliessen(); break;
        }
    }

    void abschliessen() {
        if (zug_.size() >= 2) {
            const bool duenn = breite_ <= 1;
            teile += "<polyline points=\"";
            for (std::size_t i = 0; i < zug_.size(); ++i) {
                if (i) teile += ' ';
                teile += zahl(zug_[i].x, duenn) + "," + zahl(zug_[i].y, duenn);
            }
            teile += "\" fill=\"none\" stroke=\"" + farbe(stift_) + "\" stroke-width=\"" + std::to_string(breite_) + "\"";
            if (!duenn) teile += " stroke-linecap=\"round\" stroke-linejoin=\"round\"";
            teile += "/>\n";
        }
        // Emptying the run makes a repeated call write nothing.
        zug_.clear();
    }

private:
    // Corners (x1, y1) and (x2 - 1, y2 - 1), as the window paints them; nothing when that is empty.
    void rechteck(int x1, int y1, int x2, int y2) {
        if (x2 - 1 < x1 || y2 - 1 < y1) return;
        const int l = x1, t = y1, r = x2 - 1, u = y2 - 1;
        if (pinsel_voll_)
            teile += "<rect x=\"" + zahl(l, false) + "\" y=\"" + zahl(t, false) + "\" width=\"" +
                     std::to_string(r - l + 1) + "\" height=\"" + std::to_string(u - t + 1) + "\" fill=\"" +
                     farbe(pinsel_) + "\"/>\n";
        // For x1 = 2, x2 = 6 the fill starts at 2 with width 4, while the outline runs from 2.5
        // with width 3, so its stroke covers the same pixels 2 to 5.
        teile += "<rect x=\"" + zahl(l, true) + "\" y=\"" + zahl(t, true) + "\" width=\"" + std::to_string(r - l) +
                 "\" height=\"" + std::to_string(u - t) + "\" fill=\"none\" stroke=\"" + farbe(stift_) +
                 "\" stroke-width=\"1\"/>\n";
    }

    struct Punkt {
        int x, y;
    };
    // Either empty or at least two points long.
    std::vector<Punkt> zug_;
    Farbe stift_{}, pinsel_{}, schrift_{};
    int breite_ = 1;
    bool pinsel_voll_ = false;
};
}  // namespace

std::string svg_bild(const std::vector<RecordingCanvas::Op>& ops, const Bildbereich& b) {
    Schreiber s;
    for (const auto& o : ops) s.op(o);
    // Without this, lines at the very end of the recording would be lost.
    s.abschliessen();
    const std::string breite = std::to_string(b.breite), hoehe = std::to_string(b.hoehe);
    // Size and view box have the same extent, so one unit stays one pixel.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + breite + "\" height=\"" + hoehe +
           "\" viewBox=\"" + std::to_string(b.x) + " " + std::to_string(b.y) + " " + breite + " " + hoehe +
           "\" font-family=\"" + FENSTERSCHRIFT.svg_familie + "\" font-size=\"" +
           std::to_string(FENSTERSCHRIFT.pixel) + "\" style=\"white-space: pre\" xml:space=\"preserve\">\n<title>SPEKTRON</title>\n" + s.teile +
           "</svg>\n";
}
