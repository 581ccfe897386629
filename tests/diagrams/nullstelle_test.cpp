/*
 * Checks how the reference frequency wo is derived from the two pulses and how it appears in the
 * caption. Each table row sets pulse shapes and widths, runs nullstelle_bestimmen on the settings
 * and compares the results left in the shared diagram data, then the text wo_text makes from them.
 * A separate test repeats the calculation on the same data with a decimal comma.
 */
#include <gtest/gtest.h>

#include <string>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "diagramm_test_hilfe.h"
#include "naehe.h"

namespace {
constexpr Extended PI = 3.14159265358979323846264338327950288L;
const std::string TITEL = "1. Nullstelle im Spektrum bei   wo = ";

struct NullstellenFall {
    const char* name;
    Impulsform form1;
    Extended T1;
    Impulsform form2;
    Extended T2;
    int zeitfunktion, einfluss1;
    Extended U2abs;
    // Expected first zeros of the two pulses, then the reference frequency, which in every row is
    // the larger of the two.
    Extended wo1, wo2, wo;
    // Only the number; the test puts TITEL in front of it.
    std::string beschriftung;
};

// The rectangle rows expect 2 * PI / T, the triangle and cos2 rows 4 * PI / T: a triangle of width
// 0.5 gives 8 * PI = 25.13, which beats the 2 * PI of a rectangle of width 1.
const NullstellenFall FAELLE[] = {
    {"ZweiRechtecke", Impulsform::rechteck, 1, Impulsform::rechteck, 1, 0, 0, 1, 2 * PI, 2 * PI, 2 * PI, "6.283E+000"},
    // The second pulse sets the scale although only u1 is shown.
    {"ZweiterImpulsBestimmt", Impulsform::rechteck, 1, Impulsform::dreieck, 0.5L, 0, 0, 1, 2 * PI, 8 * PI, 8 * PI, "2.513E+001"},
    // ... and even when its peak value is 0.
    {"ZweiterOhneScheitelwert", Impulsform::rechteck, 1, Impulsform::dreieck, 0.5L, 0, 0, 0, 2 * PI, 8 * PI, 8 * PI, "2.513E+001"},
    {"ErsterBestimmt", Impulsform::cos2, 0.25L, Impulsform::rechteck, 1, 1, 0, 1, 16 * PI, 2 * PI, 16 * PI, "5.027E+001"},
    // Differentiating does not move the first zero.
    {"Abgeleitet", Impulsform::dreieck, 2, Impulsform::rechteck, 2, 2, 1, 1, 2 * PI, PI, 2 * PI, "6.283E+000"},
    {"KleinsteBreite", Impulsform::rechteck, 1e-10L, Impulsform::cos2, 10, 0, 0, 1, 2e10L * PI, 0.4L * PI, 2e10L * PI,
     "6.283E+010"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const NullstellenFall& f, std::ostream* os) { *os << f.name; }

class NullstelleTest : public DiagrammTest, public testing::WithParamInterface<NullstellenFall> {};

TEST_P(NullstelleTest, ReferenceFrequencyAndCaption) {
    const NullstellenFall& f = GetParam();
    e.impulse[0].impulsform = f.form1;
    e.impulse[0].T = f.T1;
    e.impulse[1].impulsform = f.form2;
    e.impulse[1].T = f.T2;
    e.zeitfunktion = static_cast<Zeitfunktion>(f.zeitfunktion);
    e.impulse[0].einfluss = static_cast<Einfluss>(f.einfluss1);
    e.impulse[1].Uabs = f.U2abs;

    nullstelle_bestimmen(e, d);
    EXPECT_TRUE(nahe(d.wo1, f.wo1));
    EXPECT_TRUE(nahe(d.wo2, f.wo2));
    EXPECT_TRUE(nahe(d.wo, f.wo));
    EXPECT_EQ(wo_text(d.wo), TITEL + f.beschriftung);
}

// The row names become part of the test names, so they must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Faelle, NullstelleTest, testing::ValuesIn(FAELLE),
                         [](const testing::TestParamInfo<NullstellenFall>& info) { return info.param.name; });

TEST_F(DiagrammTest, CaptionUsesTheLocaleSeparatorAndFollowsEveryChange) {
    const Schreibweise komma(Sprache::de, ',');
    nullstelle_bestimmen(e, d);
    EXPECT_EQ(wo_text(d.wo, komma), TITEL + "6,283E+000");

    // Values left in the diagrams' data by an earlier call do not linger: a wider pulse lowers wo again.
    e.impulse[0].T = e.impulse[1].T = 0.5L;
    // Halving the width from 1 to 0.5 doubles wo to 4 * PI = 12.57.
    nullstelle_bestimmen(e, d);
    EXPECT_EQ(wo_text(d.wo, komma), TITEL + "1,257E+001");
    e.impulse[0].T = e.impulse[1].T = 2;
    nullstelle_bestimmen(e, d);
    EXPECT_EQ(wo_text(d.wo, komma), TITEL + "3,142E+000");
    EXPECT_TRUE(nahe(d.wo, PI));
}

}  // namespace
