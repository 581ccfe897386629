// The angle curve follows the signs of the density's parts, signed zeros included: an imaginary part of
// -0 beside a negative real part is -180 degrees (bottom edge), +0 is +180 degrees (top edge). Only a
// density whose parts are both zero has the angle 0 (mid-height). Checked on the recorded drawing.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "diagramm_test_hilfe.h"

namespace {
constexpr int OBEN = 335, MITTE = 490, UNTEN = 645;  // +180, 0 and -180 degrees

struct Abschnitt {
    int n_von, n_bis;  // samples of the drawn range -300 .. 300
    int y;
};

struct WinkelFall {
    const char* name;
    void (*setzen)(Einstellungen&);
    std::vector<Abschnitt> erwartet;
};

void PrintTo(const WinkelFall& f, std::ostream* os) { *os << f.name; }

void zwei_negative_rechtecke(Einstellungen& z) {
    z.impulse[0].polung = z.impulse[1].polung = Polung::negativ;
    z.impulse[0].dT = z.impulse[1].dT = 0;
    z.zeitfunktion = Zeitfunktion::uges;
}

const WinkelFall FAELLE[] = {
    // Each part is F · cos(w · 0) and -F · sin(w · 0) with F < 0 over the main lobe; w · 0 is -0 for
    // w < 0, so each imaginary part is -0 there and so is their sum.
    {"u ges of two negative rectangles at the same place", zwei_negative_rechtecke,
     {{-99, -1, UNTEN}, {0, 0, OBEN}, {1, 99, OBEN}, {-100, -100, MITTE}, {-199, -101, MITTE}, {-299, -201, UNTEN}}},
    // With u1 alone the part of pulse 2 is +0, and -0 + +0 is +0.
    {"u1 alone of a negative rectangle", [](Einstellungen& z) { zwei_negative_rechtecke(z), z.zeitfunktion = Zeitfunktion::u1; },
     {{-99, -1, OBEN}, {0, 99, OBEN}}},
    // At w = 0 both shifts are negative, so sin(0 · dT) is -0 for each bell.
    {"u ges of two negative bells shifted by -0.0006 and -1", [](Einstellungen& z) {
         z.impulse[0].impulsform = z.impulse[1].impulsform = Impulsform::cos2;
         z.impulse[0].polung = z.impulse[1].polung = Polung::negativ;
         z.impulse[0].dT = -0.0006L, z.impulse[1].dT = -1;
         z.zeitfunktion = Zeitfunktion::uges;
     },
     {{0, 0, UNTEN}}},
    // Parts of opposite sign cancel at w = 0: both zero, the angle 0.
    {"u ges of the defaults at w = 0", [](Einstellungen& z) { z.zeitfunktion = Zeitfunktion::uges; }, {{0, 0, MITTE}}},
    // A negative pulse of peak value 0 has parts -0 and +0 everywhere: a zero density.
    {"negative pulse of peak value 0", [](Einstellungen& z) { z.impulse[0].polung = Polung::negativ, z.impulse[0].Uabs = 0; }, {{-300, 300, MITTE}}},
    // A differentiated negative rectangle at w = 0: G = 2 U sin(0) = -0, both parts zero.
    {"differentiated negative rectangle at w = 0", [](Einstellungen& z) { z.impulse[0].polung = Polung::negativ, z.impulse[0].einfluss = Einfluss::abgeleitet; },
     {{0, 0, MITTE}}},
};

class WinkelVorzeichenTest : public DiagrammTest, public testing::WithParamInterface<WinkelFall> {};

TEST_P(WinkelVorzeichenTest, AngleCurveFollowsTheSignedParts) {
    GetParam().setzen(e);
    RecordingCanvas c;
    c.set_brush_clear();
    spektrum_zeichnen(c, e, d);
    std::vector<std::pair<int, int>> punkte;  // end points of the angle curve's segments
    for (const auto& op : c.lines())
        if (op.pen_width == 3 && op.x2 >= 700) punkte.emplace_back(op.x2, op.y2);
    ASSERT_EQ(punkte.size(), 601u);
    for (const Abschnitt& a : GetParam().erwartet)
        for (int n = a.n_von; n <= a.n_bis; ++n) {
            EXPECT_EQ(punkte[n + 300].first, frequenz_x(e, 700, n));
            EXPECT_EQ(punkte[n + 300].second, a.y) << "n = " << n << ", angle " << d.spektrum.winkel[n];
        }
}

INSTANTIATE_TEST_SUITE_P(Zustaende, WinkelVorzeichenTest, testing::ValuesIn(FAELLE),
                         [](const testing::TestParamInfo<WinkelFall>& i) {
                             std::string s;
                             for (const char* p = i.param.name; *p; ++p)
                                 s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return s;
                         });
}  // namespace
