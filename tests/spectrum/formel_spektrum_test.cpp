/*
 * Checks that text_spektrum writes a pulse's spectrum as one line of text, character by character.
 * Each table row is turned into a pulse by impuls_aus, passed to text_spektrum with its title and
 * compared with the full expected line. The rows cover rectangle, triangle and bell, unchanged and
 * differentiated, with both polarities and with and without a shift. A second test repeats a bell
 * with a comma as decimal separator.
 */
#include <gtest/gtest.h>

#include <string>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "formel_spektrum.h"
#include "amplitude.h"
#include "zahlformat.h"

namespace {
// The title ends in two spaces and text_spektrum adds one before the bracket, so the expected
// lines have three spaces after U1.
const std::string TITEL1 = "Impuls 1 :  U1  ";
const std::string TITEL2 = "Impuls 2 :  U2  ";

struct TextFall {
    const char* name;
    Impulsform impulsform;
    int polung;
    // A reference, not a copy: the rows bind to TITEL1 and TITEL2, which outlive the table.
    const std::string& titel;
    // U is the peak value without sign, since polung carries the sign. A positive dT must print as
    // exp ( - j w ... ), a negative one as exp ( + j w ... ).
    Extended U, T, dT;
    int form;
    std::string erwartet;
};

class FormelSpektrumTest : public testing::Test {
protected:
};

// The printed numbers follow from U, T and dT. A triangle with U = 3 and T = 2 has the factor U T
// / 2 = 3 and the si argument T / 4 = 0.5; a bell with T = 2 has (T / 2π)² = 0.1013 in front of
// w². Differentiating a bell cancels T from its leading factor, so U = 7 prints as 7.000E+000.
TEST_F(FormelSpektrumTest, LinesFollowTheTemplatesExactly) {
    const TextFall faelle[] = {
        {"rectangle, default pulse 1", Impulsform::rechteck, +1, TITEL1, 1, 1, 0, 0,
         "Impuls 1 :  U1   ( j w ) = + 1.000E+000 · si ( w · 5.000E-001 )"},
        {"rectangle, default pulse 2", Impulsform::rechteck, -1, TITEL2, 1, 1, 2, 0,
         "Impuls 2 :  U2   ( j w ) = - 1.000E+000 · si ( w · 5.000E-001 ) · exp ( - j w · 2.000E+000 )"},
        {"rectangle, U T and T / 2 with a negative shift", Impulsform::rechteck, +1, TITEL2, 2.5L, 3, -0.125L, 0,
         "Impuls 2 :  U2   ( j w ) = + 7.500E+000 · si ( w · 1.500E+000 ) · exp ( + j w · 1.250E-001 )"},
        {"rectangle differentiated, default pulse 1", Impulsform::rechteck, +1, TITEL1, 1, 1, 0, 1,
         "Impuls 1 :  U1   ( j w ) = + j · 2.000E+000 · sin ( w · 5.000E-001 )"},
        {"rectangle differentiated, T = 2: the width enters only the sine", Impulsform::rechteck, +1, TITEL1, 1, 2,
         0, 1, "Impuls 1 :  U1   ( j w ) = + j · 2.000E+000 · sin ( w · 1.000E+000 )"},
        {"rectangle differentiated, negative, shifted", Impulsform::rechteck, -1, TITEL2, 3, 1, 2, 1,
         "Impuls 2 :  U2   ( j w ) = - j · 6.000E+000 · sin ( w · 5.000E-001 ) · exp ( - j w · 2.000E+000 )"},
        {"triangle, negative polarity and shift", Impulsform::dreieck, -1, TITEL1, 3, 2, -1, 0,
         "Impuls 1 :  U1   ( j w ) = - 3.000E+000 · si ² ( w · 5.000E-001 ) · exp ( + j w · 1.000E+000 )"},
        {"triangle differentiated, positive shift", Impulsform::dreieck, +1, TITEL1, 1, 1, 2, 1,
         "Impuls 1 :  U1   ( j w ) = + j w · 5.000E-001 · si ² ( w · 2.500E-001 ) · exp ( - j w · 2.000E+000 )"},
        {"triangle differentiated, negative, no shift", Impulsform::dreieck, -1, TITEL2, 4, 0.5L, 0, 1,
         "Impuls 2 :  U2   ( j w ) = - j w · 1.000E+000 · si ² ( w · 1.250E-001 )"},
        {"bell, negative shift", Impulsform::cos2, +1, TITEL1, 1, 1, -1, 0,
         "Impuls 1 :  U1   ( j w ) = + 5.000E-001 · si ( w · 5.000E-001 ) / ( 1 - w² · 2.533E-002 ) · exp ( + j w · "
         "1.000E+000 )"},
        {"bell, T = 2", Impulsform::cos2, -1, TITEL2, 1, 2, 0, 0,
         "Impuls 2 :  U2   ( j w ) = - 1.000E+000 · si ( w · 1.000E+000 ) / ( 1 - w² · 1.013E-001 )"},
        {"bell differentiated, negative polarity", Impulsform::cos2, -1, TITEL1, 1, 1, 0, 1,
         "Impuls 1 :  U1   ( j w ) = - j · 1.000E+000 · sin ( w · 5.000E-001 ) / ( 1 - w² · 2.533E-002 )"},
        {"bell differentiated, U written as entered, positive shift", Impulsform::cos2, +1, TITEL2, 7, 2, 0.5L, 1,
         "Impuls 2 :  U2   ( j w ) = + j · 7.000E+000 · sin ( w · 1.000E+000 ) / ( 1 - w² · 1.013E-001 ) · exp ( - j "
         "w · 5.000E-001 )"},
        {"shift -0 writes no shift factor", Impulsform::rechteck, +1, TITEL1, 1, 1, -0.0L, 0,
         "Impuls 1 :  U1   ( j w ) = + 1.000E+000 · si ( w · 5.000E-001 )"},
        {"tiny shift still writes its factor", Impulsform::dreieck, +1, TITEL1, 1, 1, -1e-30L, 0,
         "Impuls 1 :  U1   ( j w ) = + 5.000E-001 · si ² ( w · 2.500E-001 ) · exp ( + j w · 1.000E-030 )"},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(text_spektrum(impuls_aus(f.impulsform, f.polung, f.U, f.T, f.dT, f.form), f.titel), f.erwartet);
    }
}

TEST_F(FormelSpektrumTest, NumbersUseTheLocaleSeparator) {
    // U = T = 1 gives the leading factor 0.5. The comma has to appear in all four numbers, the
    // shift included.
    EXPECT_EQ(text_spektrum(impuls_aus(Impulsform::cos2, -1, 1, 1, 2.5L, 0), TITEL2, ','),
              "Impuls 2 :  U2   ( j w ) = - 5,000E-001 · si ( w · 5,000E-001 ) / ( 1 - w² · 2,533E-002 ) · exp ( - j w "
              "· 2,500E+000 )");
}

}  // namespace
