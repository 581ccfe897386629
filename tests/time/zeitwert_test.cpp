#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "amplitude.h"
#include "naehe.h"
#include "zeitwert.h"

namespace {
const Extended PI_L = 3.14159265358979323846264338327950288L;

class ZeitwertTest : public testing::Test {
protected:
    // Pulse 1 alone (auswahl 1); pulse 2 keeps its default and must not matter.
    void impuls1(Impulsform form, int einfluss, Extended U, Extended T, Extended dT) {
        e.impulse[0].impulsform = form;
        e.impulse[0].einfluss = static_cast<Einfluss>(einfluss);
        amplitude_setzen(e.impulse[0], U);
        e.impulse[0].T = T;
        e.impulse[0].dT = dT;
    }

    Extended zeitwert(Zeitfunktion f, Extended t) const { return ::zeitwert(e, d, f, t); }

    Einstellungen e;
    Zeitdiagramm d;  // only its time range counts: the sample step of a differentiated rectangle
};

struct WertFall {
    const char* name;
    Impulsform form;
    int einfluss;
    Extended U;
    Extended t;
    Extended erwartet;
};

// Pulse 1 with T = 2, dT = 1: edges at t = 0 and t = 2, centre at 1.
TEST_F(ZeitwertTest, ShapesAtEdgesCentreAndOutside) {
    const WertFall faelle[] = {
        {"rectangle left edge belongs to the pulse", Impulsform::rechteck, 0, 2, 0, 2},
        {"rectangle right edge belongs to the pulse", Impulsform::rechteck, 0, 2, 2, 2},
        {"rectangle centre", Impulsform::rechteck, 0, -2, 1, -2},
        {"rectangle just before", Impulsform::rechteck, 0, 2, -1e-9L, 0},
        {"rectangle just after", Impulsform::rechteck, 0, 2, 2 + 1e-9L, 0},
        {"triangle left edge", Impulsform::dreieck, 0, 2, 0, 0},
        {"triangle half way up", Impulsform::dreieck, 0, 2, 0.5L, 1},
        {"triangle centre", Impulsform::dreieck, 0, -2, 1, -2},
        {"triangle half way down", Impulsform::dreieck, 0, 2, 1.5L, 1},
        {"triangle right edge", Impulsform::dreieck, 0, 2, 2, 0},
        {"triangle outside", Impulsform::dreieck, 0, 2, 2.5L, 0},
        {"bell left edge", Impulsform::cos2, 0, 2, 0, 0},
        {"bell quarter", Impulsform::cos2, 0, 2, 0.5L, 1},
        {"bell centre", Impulsform::cos2, 0, -2, 1, -2},
        {"bell right edge", Impulsform::cos2, 0, 2, 2, 0},
        {"bell outside", Impulsform::cos2, 0, 2, -0.5L, 0},
        {"triangle slope: left edge excluded", Impulsform::dreieck, 1, 2, 0, 0},
        {"triangle slope just after left edge", Impulsform::dreieck, 1, 2, 1e-9L, 2},
        {"triangle slope rising", Impulsform::dreieck, 1, -2, 0.5L, -2},
        {"triangle slope at the centre cancels", Impulsform::dreieck, 1, 2, 1, 0},
        {"triangle slope falling", Impulsform::dreieck, 1, 2, 1.5L, -2},
        {"triangle slope just before right edge", Impulsform::dreieck, 1, 2, 2 - 1e-9L, -2},
        {"triangle slope: right edge excluded", Impulsform::dreieck, 1, 2, 2, 0},
        {"bell slope at dT - T/4", Impulsform::cos2, 1, 2, 0.5L, PI_L},
        {"bell slope at dT + T/4", Impulsform::cos2, 1, 2, 1.5L, -PI_L},
        {"bell slope negative pulse", Impulsform::cos2, 1, -2, 0.5L, -PI_L},
        {"bell slope at the centre", Impulsform::cos2, 1, 2, 1, 0},
        {"bell slope: left edge included (sine ~ 0)", Impulsform::cos2, 1, 2, 0, 0},
        {"bell slope: right edge excluded", Impulsform::cos2, 1, 2, 2, 0},
        {"bell slope outside", Impulsform::cos2, 1, 2, -0.1L, 0},
    };
    for (const WertFall& f : faelle) {
        SCOPED_TRACE(f.name);
        impuls1(f.form, f.einfluss, f.U, 2, 1);
        EXPECT_TRUE(nahe(zeitwert(Zeitfunktion::u1, f.t), f.erwartet));
    }
}

// The derivative of a rectangle: spikes of height +-U within one sample step of each edge.
TEST_F(ZeitwertTest, RectangleDerivativeSpikesWithinOneSampleStep) {
    impuls1(Impulsform::rechteck, 1, 1, 1, 0);
    d.t_min = -0.5L;
    d.t_max = 2.5L;  // sample step 0.0004
    const struct {
        Extended t, erwartet;
    } faelle[] = {
        {-0.5L, 1}, {-0.4998L, 1}, {-0.5002L, 1}, {-0.499L, 0}, {-0.501L, 0},
        {0.5L, -1}, {0.5002L, -1}, {0.4998L, -1}, {0.501L, 0},  {0, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "t = " << static_cast<double>(f.t));
        EXPECT_EQ(zeitwert(Zeitfunktion::u1, f.t), f.erwartet);
    }

    // A pulse narrower than one step holds both spikes at once: they add.
    impuls1(Impulsform::rechteck, 1, 3, 0.0002L, 1);
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 1), 0);
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 1 - 0.00031L), 3);  // the far edge just beyond one step
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 1 + 0.00031L), -3);

    // With a step of exactly 2^-10 a point one step away from an edge is excluded.
    impuls1(Impulsform::rechteck, 1, 1, 1, 1);
    d.t_min = 0;
    d.t_max = 7500.0L / 1024;
    const Extended schritt = 1.0L / 1024;
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 0.5L), 1);
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 0.5L + schritt / 2), 1);
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 0.5L - schritt), 0);
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 0.5L + schritt), 0);
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 1.5L + schritt), 0);
}

// The far edge exactly one step away in decimal: the extended rounding of these decimal numbers leaves
// it just beyond the step, so only one spike counts.
TEST_F(ZeitwertTest, NarrowPulseFarEdgeOneDecimalStepAwayX87) {
    impuls1(Impulsform::rechteck, 1, 1, 1, 0);
    d.t_min = -0.5L;
    d.t_max = 2.5L;  // sample step 0.0004
    impuls1(Impulsform::rechteck, 1, 3, 0.0002L, 1);
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 1 - Extended(0.0003L)), 3);
    EXPECT_EQ(zeitwert(Zeitfunktion::u1, 1 + Extended(0.0003L)), -3);
}

TEST_F(ZeitwertTest, AuswahlSelectsThePulses) {
    impuls1(Impulsform::rechteck, 0, 1, 2, 0);
    e.impulse[1].impulsform = Impulsform::dreieck;
    amplitude_setzen(e.impulse[1], -3);
    e.impulse[1].T = 2;
    e.impulse[1].dT = 0.5L;
    const struct {
        Zeitfunktion auswahl;
        Extended erwartet;
    } faelle[] = {{Zeitfunktion::u1, 1}, {Zeitfunktion::u2, -1.5L}, {Zeitfunktion::uges, -0.5L}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << "auswahl " << f.auswahl);
        EXPECT_EQ(zeitwert(f.auswahl, 0), f.erwartet);
    }
}

// Unchanged pulses are summed before derivatives: a tiny unchanged value is absorbed by a huge slope
// before that slope is taken away again at the triangle's centre.
TEST_F(ZeitwertTest, UnchangedPulsesAreAddedBeforeDerivatives) {
#if LDBL_MANT_DIG == 64
    const Extended winzig = 1e-10L;  // below half an ulp of 2e12 (2^-23)
#else
    const Extended winzig = 1e-30L;  // 113 bits: half an ulp of 2e12 is 2^-72
#endif
    impuls1(Impulsform::dreieck, 1, 100, 1e-10L, 0);  // slopes +-2e12, cancelling at t = 0
    e.impulse[1].impulsform = Impulsform::rechteck;
    e.impulse[1].einfluss = Einfluss::unveraendert;
    amplitude_setzen(e.impulse[1], winzig);
    e.impulse[1].T = 1;
    e.impulse[1].dT = 0;
    EXPECT_EQ(zeitwert(Zeitfunktion::u2, 0), winzig);
    EXPECT_EQ(zeitwert(Zeitfunktion::uges, 0), 0);  // (1e-10 + 2e12) - 2e12
}

TEST_F(ZeitwertTest, PeakValueZeroContributesNothing) {
    d.t_min = -1;
    d.t_max = 2;
    for (Impulsform form : {Impulsform::rechteck, Impulsform::dreieck, Impulsform::cos2})
        for (int einfluss : {0, 1}) {
            SCOPED_TRACE(testing::Message() << form << (einfluss ? " differentiated" : " unchanged"));
            impuls1(form, einfluss, 0, 1, 0);
            for (Extended t : {-0.5L, -0.25L, 0.0L, 0.25L, 0.5L}) EXPECT_EQ(zeitwert(Zeitfunktion::u1, t), 0);
        }
}

}  // namespace
