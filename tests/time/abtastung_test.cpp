/*
 * Checks the sampled rows, their extremes and the drawn curve of the time diagram against zeitwert
 * evaluated one sample at a time. One path compares the rows that zeitwerte_abtasten stores; the
 * other draws onto a recording canvas and rebuilds the expected strokes from samples of its own.
 * Both need t_min and t_max set in the diagram beforehand, because abtastzeit places sample j
 * within that range. The last test pins the pixel mappings with numbers worked by hand.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "amplitude.h"
#include "recording_canvas.h"
#include "zahlformat.h"
#include "zeitdiagramm.h"
#include "zeitwert.h"

namespace {
// Keeps no state; it only lends its tests the helper below.
class AbtastungTest : public testing::Test {
protected:

    // Every stored sample must be exactly what zeitwert gives at that instant.
    void expect_rows_equal_zeitwert(const Einstellungen& e, Zeitdiagramm& d) {
        zeitwerte_abtasten(e, d);
        // A row of the wrong length ends the helper here, before the loops below index it up to
        // and including ZEIT_SCHRITTE.
        for (const auto& zeile : d.u_werte) ASSERT_EQ(zeile.size(), static_cast<std::size_t>(ZEIT_SCHRITTE + 1));
        // Seeded from a stored sample but widened only with values of zeitwert, so a stored
        // extreme that no sample reaches is noticed.
        Extended u_min = d.u_werte[0][0], u_max = d.u_werte[0][0];
        int abweichungen = 0;
        for (unsigned k = 1; k <= 3; ++k)
            for (int j = 0; j <= ZEIT_SCHRITTE; ++j) {
                const Extended v = zeitwert(e, d, static_cast<Zeitfunktion>(k - 1), abtastzeit(j, d.t_min, d.t_max));
                // The counter goes up only on a mismatch, because && skips it otherwise. It ends
                // as the full number of deviations while at most three of them are printed.
                if (d.u_werte[k - 1][j] != v && ++abweichungen <= 3)
                    ADD_FAILURE() << "row " << k << " sample " << j << ": "
                                  << static_cast<double>(d.u_werte[k - 1][j]) << " != " << static_cast<double>(v);
                u_min = std::min<Extended>(u_min, v);
                u_max = std::max<Extended>(u_max, v);
            }
        EXPECT_EQ(abweichungen, 0);
        // Exact equality is right here because the pulses used give more than one value; for a
        // flat diagram the range would be widened and differ from the samples.
        EXPECT_EQ(d.u_min, u_min);
        EXPECT_EQ(d.u_max, u_max);
    }
};

TEST_F(AbtastungTest, SamplesEqualZeitwertForEveryShapeAndForm) {
    // Overlapping pulses, so that u ges adds non-zero values of both.
    const Impulsform formen[] = {Impulsform::rechteck, Impulsform::dreieck, Impulsform::cos2};
    for (Impulsform form1 : formen)
        for (int einfluss1 : {0, 1})
            for (Impulsform form2 : formen)
                for (int einfluss2 : {0, 1}) {
                    SCOPED_TRACE(testing::Message() << form1 << "/" << einfluss1 << " + " << form2 << "/" << einfluss2);
                    Einstellungen e;
                    e.impulse[0].impulsform = form1, e.impulse[0].einfluss = static_cast<Einfluss>(einfluss1);
                    e.impulse[1].impulsform = form2, e.impulse[1].einfluss = static_cast<Einfluss>(einfluss2);
                    // Pulse 1 spans -0.5 to 0.5 and pulse 2, 0.7 wide around 0.3, spans -0.05 to
                    // 0.65, so they overlap from -0.05 to 0.5.
                    amplitude_setzen(e.impulse[0], 1.5L), e.impulse[0].T = 1, e.impulse[0].dT = 0;
                    amplitude_setzen(e.impulse[1], -0.8L), e.impulse[1].T = 0.7L, e.impulse[1].dT = 0.3L;
                    Zeitdiagramm d;
                    zeitbereich_bestimmen(e, d);
                    expect_rows_equal_zeitwert(e, d);
                }
}

// A slope of 2e12 cancels at the centre only after it has swallowed the unchanged pulse 2.
TEST_F(AbtastungTest, SamplesKeepTheOrderOfAdditions) {
    Einstellungen e;
    e.impulse[0].impulsform = Impulsform::dreieck, e.impulse[0].einfluss = Einfluss::abgeleitet;
    amplitude_setzen(e.impulse[0], 100), e.impulse[0].T = 1e-10L, e.impulse[0].dT = 0;
    amplitude_setzen(e.impulse[1], 1e-10L), e.impulse[1].T = 1, e.impulse[1].dT = 0;
    Zeitdiagramm d;
    // The range is set by hand to twice the width of pulse 1. The range of both pulses would be
    // about 1 wide, with steps near 1.3e-4, and would step over the needle of 1e-10.
    d.t_min = -1e-10L, d.t_max = 1e-10L;
    expect_rows_equal_zeitwert(e, d);
}

// The numbers of both pulses: width, shift and peak value of pulse 1, then of pulse 2.
struct Zahlen {
    const char* name;
    Extended T1, dT1, U1abs, T2, dT2, U2abs;
};

const Zahlen ZAHLEN[] = {
    {"overlapping", 1, 0, 1.5L, 0.7L, 0.3L, 0.8L},
    {"equal pulses at one place", 1, 0, 1, 1, 0, 1},
    {"start-up numbers", 1, 0, 1, 1, 2, 1},
    {"edges between the samples", 0.3L, 0.123L, 2, 0.3L, -0.4L, 3},
    {"edges on the samples", 2, 1, 1, 2, 1, 1},
    {"far apart, extreme", 10, -50, 100, 10, 50, 100},
    {"needle in a wide pulse", 1e-10L, 0, 100, 10, 0, 1e-300L},
    {"two needles", 1e-10L, 0, 1, 1e-10L, 1e-10L, 1},
    {"narrow pulse alone", 1e-5L, 0.3L, 1, 1, 0, 0},
    {"pulse 2 alone", 1, 0, 0, 2, -1, 3},
    {"tiny peak value alone", 1, 0, 1e-300L, 1, 0.5L, 0},
    {"narrow and far", 1e-5L, -50, 1, 1, 50, 1},
};

// The time diagram's curve, scales and labels against zeitwert evaluated sample by sample, the way the
// diagram is defined: every row sampled, the extremes of all 22 503 samples in the order row 1, row 2,
// row 3, the selected row mapped to pixels.
void expect_curve_from_zeitwert(const Einstellungen& e, Zeitdiagramm& z) {
    // Worked out before anything is drawn: only the time range of z is read here, so the
    // expectation does not depend on what the drawing stores in z.
    std::vector<std::array<Extended, ZEIT_SCHRITTE + 1>> zeilen(3);
    Extended u_min = zeitwert(e, z, Zeitfunktion::u1, abtastzeit(0, z.t_min, z.t_max)), u_max = u_min;
    for (unsigned k = 1; k <= 3; ++k)
        for (int j = 0; j <= ZEIT_SCHRITTE; ++j) {
            const Extended v = zeitwert(e, z, static_cast<Zeitfunktion>(k - 1), abtastzeit(j, z.t_min, z.t_max));
            zeilen[k - 1][j] = v;
            if (v > u_max) u_max = v;
            if (v < u_min) u_min = v;
        }

    // The curve is drawn first because that step leaves the amplitude range in z, which the labels
    // then print.
    RecordingCanvas c;
    zeitfunktion_zeichnen(c, e, z);
    amplituden_beschriften(c, z);
    if (u_max > u_min) {
        EXPECT_EQ(z.u_min, u_min);
        EXPECT_EQ(z.u_max, u_max);
        EXPECT_GE(c.find_text("u min = " + format_exp4(u_min)), 0);
        EXPECT_GE(c.find_text("u max = " + format_exp4(u_max)), 0);
    } else {
        // all samples equal: the range is widened around that one value
        EXPECT_LT(z.u_min, u_min);
        EXPECT_GT(z.u_max, u_max);
    }
    EXPECT_EQ(z.y_null, wert_zu_y(0, z.u_min, z.u_max));

    // Each stroke starts where the one before it ended, hence back()[2] and back()[3]. With the
    // stub in front, 7501 samples, the way back to the zero line and the stub behind, the list has
    // 7504 strokes.
    std::vector<std::array<int, 4>> erwartet = {{390, z.y_null, 400, z.y_null}};
    for (int j = 0; j <= ZEIT_SCHRITTE; ++j) {
        const int x = zeit_zu_x(abtastzeit(j, z.t_min, z.t_max), z.t_min, z.t_max);
        const int y = wert_zu_y(zeilen[static_cast<int>(e.zeitfunktion)][j], z.u_min, z.u_max);
        erwartet.push_back({erwartet.back()[2], erwartet.back()[3], x, y});
    }
    erwartet.push_back({erwartet.back()[2], erwartet.back()[3], 900, z.y_null});
    erwartet.push_back({900, z.y_null, 910, z.y_null});
    std::vector<std::array<int, 4>> gezeichnet;
    // Pen width 3 picks out the strokes of the curve; the order of recording is kept, so the lists
    // can be compared as a whole.
    for (const RecordingCanvas::Op& op : c.lines())
        if (op.pen_width == 3) gezeichnet.push_back({op.x1, op.y1, op.x2, op.y2});
    EXPECT_TRUE(gezeichnet == erwartet) << "the drawn curve differs from the samples of zeitwert";
}

// Every structure of both pulses (shape, form, polarity), each with numbers and a drawn row taken in
// turn from the table, and every row of the table with the start-up structure.
TEST_F(AbtastungTest, CurveAndScalesEqualZeitwertOverTheStateSweep) {
    constexpr int anzahl = sizeof(ZAHLEN) / sizeof(ZAHLEN[0]);
    int fall = 0;
    auto pruefen = [&](int struktur1, int struktur2, const Zahlen& zahlen) {
        SCOPED_TRACE(testing::Message() << zahlen.name << ", structures " << struktur1 << " and " << struktur2);
        Einstellungen e;
        struktur_setzen(e.impulse[0], struktur1);
        struktur_setzen(e.impulse[1], struktur2);
        // The peak value goes straight into Uabs, a magnitude, so the polarity chosen with the
        // structure stays as it is.
        e.impulse[0].T = zahlen.T1, e.impulse[0].dT = zahlen.dT1, e.impulse[0].Uabs = zahlen.U1abs;
        e.impulse[1].T = zahlen.T2, e.impulse[1].dT = zahlen.dT2, e.impulse[1].Uabs = zahlen.U2abs;
        Zeitdiagramm d;
        zeitbereich_bestimmen(e, d);
        // The counter moves on with every case, so the drawn row cycles through u1, u2 and u ges.
        e.zeitfunktion = static_cast<Zeitfunktion>(fall++ % 3);
        expect_curve_from_zeitwert(e, d);
    };
    // Three shapes, two forms and two polarities make 12 structures for each pulse, so 144 pairs
    // are drawn.
    for (int s1 = 0; s1 < 12; ++s1)
        for (int s2 = 0; s2 < 12; ++s2) pruefen(s1, s2, ZAHLEN[(s1 * 12 + s2) % anzahl]);
    for (const Zahlen& zahlen : ZAHLEN) pruefen(0, 6, zahlen);
}

// The expected numbers follow x = 400 + 500 * (t - t_min) / (t_max - t_min) and y = 190 - 120 * (u
// - u_min) / (u_max - u_min), with the product rounded before it is added or subtracted. For t = 0
// in -0.5 to 2.5 that is 83.3, so x is 483. A value outside the range is not clamped: 0 in 1 to 2
// gives 190 + 120 = 310.
TEST_F(AbtastungTest, PixelMappingsRoundHalvesToEven) {
    EXPECT_EQ(zeit_zu_x(0, 0, 1), 400);
    EXPECT_EQ(zeit_zu_x(1, 0, 1), 900);
    EXPECT_EQ(zeit_zu_x(0.125L, 0, 1), 462);  // 62.5 -> 62
    EXPECT_EQ(zeit_zu_x(0.375L, 0, 1), 588);  // 187.5 -> 188
    EXPECT_EQ(zeit_zu_x(0, -0.5L, 2.5L), 483);
    EXPECT_EQ(wert_zu_y(-1, -1, 1), 190);
    EXPECT_EQ(wert_zu_y(1, -1, 1), 70);
    EXPECT_EQ(wert_zu_y(1, 0, 16), 182);   // 7.5 -> 8
    EXPECT_EQ(wert_zu_y(3, 0, 16), 168);   // 22.5 -> 22
    EXPECT_EQ(wert_zu_y(0, 1, 2), 310);    // zero below the frame
}

}  // namespace
