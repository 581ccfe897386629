/*
 * Checks the formula line of a pulse in the time domain as complete strings. Each case is turned
 * into a pulse by impuls_aus and into text by text_zeit, and the result must match character for
 * character, runs of spaces included. A second test repeats the first case with a decimal comma.
 */
#include <gtest/gtest.h>

#include <string>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "formel_zeit.h"
#include "amplitude.h"
#include "zahlformat.h"

namespace {
// The title is handed to text_zeit and comes back as the start of the line, so the expected
// strings repeat it in full.
const std::string TITEL1 = "Impuls 1 :  u1  ( t ) = ";
const std::string TITEL2 = "Impuls 2 :  u2  ( t ) = ";

// One expected line with the pulse that yields it. polung is +1 or -1, and form is 0 for the
// unchanged pulse and 1 for the differentiated one.
struct TextFall {
    const char* name;
    Impulsform impulsform;
    int polung;
    // Only a reference: the string must outlive the case, as the titles at namespace scope do.
    const std::string& titel;
    Extended U, T, dT;
    int form;
    std::string erwartet;
};

class FormelZeitTest : public testing::Test {
protected:
};

// The printed numbers are derived from U, T and dT. Limits are T / 2, and the spikes of the
// rectangle sit at dT - T / 2 and dT + T / 2. The slope of the triangle is 2 * U / T, so U = 3 and
// T = 4 print 1.500E+000. The bell prints U / 2 and the factor 2 / T; differentiated, its peak is
// pi * U / T, 3.142E+000 for U = T = 2.
TEST_F(FormelZeitTest, LinesFollowTheTemplatesExactly) {
    // Signs are where the templates differ. Rectangle and triangle turn a negative shift into "t +
    // 1.000E+000", while the bell keeps "t - -1.000E+000" inside the cosine or sine. The
    // differentiated bell starts with the opposite sign of its pulse, and a spike exactly at 0
    // prints as "delta ( t )".
    const TextFall faelle[] = {
        {"rectangle, default pulse 1", Impulsform::rechteck, +1, TITEL1, 1, 1, 0, 0,
         "Impuls 1 :  u1  ( t ) = + 1.000E+000    für  -5.000E-001 < t - 0.000E+000 < +5.000E-001        sonst 0"},
        {"rectangle, default pulse 2", Impulsform::rechteck, -1, TITEL2, 1, 1, 2, 0,
         "Impuls 2 :  u2  ( t ) = - 1.000E+000    für  -5.000E-001 < t - 2.000E+000 < +5.000E-001        sonst 0"},
        {"rectangle, negative shift", Impulsform::rechteck, +1, TITEL1, 2.5L, 3, -1.25L, 0,
         "Impuls 1 :  u1  ( t ) = + 2.500E+000    für  -1.500E+000 < t + 1.250E+000 < +1.500E+000        sonst 0"},
        {"rectangle differentiated, default pulse 1", Impulsform::rechteck, +1, TITEL1, 1, 1, 0, 1,
         "Impuls 1 :  u1  ( t ) =  + 1.000E+000 · delta ( t + 5.000E-001 ) - 1.000E+000 · delta ( t - 5.000E-001 )"},
        {"rectangle differentiated, rising edge at 0", Impulsform::rechteck, +1, TITEL1, 1, 1, 0.5L, 1,
         "Impuls 1 :  u1  ( t ) =  + 1.000E+000 · delta ( t ) - 1.000E+000 · delta ( t - 1.000E+000 )"},
        {"rectangle differentiated, negative, falling edge at 0", Impulsform::rechteck, -1, TITEL2, 2, 1, -0.5L, 1,
         "Impuls 2 :  u2  ( t ) =  - 2.000E+000 · delta ( t + 1.000E+000 ) + 2.000E+000 · delta ( t )"},
        {"triangle, negative shift and polarity", Impulsform::dreieck, -1, TITEL1, 3, 2, -1, 0,
         "Impuls 1 :  u1  ( t ) = - 3.000E+000 · [ 1 - | t + 1.000E+000 | / 1.000E+000 ]   für  | t + 1.000E+000 | "
         "< 1.000E+000        sonst 0"},
        {"triangle, positive shift", Impulsform::dreieck, +1, TITEL1, 1, 1, 2, 0,
         "Impuls 1 :  u1  ( t ) = + 1.000E+000 · [ 1 - | t - 2.000E+000 | / 5.000E-001 ]   für  | t - 2.000E+000 | "
         "< 5.000E-001        sonst 0"},
        {"triangle, shift -0 counts as not negative", Impulsform::dreieck, +1, TITEL1, 1, 1, -0.0L, 0,
         "Impuls 1 :  u1  ( t ) = + 1.000E+000 · [ 1 - | t - 0.000E+000 | / 5.000E-001 ]   für  | t - 0.000E+000 | "
         "< 5.000E-001        sonst 0"},
        {"triangle differentiated, positive shift", Impulsform::dreieck, +1, TITEL1, 1, 1, 2, 1,
         "Impuls 1 :  u1  ( t ) = + 2.000E+000 · sgn [ 2.000E+000 - t ]    für  | t - 2.000E+000 | < 5.000E-001"
         "        sonst 0"},
        {"triangle differentiated, negative shift", Impulsform::dreieck, -1, TITEL2, 3, 4, -1.5L, 1,
         "Impuls 2 :  u2  ( t ) = - 1.500E+000 · sgn [ -1.500E+000 - t ]   für  | t + 1.500E+000 | < 2.000E+000"
         "        sonst 0"},
        {"bell, negative shift", Impulsform::cos2, +1, TITEL1, 1, 1, -1, 0,
         "Impuls 1 :  u1  ( t ) = + 5.000E-001 · [ 1 + cos ( 2.000E+000 · pi · | t - -1.000E+000 | ) ]   für   "
         "| t + 1.000E+000 | < 5.000E-001        sonst 0"},
        {"bell, positive shift", Impulsform::cos2, -1, TITEL1, 3, 4, 0.25L, 0,
         "Impuls 1 :  u1  ( t ) = - 1.500E+000 · [ 1 + cos ( 5.000E-001 · pi · | t - 2.500E-001 | ) ]   für   "
         "| t - 2.500E-001 | < 2.000E+000        sonst 0"},
        {"bell differentiated, positive pulse", Impulsform::cos2, +1, TITEL1, 1, 1, 0, 1,
         "Impuls 1 :  u1  ( t ) = - 3.142E+000 · sin ( 2 · pi · 1.000E+000  · ( t - 0.000E+000 ) )   für   "
         "| t - 0.000E+000 | < 5.000E-001        sonst 0"},
        {"bell differentiated, negative pulse and shift", Impulsform::cos2, -1, TITEL2, 2, 2, -3, 1,
         "Impuls 2 :  u2  ( t ) = + 3.142E+000 · sin ( 2 · pi · 5.000E-001  · ( t - -3.000E+000 ) )   für   "
         "| t - -3.000E+000 | < 1.000E+000        sonst 0"},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A mismatch does not stop the loop, so one run shows every line that deviates.
        EXPECT_EQ(text_zeit(impuls_aus(f.impulsform, f.polung, f.U, f.T, f.dT, f.form), f.titel, Sprache::de), f.erwartet);
    }
}

// Language and separator are given separately: only the points inside the numbers become commas,
// while the wording stays that of the first case above.
TEST_F(FormelZeitTest, NumbersUseTheLocaleSeparator) {
    EXPECT_EQ(text_zeit(impuls_aus(Impulsform::rechteck, +1, 1, 1, 0, 0), TITEL1, {Sprache::de, ','}),
              "Impuls 1 :  u1  ( t ) = + 1,000E+000    für  -5,000E-001 < t - 0,000E+000 < +5,000E-001        sonst 0");
}

}  // namespace
