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
    for (const auto& [seite, X] : {std::pair{Spektrumseite::links, 310}, std::pair{Spektrumseite::rechts, 700}}) {
        SCOPED_TRACE("X = " + std::to_string(X));
        const Spektrumgeometrie g(seite, e);
        ASSERT_EQ(g.links(), X);
        RecordingCanvas c;
        c.set_font_color(TEXT);  // as the redraw cycle leaves it
        c.set_pen_width(5);      // a stray width must not survive into the axis
        c.clear();
        frequenzachse_zeichnen(c, e, g);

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
            EXPECT_EQ(g.x_vielfaches(k), X + f.dx_k[k - f.wmin]) << "k = " << k;
            EXPECT_EQ(g.x_abtastung(100 * k), X + f.dx_k[k - f.wmin]) << "k = " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Bereiche, FrequenzachseTest, testing::ValuesIn(ACHSEN_FAELLE),
                         [](const testing::TestParamInfo<AchsenFall>& info) { return info.param.name; });
}  // namespace
