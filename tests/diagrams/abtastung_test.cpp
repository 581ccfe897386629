#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "gleiche_bits.h"
#include "diagramm_test_hilfe.h"
#include "naehe.h"

namespace {
constexpr Extended PI = 3.14159265358979323846264338327950288L;
constexpr Extended ALT = 12345;  // a value no sweep stores

// The five sample arrays of a spectrum.
std::array<Abtastwerte*, 5> alle(Spektrum& s) {
    return {&s.realteil, &s.imagteil, &s.betrag, &s.betrag_db, &s.winkel};
}

class AbtastungTest : public DiagrammTest {
protected:
    void abtasten() {
        nullstelle_bestimmen(e, d);
        spektrum_abtasten(e, d.spektrum, d.wo);
    }
    int erstes_n() const { return 100 * e.wmin_faktor; }
    int letztes_n() const { return 100 * e.wmax_faktor + 99; }
    Extended kleinster_betrag() const {
        Extended m = s.betrag[erstes_n()];
        for (int n = erstes_n(); n <= letztes_n(); ++n) m = std::min(m, s.betrag[n]);
        return m;
    }

    Spektrum& s = d.spektrum;
};

TEST_F(AbtastungTest, SweepsFromWminTo99SamplesBeyondWmax) {
    struct Fall {
        int wmin, wmax;
    };
    for (const Fall f : {Fall{-3, 3}, Fall{0, 1}, Fall{-5, 10}}) {
        SCOPED_TRACE(testing::Message() << f.wmin << " .. " << f.wmax);
        e.wmin_faktor = f.wmin;
        e.wmax_faktor = f.wmax;
        for (Abtastwerte* a : alle(s)) a->fill(ALT);
        ASSERT_NO_THROW(abtasten());
        for (int n = Abtastwerte::N_MIN; n <= Abtastwerte::N_MAX; ++n) {
            const bool abgetastet = n >= 100 * f.wmin && n <= 100 * f.wmax + 99;
            for (Abtastwerte* a : alle(s))
                if (((*a)[n] != ALT) != abgetastet) {
                    ADD_FAILURE() << "element " << n << (abgetastet ? " not written" : " written");
                    break;
                }
        }
    }
}

// Sample n lies at n / 100 multiples of wo, stretched by 1.0001; the default pulse 1 is the unit
// rectangle, whose spectrum is si(w / 2).
TEST_F(AbtastungTest, SampleIndexStandsForItsFrequency) {
    abtasten();
    EXPECT_EQ(s.realteil[0], 1);
    for (const int n : {-300, -250, -1, 1, 50, 100, 137, 399}) {
        const Extended w = n / 100.0L * 2 * PI * 1.0001L;
        EXPECT_TRUE(nahe(s.realteil[n], Extended(std::sin(ext::als_long_double(w / 2))) / (w / 2), 1e-12L)) << "n = " << n;
    }
}

TEST_F(AbtastungTest, DefaultRangesAndDecibels) {
    abtasten();
    // Every magnitude of the unit rectangle's samples is at least 1e-10: the scale starts at the smallest.
    EXPECT_GT(s.betrag_min, 1e-10L);
    EXPECT_EQ(s.betrag_min, kleinster_betrag());
    EXPECT_EQ(s.betrag_max, 1);
    EXPECT_EQ(s.winkel_min, -180);
    EXPECT_EQ(s.winkel_max, 180);
    EXPECT_EQ(s.real_max, 1);
    EXPECT_LT(s.real_min, -0.2L);  // the first side lobe of si
    // Every imaginary part is zero: the scale is the least one around 0.
    EXPECT_EQ(s.imag_min, -1e-10L);
    EXPECT_EQ(s.imag_max, 1e-10L);

    EXPECT_EQ(s.db_min, -60);
    EXPECT_EQ(s.db_max, 0);
    EXPECT_EQ(s.betrag_db[0], 0);
    EXPECT_EQ(s.betrag_db[100], -60);  // about -80 dB near the first zero, held at the floor
    for (int n = erstes_n(); n <= letztes_n(); ++n) {
        const Extended erwartet = std::max<Extended>(20 * Extended(std::log10(ext::als_long_double(s.betrag[n]))), -60);
        if (!nahe(s.betrag_db[n], erwartet, 1e-15L, 1e-15L)) {
            ADD_FAILURE() << "n = " << n << ": " << nahe(s.betrag_db[n], erwartet, 1e-15L, 1e-15L).message();
            break;
        }
    }
}

// A pulse whose spectrum vanishes at w = 0 pulls the linear scale down to 0.
TEST_F(AbtastungTest, MagnitudeScaleStartsAtZeroBelow1e10) {
    struct Fall {
        const char* name;
        int einfluss1, zeitfunktion;
    };
    for (const Fall f : {Fall{"u1 abgeleitet", 1, 0}, Fall{"u ges aus gleichen Flaechen", 0, 2}}) {
        SCOPED_TRACE(f.name);
        e.impulse[0].einfluss = static_cast<Einfluss>(f.einfluss1);
        e.zeitfunktion = static_cast<Zeitfunktion>(f.zeitfunktion);
        abtasten();
        EXPECT_EQ(s.betrag_min, 0);
        EXPECT_LT(kleinster_betrag(), 1e-10L);
        EXPECT_EQ(s.betrag_db[0], -60);
    }
}

TEST_F(AbtastungTest, ExaminedPulseWithoutPeakValue) {
    e.impulse[0].Uabs = 0;
    abtasten();
    EXPECT_EQ(s.betrag_min, 0);
    EXPECT_EQ(s.betrag_max, Extended(1e-100L) + Extended(1e-10L));
    EXPECT_EQ(s.real_min, -1e-10L);
    EXPECT_EQ(s.real_max, 1e-10L);
    EXPECT_EQ(s.imag_min, -1e-10L);
    EXPECT_EQ(s.imag_max, 1e-10L);
    for (int n = erstes_n(); n <= letztes_n(); ++n)
        if (s.betrag_db[n] != 0) {
            ADD_FAILURE() << "n = " << n << ": " << static_cast<double>(s.betrag_db[n]) << " dB";
            break;
        }
}

// Two differentiated rectangles of opposite polarity a third apart: the magnitude
// 4 |sin(w / 2) sin(w / 6)| peaks at 1.5 wo, among the samples beyond w max, which set the scale.
TEST_F(AbtastungTest, LargestMagnitudeBeyondWmaxSetsTheScale) {
    e.wmin_faktor = 0;
    e.wmax_faktor = 1;
    e.impulse[0].einfluss = e.impulse[1].einfluss = Einfluss::abgeleitet;
    e.impulse[1].dT = 1.0L / 3;
    e.zeitfunktion = Zeitfunktion::uges;
    abtasten();
    EXPECT_TRUE(nahe(s.betrag_max, 4, 1e-6L));
    EXPECT_TRUE(nahe(s.betrag_db[150], 0, 0, 1e-6L));
    for (int n = 0; n <= 100; ++n) EXPECT_LT(s.betrag_db[n], -3) << "n = " << n;
}

// The last step of the sweep on hand-set extremes.
TEST_F(DiagrammTest, DisplayRangesFromExtremes) {
    Spektrum& s = d.spektrum;
    struct Fall {
        const char* name;
        Extended min, max;        // the extremes as the sweep left them
        Extended betrag_lo, betrag_hi;  // as magnitude extremes
        Extended teil_lo, teil_hi;      // as real or imaginary extremes
    };
    const Fall faelle[] = {
        {"Konstant", 0.5L, 0.5L, Extended(0.5L) - Extended(1e-10L), Extended(0.5L) + Extended(1e-10L), -1e-10L, 0.5L},
        {"KonstantKlein", 3e-10L, 3e-10L, Extended(3e-10L) - Extended(1e-10L), Extended(3e-10L) + Extended(1e-10L), -1e-10L, 3e-10L},
        {"KonstantUnterGrenze", 1.5e-10L, 1.5e-10L, 0, Extended(1.5e-10L) + Extended(1e-10L), -1e-10L, 1.5e-10L},
        {"UeberallBoden", 1e-100L, 1e-100L, 0, Extended(1e-100L) + Extended(1e-10L), -1e-10L, 1e-10L},
        {"KleinsterUnterGrenze", 1e-11L, 1, 0, 1, -1e-10L, 1},
        {"KleinsterAufGrenze", 1e-10L, 1, 1e-10L, 1, -1e-10L, 1},
        {"KleinsterGross", 0.2L, 1, 0.2L, 1, -1e-10L, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        s.betrag_min = s.real_min = s.imag_min = f.min;
        s.betrag_max = s.real_max = s.imag_max = f.max;
        s.winkel_min = -3;
        s.winkel_max = 17;
        anzeigebereiche_bestimmen(s);
        EXPECT_EQ(s.betrag_min, f.betrag_lo);
        EXPECT_EQ(s.betrag_max, f.betrag_hi);
        EXPECT_EQ(s.real_min, f.teil_lo);
        EXPECT_EQ(s.real_max, f.teil_hi);
        EXPECT_EQ(s.imag_min, f.teil_lo);
        EXPECT_EQ(s.imag_max, f.teil_hi);
        EXPECT_EQ(s.winkel_min, -180);
        EXPECT_EQ(s.winkel_max, 180);
    }
}

// Real and imaginary scales always contain 0, with ends at the extremes, not made symmetric.
TEST_F(DiagrammTest, RealAndImaginaryRangesContainZero) {
    Spektrum& s = d.spektrum;
    struct Fall {
        Extended min, max, lo, hi;
    };
    const Fall faelle[] = {
        {-2, -1, -2, 1e-10L}, {-0.3L, 0.7L, -0.3L, 0.7L}, {0, 0, -1e-10L, 1e-10L},
        {-5e-11L, 5e-11L, -1e-10L, 1e-10L}, {-1e-10L, 1e-10L, -1e-10L, 1e-10L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.min) << " .. " << static_cast<double>(f.max));
        s.betrag_min = 0;
        s.betrag_max = 1;
        s.real_min = f.min;
        s.real_max = f.max;
        s.imag_min = -f.max;
        s.imag_max = -f.min;
        anzeigebereiche_bestimmen(s);
        EXPECT_EQ(s.real_min, f.lo);
        EXPECT_EQ(s.real_max, f.hi);
        EXPECT_EQ(s.imag_min, -f.hi);
        EXPECT_EQ(s.imag_max, -f.lo);
    }
}
}  // namespace

// The diagrams sweep only the quantities of their display mode: those are the full sweep's bits, the
// left-out ones are 0 (dB values also in their range), whatever the arrays held before.
TEST_F(AbtastungTest, DisplayModeSweepsOnlyItsQuantities) {
    struct Fall {
        Darstellung darstellung;
        bool db, winkel;
    };
    e.impulse[0].impulsform = Impulsform::cos2;
    e.impulse[1].impulsform = Impulsform::dreieck;
    e.impulse[1].dT = 1.5L;
    e.zeitfunktion = Zeitfunktion::uges;
    e.wmin_faktor = -2;
    nullstelle_bestimmen(e, d);
    Spektrum alles;
    spektrum_abtasten(e, alles, d.wo);
    for (const Fall f : {Fall{Darstellung::betrag_linear, false, true}, Fall{Darstellung::betrag_db, true, true},
                         Fall{Darstellung::real_imag, false, false}}) {
        SCOPED_TRACE(static_cast<int>(f.darstellung));
        for (Abtastwerte* a : alle(s)) a->fill(ALT);
        spektrum_abtasten(e, s, d.wo, nullptr, spalten_fuer(f.darstellung));
        EXPECT_EQ(s.spalten.db, f.db);
        EXPECT_EQ(s.spalten.winkel, f.winkel);
        const auto gleich = [](const Abtastwerte& a, const Abtastwerte& b, int n) { return gleiche_bits(a[n], b[n]); };
        for (int n = erstes_n(); n <= letztes_n(); ++n) {
            ASSERT_TRUE(gleich(s.realteil, alles.realteil, n) && gleich(s.imagteil, alles.imagteil, n) &&
                        gleich(s.betrag, alles.betrag, n))
                << n;
            ASSERT_TRUE(f.db ? gleich(s.betrag_db, alles.betrag_db, n) : s.betrag_db[n] == 0) << n;
            ASSERT_TRUE(f.winkel ? gleich(s.winkel, alles.winkel, n) : s.winkel[n] == 0) << n;
        }
        EXPECT_EQ(s.betrag_max, alles.betrag_max);
        if (f.db) {
            EXPECT_EQ(s.db_bezug, alles.db_bezug);
            EXPECT_EQ(s.db_min, alles.db_min);
        } else {
            EXPECT_EQ(s.db_bezug, 0);
            EXPECT_EQ(s.db_min, 0);
            EXPECT_EQ(s.db_max, 0);
        }
    }
}
