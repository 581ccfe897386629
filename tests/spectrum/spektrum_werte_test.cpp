/*
 * Checks the samples that spektrum_berechnen stores for given settings and a frequency w: real and
 * imaginary part, magnitude, dB value and angle. A test fills an Einstellungen, often through
 * setze_impuls, calls spektrum_berechnen with an index and reads that index back from the arrays
 * in s. The expected values are closed forms, limits and worked numbers. The extremes in s widen
 * from call to call, so they have to be reset before the first one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "naehe.h"
#include "spektrum.h"
#include "spektrum_test_hilfe.h"

namespace {
using namespace spektrum_test;

// GoogleTest builds a new fixture for each test, so samples and extremes carry over between the
// calls of one test but not from one test to the next.
class SpektrumWerteTest : public testing::Test {
protected:
    void SetUp() override {
        extreme_zuruecksetzen(s);
        // Known zeros let a test tell a written cell from an untouched one; the index range test
        // relies on this for the dB value.
        for (Abtastwerte* a : {&s.realteil, &s.imagteil, &s.betrag, &s.betrag_db, &s.winkel}) a->fill(0);
    }

    Spektrum s;  // shared by the cases of a test, so that the extremes gather as in a sweep
};

// Below the threshold si must return exactly 1, which also avoids 0 / 0 at x = 0 and x = -0.
TEST_F(SpektrumWerteTest, SiAtZeroThresholdAndFirstZero) {
    EXPECT_EQ(si(0), 1);
    EXPECT_EQ(si(-0.0L), 1);
    EXPECT_EQ(si(9.99e-11L), 1);
    EXPECT_EQ(si(-9.99e-11L), 1);
    // The threshold is strict: |x| = 1e-10 takes the quotient, which is 1 only within rounding.
    EXPECT_TRUE(nahe(si(1e-10L), 1, 1e-18L));
    // si is even: sin(π/2) / (π/2) = 2/π at both signs.
    EXPECT_TRUE(nahe(si(PI_L / 2), 2 / PI_L));
    EXPECT_TRUE(nahe(si(-PI_L / 2), 2 / PI_L));
    EXPECT_NE(si(PI_L), 0);  // sin of the extended π is tiny, not zero
    EXPECT_LT(ext::betrag(si(PI_L)), 1e-19L);
}

// Expected values of one sample. Magnitude and dB are not listed because the test derives them
// from re and im.
struct WertFall {
    const char* name;
    // Cast to Zeitfunktion: 0 examines pulse 1, 1 examines pulse 2.
    int zeitfunktion;
    int impuls;  // the pulse set up by the case; the other keeps its default
    Puls puls;
    Extended w;
    Extended re, im, winkel_grad;
};

// The stored sample, with magnitude, dB and angle, for pulses whose densities are known in closed form.
TEST_F(SpektrumWerteTest, StoredSampleForKnownDensities) {
    const Extended rt2 = ext::wurzel(2);
    // A rectangle with U = T = 1 has the density si(π/2) = 2/π at w = π. A shift of 1/4 multiplies
    // it by e^{-jπ/4}, which gives the parts √2/π and -√2/π and the angle -45. At w = ±2π/T the
    // bell's closed form is 0 / 0, so those rows expect the limit: U = 3 and T = 2 give U T / 4 =
    // 1.5.
    const WertFall faelle[] = {
        {"rectangle unchanged at pi (pulse 2 set but not examined)", 0, 1, {Impulsform::rechteck, 0, 1, 1, 0}, PI_L,
         2 / PI_L, 0, 0},
        {"default pulse 2 at pi/4: positive imaginary part", 1, 2, {Impulsform::rechteck, 0, -1, 1, 2}, PI_L / 4, 0,
         8 * Extended(std::sin(ext::als_long_double(PI_L / 8))) / PI_L, 90},
        {"rectangle shifted by 1/4 at pi: sign of the shift factor", 0, 1, {Impulsform::rechteck, 0, 1, 1, 0.25L}, PI_L,
         rt2 / PI_L, -rt2 / PI_L, -45},
        {"rectangle shifted by -1/4 at pi", 0, 1, {Impulsform::rechteck, 0, 1, 1, -0.25L}, PI_L, rt2 / PI_L, rt2 / PI_L, 45},
        {"negative rectangle at pi: angle 180", 0, 1, {Impulsform::rechteck, 0, -1, 1, 0}, PI_L, -2 / PI_L, 0, 180},
        {"triangle unchanged at 2 pi", 0, 1, {Impulsform::dreieck, 0, 1, 1, 0}, ZWEI_PI_L, 2 / (PI_L * PI_L), 0, 0},
        {"triangle differentiated at 2 pi", 0, 1, {Impulsform::dreieck, 1, 1, 1, 0}, ZWEI_PI_L, 0, 4 / PI_L, 90},
        {"bell unchanged at pi", 0, 1, {Impulsform::cos2, 0, 1, 1, 0}, PI_L, 4 / (3 * PI_L), 0, 0},
        {"bell unchanged at exactly 2 pi: limit U T / 4", 0, 1, {Impulsform::cos2, 0, 1, 1, 0}, ZWEI_PI_L, 0.25L, 0, 0},
        {"bell unchanged at exactly -2 pi", 0, 1, {Impulsform::cos2, 0, 1, 1, 0}, -ZWEI_PI_L, 0.25L, 0, 0},
        {"bell differentiated at exactly 2 pi: limit U pi / 2", 0, 1, {Impulsform::cos2, 1, 1, 1, 0}, ZWEI_PI_L, 0,
         PI_L / 2, 90},
        {"bell differentiated at exactly -2 pi: limit -U pi / 2", 0, 1, {Impulsform::cos2, 1, 1, 1, 0}, -ZWEI_PI_L, 0,
         -PI_L / 2, -90},
        {"bell, T = 2, at exactly pi: limit U T / 4", 0, 1, {Impulsform::cos2, 0, 3, 2, 0}, PI_L, 1.5L, 0, 0},
        {"bell, T = 1/2, differentiated at exactly -4 pi, pulse 2", 1, 2, {Impulsform::cos2, 1, -2, 0.5L, 0},
         -2 * ZWEI_PI_L, 0, PI_L, 90},
        {"bell at exactly 2 pi shifted by 1/4", 0, 1, {Impulsform::cos2, 0, 1, 1, 0.25L}, ZWEI_PI_L, 0, -0.25L, -90},
        {"bell differentiated at exactly 2 pi shifted by 1/4", 0, 1, {Impulsform::cos2, 1, 1, 1, 0.25L}, ZWEI_PI_L,
         PI_L / 2, 0, 0},
        {"rectangle differentiated, T = 2, at pi/2", 0, 1, {Impulsform::rechteck, 1, 1, 2, 0}, PI_L / 2, 0, 2, 90},
        {"negative rectangle differentiated, shifted by 1/2, at pi/2", 0, 1, {Impulsform::rechteck, 1, -1, 1, 0.5L},
         PI_L / 2, -1, -1, -135},
    };
    for (const WertFall& f : faelle) {
        SCOPED_TRACE(f.name);
        Einstellungen e;
        e.zeitfunktion = static_cast<Zeitfunktion>(f.zeitfunktion);
        setze_impuls(e, f.impuls - 1, f.puls);  // the table counts pulses from 1
        spektrum_berechnen(e, s, 7, f.w);
        // No row has a density of zero, so the logarithm taken of this magnitude below is finite.
        const Extended a = Extended(std::hypot(ext::als_long_double(f.re), ext::als_long_double(f.im)));
        // A part expected to be 0 can come out as a rounding remnant, for example from the cosine
        // of a rounded π/2, so the parts are compared within a tolerance.
        EXPECT_TRUE(nahe(s.realteil[7], f.re, 1e-15L, 1e-18L));
        EXPECT_TRUE(nahe(s.imagteil[7], f.im, 1e-15L, 1e-18L));
        EXPECT_TRUE(nahe(s.betrag[7], a, 1e-15L));
        EXPECT_TRUE(nahe(s.betrag_db[7], 20 * Extended(std::log10(ext::als_long_double(a))), 1e-14L, 1e-15L));
        EXPECT_TRUE(nahe(s.winkel[7], f.winkel_grad, 1e-15L, 1e-14L));
    }
}

// atan2 gives ±π/2 and π to extended precision here; degrees from them must keep that precision.
TEST_F(SpektrumWerteTest, AngleIsInDegreesAtExtendedPrecision) {
    // The last row needs an imaginary part of +0: with -0 and a negative real part atan2 returns
    // -π, and the angle would be -180.
    const struct {
        const char* name;
        Puls puls1;
        Extended grad;
    } faelle[] = {
        {"differentiated rectangle: +90", {Impulsform::rechteck, 1, 1, 1, 0}, 90},
        {"negative differentiated rectangle: -90", {Impulsform::rechteck, 1, -1, 1, 0}, -90},
        {"negative rectangle: 180", {Impulsform::rechteck, 0, -1, 1, 0}, 180},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Einstellungen e;
        setze_impuls(e, 0, f.puls1);
        spektrum_berechnen(e, s, 0, 1.25L);
        // The tolerance is far tighter than in the table test above. A conversion that used π
        // rounded to double would miss 90 degrees by about 3.5e-15 and fail here.
        EXPECT_TRUE(nahe(s.winkel[0], f.grad, 1e-18L, 0));
    }
}

TEST_F(SpektrumWerteTest, WorkedNumbersAsPrinted) {
    Einstellungen e;
    // si(π/2) = 2/π = 0.63662, and 20 · log10(0.63662) = -3.9224 dB.
    spektrum_berechnen(e, s, 0, PI_L);  // default pulse 1 at pi
    EXPECT_TRUE(nahe(s.realteil[0], 0.63662L, 1e-5L));
    EXPECT_EQ(s.imagteil[0], 0);
    EXPECT_TRUE(nahe(s.betrag_db[0], -3.9224L, 1e-5L));
    EXPECT_EQ(s.winkel[0], 0);

    e.zeitfunktion = Zeitfunktion::u2;  // default pulse 2 at pi/4
    // The shift of 2 gives e^{-jπ/2} = -j, and the negative polarity turns -j · si(π/8) into +j ·
    // 0.97450, hence 90 degrees.
    spektrum_berechnen(e, s, 1, PI_L / 4);
    EXPECT_TRUE(nahe(s.imagteil[1], 0.97450L, 1e-5L));
    EXPECT_TRUE(nahe(s.winkel[1], 90, 1e-15L));

    Einstellungen anders;
    anders.impulse[0].impulsform = Impulsform::dreieck;
    anders.impulse[0].einfluss = Einfluss::abgeleitet;
    // j w · 1/2 · si²(w/4) at w = 2π is j · π · (2/π)² = j · 4/π, about 1.27324.
    spektrum_berechnen(anders, s, 2, ZWEI_PI_L);
    EXPECT_TRUE(nahe(s.imagteil[2], 1.27324L, 1e-5L));
    anders.impulse[0].impulsform = Impulsform::cos2;
    anders.impulse[0].einfluss = Einfluss::unveraendert;
    // 1/2 · si(π/2) / (1 - 1/4) = 4 / (3π), about 0.42441.
    spektrum_berechnen(anders, s, 3, PI_L);
    EXPECT_TRUE(nahe(s.realteil[3], 0.42441L, 1e-5L));
}

// Where the density vanishes the magnitude is floored at 1e-100, i.e. -2000 dB, and the angle is 0
// whatever the signs of the zero parts.
TEST_F(SpektrumWerteTest, ZeroDensityIsStoredAtTheFloor) {
    // The density vanishes for different reasons: areas 1 and -1 cancel in the sum, the factor j w
    // is 0 at w = 0, or the peak value is 0.
    const struct {
        const char* name;
        int zeitfunktion;
        Puls puls1;
        Extended w;
    } faelle[] = {
        {"u ges of the defaults at w = 0: equal areas cancel", 2, {Impulsform::rechteck, 0, 1, 1, 0}, 0},
        {"differentiated rectangle at w = 0", 0, {Impulsform::rechteck, 1, 1, 1, 0.3L}, 0},
        {"differentiated triangle at w = 0", 0, {Impulsform::dreieck, 1, 1, 1, -2}, 0},
        {"differentiated bell at w = 0", 0, {Impulsform::cos2, 1, 5, 1, 1}, 0},
        {"peak value 0", 0, {Impulsform::dreieck, 0, 0, 1, 1}, 3.3L},
        {"peak value 0 at w = 0", 0, {Impulsform::cos2, 0, 0, 1, 0}, 0},
        {"negative pulse of peak value 0", 0, {Impulsform::rechteck, 0, -0.0L, 1, 0.5L}, 1.5L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Einstellungen e;
        e.zeitfunktion = static_cast<Zeitfunktion>(f.zeitfunktion);
        setze_impuls(e, 0, f.puls1);
        // The rows share cell 5, so without this reset the floor values of the previous row could
        // pass for a fresh result.
        s.betrag[5] = s.betrag_db[5] = 1;
        spektrum_berechnen(e, s, 5, f.w);
        EXPECT_EQ(s.realteil[5], 0);
        EXPECT_EQ(s.imagteil[5], 0);
        // The floor keeps the logarithm finite: 20 · log10(1e-100) = -2000.
        EXPECT_EQ(s.betrag[5], 1e-100L);
        EXPECT_TRUE(nahe(s.betrag_db[5], -2000, 1e-15L));
        EXPECT_EQ(s.winkel[5], 0);
    }
    // Each sample so far was at the floor, so minimum and maximum agree. This also shows that the
    // extremes take the floored magnitude, not the raw 0.
    EXPECT_EQ(s.betrag_min, 1e-100L);
    EXPECT_EQ(s.betrag_max, 1e-100L);

    // Both pulses negative with peak value 0 (reachable after the "both zero" refusal): the two
    // negative zeros must not make the angle 180.
    Einstellungen beide;
    beide.zeitfunktion = Zeitfunktion::uges;
    setze_impuls(beide, 0, {Impulsform::rechteck, 0, -0.0L, 1, 0.5L});
    setze_impuls(beide, 1, {Impulsform::dreieck, 0, -0.0L, 2, -1});
    // atan2 returns ±π for a real part of -0 even when the imaginary part is zero. The assertion
    // makes sure that both amplitudes really are -0; otherwise the angle check below would prove
    // nothing.
    ASSERT_TRUE(ext::negativ(beide.impulse[0].U()) && ext::negativ(beide.impulse[1].U()));
    spektrum_berechnen(beide, s, 5, 0);
    EXPECT_EQ(s.winkel[5], 0);
}

// Right next to w T = 2π the bell's quotient of two tiny numbers must not stray from the limit U T / 4
// (unchanged) and U π / 2 (differentiated).
TEST_F(SpektrumWerteTest, BellNextToThePoleStaysAtTheLimit) {
    Extended w = ZWEI_PI_L;
    for (int schritt = 1; schritt <= 6; ++schritt) {
        w = ext::naechste(w, 7.0L);
        // Reflects w about 2π: 2π + d becomes 2π - d. Both lie between 4 and 8, where the spacing
        // of floating-point numbers is constant, so the reflection is exact.
        const Extended w_unten = 2 * ZWEI_PI_L - w;  // as far below 2π
        for (Extended wert : {w, w_unten}) {
            SCOPED_TRACE(testing::Message() << "steps from 2 pi: " << schritt);
            Einstellungen e;
            setze_impuls(e, 0, {Impulsform::cos2, 0, 1, 1, 0});
            spektrum_berechnen(e, s, 0, wert);
            // So close to the pole, numerator and denominator are only a few rounding steps in
            // size, and an error of one step would move a plain quotient by far more than 1e-8.
            EXPECT_TRUE(nahe(s.realteil[0], 0.25L, 1e-8L));
            setze_impuls(e, 0, {Impulsform::cos2, 1, 1, 1, 0});
            spektrum_berechnen(e, s, 0, wert);
            EXPECT_TRUE(nahe(s.imagteil[0], PI_L / 2, 1e-8L));
        }
    }
}

TEST_F(SpektrumWerteTest, SumOfBothPulses) {
    Einstellungen e;
    e.impulse[0].impulsform = Impulsform::dreieck;
    e.impulse[0].dT = -0.7L;
    amplitude_setzen(e.impulse[0], 2);
    e.impulse[1].impulsform = Impulsform::cos2;
    e.impulse[1].einfluss = Einfluss::abgeleitet;
    const Extended w = 2.9L;
    Extended re[2], im[2];
    // Pulse 1 and pulse 2 are sampled alone at the same w, in cells 0 and 1, before the sum goes
    // to cell 2.
    for (int z = 0; z < 2; ++z) {
        e.zeitfunktion = static_cast<Zeitfunktion>(z);
        spektrum_berechnen(e, s, z, w);
        re[z] = s.realteil[z];
        im[z] = s.imagteil[z];
    }
    e.zeitfunktion = Zeitfunktion::uges;
    spektrum_berechnen(e, s, 2, w);
    // Exact equality: the sum must be formed from the same rounded densities that the single
    // pulses store.
    EXPECT_EQ(s.realteil[2], re[0] + re[1]);
    EXPECT_EQ(s.imagteil[2], im[0] + im[1]);
    // None of the four parts may be zero, or the sums above could match although a pulse had been
    // left out.
    EXPECT_NE(re[0] * re[1] * im[0] * im[1], 0);
}

// The ten extremes follow every sample, also one whose index is refused.
TEST_F(SpektrumWerteTest, ExtremesAreWidenedBySweepAndRefusedIndex) {
    Einstellungen e;
    e.zeitfunktion = Zeitfunktion::uges;
    e.impulse[1].impulsform = Impulsform::dreieck;
    // The factor 1.0001 moves the sweep off the exact multiples of 2π: n = 100 gives w = 1.0001 ·
    // 2π.
    for (int n = -300; n < 400; ++n) spektrum_berechnen(e, s, n, n * 0.01L * ZWEI_PI_L * 1.0001L);
    // The bounds are copied into the table, so it has to be built after the sweep.
    const struct {
        const char* name;
        const Abtastwerte& a;
        Extended lo, hi;
    } reihen[] = {
        {"realteil", s.realteil, s.real_min, s.real_max},  {"imagteil", s.imagteil, s.imag_min, s.imag_max},
        {"betrag", s.betrag, s.betrag_min, s.betrag_max},  {"betrag_db", s.betrag_db, s.db_min, s.db_max},
        {"winkel", s.winkel, s.winkel_min, s.winkel_max},
    };
    for (const auto& r : reihen) {
        SCOPED_TRACE(r.name);
        Extended lo = r.a[-300], hi = r.a[-300];
        for (int n = -300; n < 400; ++n) {
            lo = std::min(lo, r.a[n]);
            hi = std::max(hi, r.a[n]);
        }
        EXPECT_EQ(r.lo, lo);
        EXPECT_EQ(r.hi, hi);
        // Guards against a constant series, for which the two comparisons above would show little.
        EXPECT_LT(r.lo, r.hi);
    }

    // A refused sample still widens the extremes: a large triangle outgrows every stored sample.
    e.zeitfunktion = Zeitfunktion::u1;
    e.impulse[0].impulsform = Impulsform::dreieck;
    amplitude_setzen(e.impulse[0], 50);
    // At w = 0 the triangle's density is its area, 50 · 1 / 2 = 25. Index 1101 is one past the
    // end, so the call throws, yet the extremes must already include the 25.
    EXPECT_THROW(spektrum_berechnen(e, s, 1101, 0), std::out_of_range);
    EXPECT_EQ(s.real_max, 25);
    EXPECT_EQ(s.betrag_max, 25);
}

TEST_F(SpektrumWerteTest, IndexRangeIsMinus500To1100) {
    const Einstellungen e;
    // Both ends of the range are valid indices.
    for (const int n : {-500, 1100}) {
        SCOPED_TRACE(n);
        spektrum_berechnen(e, s, n, PI_L);
        EXPECT_TRUE(nahe(s.realteil[n], 2 / PI_L));
        EXPECT_TRUE(nahe(s.betrag[n], 2 / PI_L));
        EXPECT_NE(s.betrag_db[n], 0);
    }

    // 42 marks the cells, so that a stray write by a refused call shows up in the scan below.
    for (Abtastwerte* a : {&s.realteil, &s.imagteil, &s.betrag, &s.betrag_db, &s.winkel}) a->fill(42);
    // The first two indices lie directly outside the range, the others far away.
    for (const int n : {-501, 1101, -100000, 2000000}) {
        SCOPED_TRACE(n);
        EXPECT_THROW(spektrum_berechnen(e, s, n, 1), std::out_of_range);
        for (const Abtastwerte* a : {&s.realteil, &s.imagteil, &s.betrag, &s.betrag_db, &s.winkel})
            for (int k = Abtastwerte::N_MIN; k <= Abtastwerte::N_MAX; ++k) ASSERT_EQ((*a)[k], 42) << k;
    }
    // The const reference checks reading through the const access; the assignment below checks the
    // writable one.
    const Abtastwerte& fest = s.realteil;
    EXPECT_THROW(fest[-501], std::out_of_range);
    EXPECT_THROW(s.realteil[1101] = 0, std::out_of_range);
}
}  // namespace
