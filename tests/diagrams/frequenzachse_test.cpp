#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "diagramm_test_hilfe.h"
#include "pixel.h"

namespace {
using Op = RecordingCanvas::Op;
using Kind = RecordingCanvas::Kind;

struct Beschriftung {
    std::string text;
    int dx;  // left edge of the text relative to the diagram's left edge
};

struct AchsenFall {
    const char* name;
    int wmin, wmax;
    std::vector<int> dx_k;  // grid lines and ticks of k = wmin .. wmax, relative to X
    std::vector<Beschriftung> beschriftungen;
    int dx_null;  // the w = 0 line
};

const AchsenFall ACHSEN_FAELLE[] = {
    {"Vorgabe", -3, 3, {0, 50, 100, 150, 200, 250, 300},
     {{"-3", -3}, {"-2", 47}, {"-1", 97}, {"0", 147}, {"1", 197}, {"2", 247}, {"-> w/wo", 275}}, 150},
    // Eighths of 300 pixels: the halves go to the even neighbour.
    {"AchtelHalbeZurGeraden", -3, 5, {0, 38, 75, 112, 150, 188, 225, 262, 300},
     {{"-3", -3}, {"-2", 35}, {"-1", 72}, {"0", 109}, {"1", 147}, {"2", 185}, {"3", 222}, {"4", 259},
      {"-> w/wo", 275}},
     112},
    {"NullBisEins", 0, 1, {0, 300}, {{"0", -3}, {"-> w/wo", 275}}, 0},
    // The widest range: 20 pixels a tick, and the axis name written after, and over, the number 9.
    {"Breitester", -5, 10, {0, 20, 40, 60, 80, 100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300},
     {{"-5", -3}, {"-4", 17}, {"-3", 37}, {"-2", 57}, {"-1", 77}, {"0", 97}, {"1", 117}, {"2", 137},
      {"3", 157}, {"4", 177}, {"5", 197}, {"6", 217}, {"7", 237}, {"8", 257}, {"9", 277}, {"-> w/wo", 275}},
     100},
};

void PrintTo(const AchsenFall& f, std::ostream* os) { *os << f.name; }

class FrequenzachseTest : public DiagrammTest, public testing::WithParamInterface<AchsenFall> {};

TEST_P(FrequenzachseTest, FrameGridTicksLabelsAndZeroLine) {
    const AchsenFall& f = GetParam();
    e.wmin_faktor = f.wmin;
    e.wmax_faktor = f.wmax;
    for (const int X : {310, 700}) {
        SCOPED_TRACE("X = " + std::to_string(X));
        RecordingCanvas c;
        c.set_font_color(TEXT);  // as the redraw cycle leaves it
        c.set_pen_width(5);      // a stray width must not survive into the axis
        c.clear();
        frequenzachse_zeichnen(c, e, d, X);

        // The frame, an outline in the frame colour whose second corner is exclusive.
        const std::vector<Op> rechtecke = c.rectangles();
        ASSERT_EQ(rechtecke.size(), 1u);
        EXPECT_EQ(std::vector<int>({rechtecke[0].x1, rechtecke[0].y1, rechtecke[0].x2, rechtecke[0].y2}),
                  std::vector<int>({X, 335, X + 301, 646}));
        EXPECT_EQ(rechtecke[0].pen_color, RAHMEN);
        EXPECT_FALSE(rechtecke[0].brush_solid);

        // Lines in their order: grid lines, ticks, then the w = 0 line over its grid line.
        struct Linie {
            int x1, y1, x2, y2;
            Farbe farbe;
        };
        std::vector<Linie> erwartet;
        for (const int dx : f.dx_k) erwartet.push_back({X + dx, 335, X + dx, 645, RAHMEN});
        for (const int dx : f.dx_k) erwartet.push_back({X + dx, 650, X + dx, 640, TEXT});
        erwartet.push_back({X + f.dx_null, 330, X + f.dx_null, 650, TEXT});
        const std::vector<Op> linien = c.lines();
        ASSERT_EQ(linien.size(), erwartet.size());
        for (std::size_t i = 0; i < linien.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            EXPECT_EQ(linien[i].x1, erwartet[i].x1);
            EXPECT_EQ(linien[i].y1, erwartet[i].y1);
            EXPECT_EQ(linien[i].x2, erwartet[i].x2);
            EXPECT_EQ(linien[i].y2, erwartet[i].y2);
            EXPECT_EQ(linien[i].pen_color, erwartet[i].farbe);
            EXPECT_EQ(linien[i].pen_width, 1);
        }
        EXPECT_EQ(c.ops().back().kind, Kind::line_to) << "the w = 0 line is drawn last";

        // Labels in order: every number but the last, then the axis name.
        const std::vector<Op> texte = c.texts();
        ASSERT_EQ(texte.size(), f.beschriftungen.size());
        for (std::size_t i = 0; i < texte.size(); ++i) {
            EXPECT_EQ(texte[i].text, f.beschriftungen[i].text);
            EXPECT_EQ(texte[i].x1, X + f.beschriftungen[i].dx) << texte[i].text;
            EXPECT_EQ(texte[i].y1, 655) << texte[i].text;
        }

        // The sample mapping meets the grid at every multiple of wo.
        for (int k = f.wmin; k <= f.wmax; ++k) {
            EXPECT_EQ(vielfache_x(e, X, k), X + f.dx_k[k - f.wmin]) << "k = " << k;
            EXPECT_EQ(frequenz_x(e, X, 100 * k), X + f.dx_k[k - f.wmin]) << "k = " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bereiche, FrequenzachseTest, testing::ValuesIn(ACHSEN_FAELLE),
                         [](const testing::TestParamInfo<AchsenFall>& info) { return info.param.name; });

TEST_F(DiagrammTest, SamplesBetweenGridLinesRoundHalvesToEven) {
    e.wmin_faktor = -3;
    e.wmax_faktor = 5;  // 800 samples on 300 pixels: 3/8 pixel a sample
    struct Fall {
        int n, dx;
    };
    const Fall faelle[] = {
        {-300, 0}, {-299, 0}, {-298, 1}, {-296, 2}, {-288, 4}, {-280, 8}, {-250, 19}, {500, 300},
        // The quotient is rounded before it is scaled, which puts these just off the half; scaling
        // first would give 32, 80, 160 and 178.
        {-216, 31}, {-88, 79}, {128, 161}, {176, 179},
    };
    for (const Fall& f : faelle) EXPECT_EQ(frequenz_x(e, 310, f.n), 310 + f.dx) << "n = " << f.n;
}

TEST_F(DiagrammTest, ValueMapping) {
    struct Fall {
        Extended v, lo, hi;
        int y;
    };
    const Fall faelle[] = {
        {0, 0, 1, 645},            // lower end on the bottom edge
        {1, 0, 1, 335},            // upper end on the top edge
        {1, 0, 620, 645},          // 0.5 pixel: to the even 0
        {3, 0, 620, 643},          // 1.5 pixels: to the even 2
        {-1e-10L, -1e-10L, 1e-10L, 645},
        {0, -1e-10L, 1e-10L, 490},  // mid-height
        {0, 5, 6, 645 + 1550},      // a range above 0: its zero lies below the frame
        {1e300L, 0, 1, 645 - 1000000},  // absurd values are held, not overflowed
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "v = " << static_cast<double>(f.v));
        EXPECT_EQ(spektrum_y(d, f.v, f.lo, f.hi), f.y);
    }
}
}  // namespace
