/*
 * Runs the drawing steps of the time diagram into a recording canvas and checks the ranges and
 * zero positions they leave in the diagram as well as the recorded strokes, labels and colours. A
 * test changes the settings e, calls zeichnen() and then reads d and c. The strokes of the curve
 * are told from the others by their pen width of 3. Most expected numbers build on the default
 * pulses, both 1 wide with peak value 1: a positive one at 0 and a negative one at 2.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "naehe.h"
#include "recording_canvas.h"
#include "zahlformat.h"
#include "farben.h"
#include "zeitdiagramm.h"

namespace {
using Op = RecordingCanvas::Op;
using Kind = RecordingCanvas::Kind;

// The colours on a black window: none of them is the black every canvas starts with, and text and frame
// differ, so that every colour seen was set on purpose.
const Farbschema FARBEN = farbschema(true, false);
// Both are copied out of FARBEN and must stay below it, since objects at namespace scope in one
// file are initialised in the order of their definition.
const Farbe TEXT = FARBEN.text, RAHMEN = FARBEN.rahmen;

// Settings drawn on a black window, the rest as the defaults.
Einstellungen schwarzer_hintergrund() {
    Einstellungen e;
    // Has to agree with the scheme in FARBEN, from which the expected colours are taken.
    e.weiss_hintergrund = false;
    return e;
}

// Holds the settings e as input, the diagram d as result and the canvas c as record. gtest builds
// a new fixture for each test, so changes to e last only within one test.
class ZeitdiagrammTest : public testing::Test {
protected:

    // The diagram's steps in the order of a redraw, with the formula texts left out; like a redraw,
    // each starts from a fresh diagram.
    void zeichnen() {
        // Without clearing, tests that draw several times would count and find strokes of earlier
        // pictures.
        c.clear();
        d = Zeitdiagramm{};
        zeitrahmen_zeichnen(c, e);
        // The time range has to be known before the steps below label it, sample over it and place
        // the axes.
        zeitbereich_bestimmen(e, d);
        zeitbereich_beschriften(c, e, d);
        zeitfunktion_zeichnen(c, e, d);
        zeitachsen_zeichnen(c, e, d);
        amplituden_beschriften(c, d);
    }

    // Returns the curve in drawing order: element 0 is the stub on the left, element j + 1 ends at
    // sample j, and elements 7502 and 7503 are the way back to the zero line and the stub on the
    // right.
    std::vector<Op> kurve() const {
        std::vector<Op> out;
        for (const Op& op : c.lines())
            if (op.pen_width == 3) out.push_back(op);
        return out;
    }

    // Gives an index into all recorded operations, not into kurve(), so that other strokes can be
    // placed before or after the curve; -1 if no curve was drawn.
    int letzter_kurvenstrich() const {
        int last = -1;
        for (std::size_t i = 0; i < c.ops().size(); ++i)
            if (c.ops()[i].kind == Kind::line_to && c.ops()[i].pen_width == 3) last = static_cast<int>(i);
        return last;
    }

    // Checks position and colour of a label found by its exact text. The ASSERT leaves only this
    // helper, which keeps a missing label from being used as an index while the calling test goes
    // on.
    void expect_text(int x, int y, const std::string& text) {
        const int i = c.find_text(text);
        ASSERT_GE(i, 0) << "missing text «" << text << "»";
        EXPECT_EQ(c.ops()[i].x1, x) << text;
        EXPECT_EQ(c.ops()[i].y1, y) << text;
        EXPECT_EQ(c.ops()[i].font_color, TEXT) << text;
    }

    Einstellungen e = schwarzer_hintergrund();
    Zeitdiagramm d;
    RecordingCanvas c;
};

TEST_F(ZeitdiagrammTest, DefaultPicture) {
    zeichnen();
    EXPECT_TRUE(nahe(d.t_min, -0.5L));
    EXPECT_TRUE(nahe(d.t_max, 2.5L));
    EXPECT_EQ(d.u_min, -1);  // from the rows of u2 and u ges, although u1 is drawn
    EXPECT_EQ(d.u_max, 1);
    // The value 0 lies halfway between -1 and 1: 190 - 120 / 2 = 130. The time 0 lies 0.5 into a
    // range of 3: 400 + 500 / 6, rounded to 483.
    EXPECT_EQ(d.y_null, 130);
    EXPECT_EQ(d.x_null, 483);

    // Frame and ticks in the frame colour, the frame an outline.
    const std::vector<Op> rechtecke = c.rectangles();
    ASSERT_EQ(rechtecke.size(), 1u);
    EXPECT_EQ(std::vector<int>({rechtecke[0].x1, rechtecke[0].y1, rechtecke[0].x2, rechtecke[0].y2}),
              std::vector<int>({400, 70, 901, 191}));
    EXPECT_FALSE(rechtecke[0].brush_solid);
    EXPECT_EQ(rechtecke[0].pen_color, RAHMEN);
    for (const auto& [x1, y1, x2, y2] : {std::array{400, 70, 390, 70}, std::array{400, 190, 390, 190},
                                         std::array{400, 190, 400, 198}, std::array{900, 190, 900, 198}}) {
        const int i = c.find_line(x1, y1, x2, y2);
        ASSERT_GE(i, 0) << "tick " << x1 << "," << y1;
        EXPECT_EQ(c.ops()[i].pen_color, RAHMEN);
    }

    expect_text(350, 200, "t min = -5.000E-001");
    expect_text(850, 200, "t max = 2.500E+000");
    expect_text(270, 184, "u min = -1.000E+000");
    expect_text(270, 64, "u max = 1.000E+000");
    expect_text(915, 140, "t");

    // The curve: stub, up to the first sample, 7501 samples, back to the zero line, stub.
    const std::vector<Op> k = kurve();
    ASSERT_EQ(k.size(), 7504u);
    for (const Op& op : k) EXPECT_EQ(op.pen_color, FARBEN.u1);
    EXPECT_EQ(std::vector<int>({k[0].x1, k[0].y1, k[0].x2, k[0].y2}), std::vector<int>({390, 130, 400, 130}));
    // Sample 0 lies on the rising edge at -0.5 and counts as inside the pulse, so the curve jumps
    // to the top edge while still in column 400.
    EXPECT_EQ(std::vector<int>({k[1].x2, k[1].y2}), std::vector<int>({400, 70}));
    EXPECT_EQ(std::vector<int>({k[7502].x2, k[7502].y2}), std::vector<int>({900, 130}));
    EXPECT_EQ(std::vector<int>({k[7503].x1, k[7503].y1, k[7503].x2, k[7503].y2}),
              std::vector<int>({900, 130, 910, 130}));
    // The falling edge at 0.5 maps to 400 + 500 / 3, rounded to 567. About 15 samples share a
    // column, so this one holds samples from both sides of the edge and must show both heights;
    // every other column has just one.
    bool oben_567 = false, unten_567 = false;
    int x_vorher = 400;
    for (std::size_t j = 1; j <= 7501; ++j) {
        const Op& op = k[j];
        // Neighbouring samples may share a column, but the curve must never run backwards.
        ASSERT_GE(op.x2, x_vorher);
        x_vorher = op.x2;
        if (op.x2 == 567) {
            (op.y2 == 70 ? oben_567 : unten_567) = true;
        } else {
            ASSERT_EQ(op.y2, op.x2 < 567 ? 70 : 130) << "sample " << j - 1;
        }
    }
    EXPECT_TRUE(oben_567 && unten_567) << "the falling edge lies at x = 567";

    // The pen goes back to width 1 in the text colour; the axes lie on top of the curve.
    const int ende = letzter_kurvenstrich();
    // Guards the two operations read after the last curve stroke.
    ASSERT_LT(ende + 2, static_cast<int>(c.ops().size()));
    EXPECT_EQ(c.ops()[ende + 1].kind, Kind::pen_width);
    EXPECT_EQ(c.ops()[ende + 1].pen_width, 1);
    EXPECT_EQ(c.ops()[ende + 2].kind, Kind::pen_color);
    EXPECT_EQ(c.ops()[ende + 2].pen_color, TEXT);
    for (const auto& [x1, y1, x2, y2] :
         {std::array{380, 130, 921, 130}, std::array{921, 130, 915, 124}, std::array{921, 130, 915, 136},
          std::array{483, 195, 483, 55}, std::array{483, 55, 477, 61}, std::array{483, 55, 489, 61}}) {
        SCOPED_TRACE(testing::Message() << "axis line " << x1 << "," << y1 << " to " << x2 << "," << y2);
        const int i = c.find_line(x1, y1, x2, y2);
        // A greater index means drawn later and therefore on top of the curve. A line that was not
        // found fails here as well.
        ASSERT_GT(i, ende);
        EXPECT_EQ(c.ops()[i].pen_width, 1);
        EXPECT_EQ(c.ops()[i].pen_color, TEXT);
    }
}

TEST_F(ZeitdiagrammTest, SwitchingTheFunctionChangesOnlyCurveAndColour) {
    zeichnen();
    // Kept from the first picture: the amplitude range comes from all three rows, so choosing
    // another row to draw must leave range and zero lines as they were.
    const Extended u_min = d.u_min, u_max = d.u_max;
    const int x_null = d.x_null, y_null = d.y_null;
    const struct {
        int zeitfunktion;
        Farbe farbe;
        int y_bei_749;  // sample 749 (t ~ -0.2): u1 and u ges at the top edge, u2 on the zero line
    } faelle[] = {{0, FARBEN.u1, 70}, {1, FARBEN.u2, 130}, {2, FARBEN.uges, 70}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "zeitfunktion " << f.zeitfunktion);
        e.zeitfunktion = static_cast<Zeitfunktion>(f.zeitfunktion);
        zeichnen();
        EXPECT_EQ(d.u_min, u_min);
        EXPECT_EQ(d.u_max, u_max);
        EXPECT_EQ(d.x_null, x_null);
        EXPECT_EQ(d.y_null, y_null);
        const std::vector<Op> k = kurve();
        ASSERT_EQ(k.size(), 7504u);
        EXPECT_EQ(k[1].pen_color, f.farbe);
        // Element 750 ends at sample 749 because element 0 is the stub.
        EXPECT_EQ(k[750].y2, f.y_bei_749);
    }
    // u2 runs at the bottom edge inside its pulse (t = 2, sample 6250, x 817).
    e.zeitfunktion = Zeitfunktion::u2;
    zeichnen();
    EXPECT_EQ(kurve()[6251].y2, 190);
}

// In these cases the range runs from the smallest to the largest of 0 and the edges dT - T / 2 and
// dT + T / 2 of the pulses whose peak value is not 0. Pulse 2 at 40 gives -0.5 to 40.5, and the
// time 0 falls on 400 + 500 * 0.5 / 41, rounded to 406.
TEST_F(ZeitdiagrammTest, TimeRangeCoversZeroAndEveryPulseWithPeakValue) {
    const struct {
        const char* name;
        Extended U1abs, U2abs, dT1, dT2;
        Extended t_min, t_max;
        int x_null;
    } faelle[] = {
        {"default", 1, 1, 0, 2, -0.5L, 2.5L, 483},
        {"peak value 0 removes pulse 2", 1, 0, 0, 40, -0.5L, 0.5L, 650},
        {"peak value 0 removes pulse 1", 0, 1, 0, 2, 0, 2.5L, 400},
        {"pulse 2 far away", 1, 1, 0, 40, -0.5L, 40.5L, 406},
        {"all pulses before zero", 1, 1, -10, -10, -10.5L, 0, 900},
        {"all pulses after zero", 1, 1, 3, 5, 0, 5.5L, 400},
        {"the pulse after zero has no peak value", 1, 0, -3, 40, -3.5L, 0, 900},
        {"pulse starting at zero", 1, 1, 0.5L, 2, 0, 2.5L, 400},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Starts over from the defaults, so that no case inherits the numbers of the one before.
        e = schwarzer_hintergrund();
        e.impulse[0].Uabs = f.U1abs, e.impulse[1].Uabs = f.U2abs;
        e.impulse[0].dT = f.dT1, e.impulse[1].dT = f.dT2;
        zeichnen();
        EXPECT_TRUE(nahe(d.t_min, f.t_min));
        EXPECT_TRUE(nahe(d.t_max, f.t_max));
        EXPECT_EQ(d.x_null, f.x_null);
        EXPECT_GE(c.find_line(f.x_null, 195, f.x_null, 55), 0) << "u axis at x_null";
        // The label is formatted from the expected number, and its four digits hide the tiny
        // rounding that nahe allows above.
        EXPECT_GE(c.find_text("t min = " + format_exp4(f.t_min)), 0);
        EXPECT_GE(c.find_text("t max = " + format_exp4(f.t_max)), 0);
    }
}

// Both pulses span the whole range of -0.5 to 0.5, edges included, so u1 and u2 are 1 and u ges is
// 2 at every sample. The value 0 then lies outside the range of 1 to 2, at 190 + 120 = 310, and
// the stubs, the t axis and its label must follow it there.
TEST_F(ZeitdiagrammTest, TwoEqualPositivePulsesPutTheZeroLineBelowTheFrame) {
    e.impulse[1].polung = Polung::positiv;
    e.impulse[1].dT = 0;
    e.zeitfunktion = Zeitfunktion::uges;
    zeichnen();
    EXPECT_EQ(d.u_min, 1);
    EXPECT_EQ(d.u_max, 2);
    EXPECT_EQ(d.y_null, 310);
    const std::vector<Op> k = kurve();
    ASSERT_EQ(k.size(), 7504u);
    EXPECT_EQ(std::vector<int>({k[0].x1, k[0].y1, k[0].x2, k[0].y2}), std::vector<int>({390, 310, 400, 310}));
    EXPECT_EQ(k[3751].y2, 70);  // u ges = 2 at the top edge
    EXPECT_EQ(std::vector<int>({k[7503].x1, k[7503].y1, k[7503].x2, k[7503].y2}),
              std::vector<int>({900, 310, 910, 310}));
    EXPECT_GE(c.find_line(380, 310, 921, 310), 0);
    expect_text(915, 320, "t");
    expect_text(270, 184, "u min = 1.000E+000");
    expect_text(270, 64, "u max = 2.000E+000");
}

// Pulse 2 has no peak value: it leaves the time range, but its zeros still set u_min.
TEST_F(ZeitdiagrammTest, ZeroRowStillCountsForTheAmplitudeRange) {
    e.impulse[1].Uabs = 0;
    // A width of 4 around 0 makes the range -2 to 2, which shows that pulse 2 at 2 with its edge
    // at 2.5 is left out.
    e.impulse[0].T = 4;
    zeichnen();
    EXPECT_TRUE(nahe(d.t_min, -2));
    EXPECT_TRUE(nahe(d.t_max, 2));
    EXPECT_EQ(d.u_min, 0);
    EXPECT_EQ(d.u_max, 1);
    // With u_min at 0 the zero line coincides with the bottom edge of the frame.
    EXPECT_EQ(d.y_null, 190);
}

// When every sample is the same value the range is widened around it instead of dividing by zero.
TEST_F(ZeitdiagrammTest, EmptyAmplitudeRangeDrawsAFlatCurveAtMidHeight) {
    // A pulse this narrow at -0.5 also sets t_min, so sample 0 falls on its left edge, where bell
    // and triangle are 0. The next sample comes about 6.7e-5 later, far behind the pulse, and so
    // every sample is 0 although the peak value is 1.
    const Extended schmal = ext::mal_zweihoch(1, -33);  // ~1.2e-10, edges exactly representable
    const struct {
        const char* name;
        Impulsform form1;
        int einfluss1;
        Extended U1abs, U2abs, T1, dT1;
        const char* t_min_text;
        const char* t_max_text;
        int x_null;
    } faelle[] = {
        {"both peak values 0", Impulsform::rechteck, 0, 0, 0, 1, 0, "t min = 0.000E+000", "t max = 2.500E+000", 400},
        {"both peak values 0, differentiated", Impulsform::cos2, 1, 0, 0, 1, 0, "t min = 0.000E+000", "t max = 2.500E+000",
         400},
        {"narrow bell between the samples", Impulsform::cos2, 0, 1, 0, schmal, -0.5L, "t min = -5.000E-001",
         "t max = 0.000E+000", 900},
        {"narrow triangle between the samples", Impulsform::dreieck, 0, 1, 0, schmal, -0.5L, "t min = -5.000E-001",
         "t max = 0.000E+000", 900},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        e = schwarzer_hintergrund();
        e.impulse[0].impulsform = f.form1, e.impulse[0].einfluss = static_cast<Einfluss>(f.einfluss1);
        e.impulse[0].Uabs = f.U1abs, e.impulse[1].Uabs = f.U2abs, e.impulse[0].T = f.T1, e.impulse[0].dT = f.dT1;
        e.zeitfunktion = Zeitfunktion::uges;
        zeichnen();
        // The one value is 0, so the widened range reaches 1e-10 to either side and puts the zero
        // line at mid height, y = 130.
        EXPECT_EQ(d.u_min, -1e-10L);
        EXPECT_EQ(d.u_max, 1e-10L);
        EXPECT_EQ(d.y_null, 130);
        EXPECT_EQ(d.x_null, f.x_null);
        const std::vector<Op> k = kurve();
        ASSERT_EQ(k.size(), 7504u);
        for (const Op& op : k) {
            ASSERT_EQ(op.y2, 130);
            // The bounds are the outer ends of the two stubs; a time scale that had broken down
            // would throw samples outside them.
            ASSERT_TRUE(op.x2 >= 390 && op.x2 <= 910) << op.x2;
        }
        expect_text(350, 200, f.t_min_text);
        expect_text(850, 200, f.t_max_text);
        expect_text(270, 184, "u min = -1.000E-010");
        expect_text(270, 64, "u max = 1.000E-010");
        EXPECT_GE(c.find_line(380, 130, 921, 130), 0) << "t axis";
        EXPECT_GE(c.find_line(f.x_null, 195, f.x_null, 55), 0) << "u axis";
    }
}
}  // namespace
