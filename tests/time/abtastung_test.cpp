#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "zeitdiagramm.h"
#include "zeitwert.h"
#include "zustand.h"

namespace {
class AbtastungTest : public testing::Test {
protected:
    void SetUp() override { zustand = Zustand{}; }

    // Every stored sample must be exactly what zeitwert gives at that instant.
    void expect_rows_equal_zeitwert() {
        zeitwerte_abtasten();
        long double u_min = u_werte[0][0], u_max = u_werte[0][0];
        int abweichungen = 0;
        for (unsigned k = 1; k <= 3; ++k)
            for (int j = 0; j <= ZEIT_SCHRITTE; ++j) {
                const long double v = zeitwert(k, abtastzeit(j, zustand.t_min, zustand.t_max));
                if (u_werte[k - 1][j] != v && ++abweichungen <= 3)
                    ADD_FAILURE() << "row " << k << " sample " << j << ": " << static_cast<double>(u_werte[k - 1][j])
                                  << " != " << static_cast<double>(v);
                u_min = std::fmin(u_min, v);
                u_max = std::fmax(u_max, v);
            }
        EXPECT_EQ(abweichungen, 0);
        EXPECT_EQ(zustand.u_min, u_min);
        EXPECT_EQ(zustand.u_max, u_max);
    }
};

TEST_F(AbtastungTest, SamplesEqualZeitwertForEveryShapeAndForm) {
    // Overlapping pulses, so that u ges adds non-zero values of both.
    const std::string formen[] = {FORM_RECHTECK, FORM_DREIECK, FORM_COS2};
    for (const std::string& form1 : formen)
        for (int einfluss1 : {0, 1})
            for (const std::string& form2 : formen)
                for (int einfluss2 : {0, 1}) {
                    SCOPED_TRACE(form1 + "/" + std::to_string(einfluss1) + " + " + form2 + "/" +
                                 std::to_string(einfluss2));
                    zustand = Zustand{};
                    zustand.impulsform1 = form1, zustand.einfluss1 = einfluss1;
                    zustand.impulsform2 = form2, zustand.einfluss2 = einfluss2;
                    zustand.U1 = 1.5L, zustand.T1 = 1, zustand.dT1 = 0;
                    zustand.U2 = -0.8L, zustand.T2 = 0.7L, zustand.dT2 = 0.3L;
                    zeitbereich_bestimmen();
                    expect_rows_equal_zeitwert();
                }
}

// A slope of 2e12 cancels at the centre only after it has swallowed the unchanged pulse 2.
TEST_F(AbtastungTest, SamplesKeepTheOrderOfAdditions) {
    zustand.impulsform1 = FORM_DREIECK, zustand.einfluss1 = 1;
    zustand.U1 = 100, zustand.T1 = 1e-10L, zustand.dT1 = 0;
    zustand.U2 = 1e-10L, zustand.T2 = 1, zustand.dT2 = 0;
    zustand.t_min = -1e-10L, zustand.t_max = 1e-10L;
    expect_rows_equal_zeitwert();
}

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
