#include <gtest/gtest.h>

#include <string>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "formel_zeit.h"
#include "recording_canvas.h"
#include "zahlformat.h"

namespace {
const std::string TITEL1 = "Impuls 1 :  u1  ( t ) = ";
const std::string TITEL2 = "Impuls 2 :  u2  ( t ) = ";

using Baustein = std::string (*)(int, const std::string&, Extended, Extended, Extended, int, Sprache);

struct TextFall {
    const char* name;
    Baustein baustein;
    int polung;
    const std::string& titel;
    Extended U, T, dT;
    int form;
    std::string erwartet;
};

class FormelZeitTest : public testing::Test {
protected:
    void SetUp() override { set_dezimaltrenner('.'); }
    void TearDown() override { set_dezimaltrenner('.'); }
};

TEST_F(FormelZeitTest, LinesFollowTheTemplatesExactly) {
    const TextFall faelle[] = {
        {"rectangle, default pulse 1", text_zeit_rechteck, +1, TITEL1, 1, 1, 0, 0,
         "Impuls 1 :  u1  ( t ) = + 1.000E+000    für  -5.000E-001 < t - 0.000E+000 < +5.000E-001        sonst 0"},
        {"rectangle, default pulse 2", text_zeit_rechteck, -1, TITEL2, 1, 1, 2, 0,
         "Impuls 2 :  u2  ( t ) = - 1.000E+000    für  -5.000E-001 < t - 2.000E+000 < +5.000E-001        sonst 0"},
        {"rectangle, negative shift", text_zeit_rechteck, +1, TITEL1, 2.5L, 3, -1.25L, 0,
         "Impuls 1 :  u1  ( t ) = + 2.500E+000    für  -1.500E+000 < t + 1.250E+000 < +1.500E+000        sonst 0"},
        {"rectangle differentiated, default pulse 1", text_zeit_rechteck, +1, TITEL1, 1, 1, 0, 1,
         "Impuls 1 :  u1  ( t ) =  + 1.000E+000 · delta ( t + 5.000E-001 ) - 1.000E+000 · delta ( t - 5.000E-001 )"},
        {"rectangle differentiated, rising edge at 0", text_zeit_rechteck, +1, TITEL1, 1, 1, 0.5L, 1,
         "Impuls 1 :  u1  ( t ) =  + 1.000E+000 · delta ( t ) - 1.000E+000 · delta ( t - 1.000E+000 )"},
        {"rectangle differentiated, negative, falling edge at 0", text_zeit_rechteck, -1, TITEL2, 2, 1, -0.5L, 1,
         "Impuls 2 :  u2  ( t ) =  - 2.000E+000 · delta ( t + 1.000E+000 ) + 2.000E+000 · delta ( t )"},
        {"triangle, negative shift and polarity", text_zeit_dreieck, -1, TITEL1, 3, 2, -1, 0,
         "Impuls 1 :  u1  ( t ) = - 3.000E+000 · [ 1 - | t + 1.000E+000 | / 1.000E+000 ]   für  | t + 1.000E+000 | "
         "< 1.000E+000        sonst 0"},
        {"triangle, positive shift", text_zeit_dreieck, +1, TITEL1, 1, 1, 2, 0,
         "Impuls 1 :  u1  ( t ) = + 1.000E+000 · [ 1 - | t - 2.000E+000 | / 5.000E-001 ]   für  | t - 2.000E+000 | "
         "< 5.000E-001        sonst 0"},
        {"triangle, shift -0 counts as not negative", text_zeit_dreieck, +1, TITEL1, 1, 1, -0.0L, 0,
         "Impuls 1 :  u1  ( t ) = + 1.000E+000 · [ 1 - | t - 0.000E+000 | / 5.000E-001 ]   für  | t - 0.000E+000 | "
         "< 5.000E-001        sonst 0"},
        {"triangle differentiated, positive shift", text_zeit_dreieck, +1, TITEL1, 1, 1, 2, 1,
         "Impuls 1 :  u1  ( t ) = + 2.000E+000 · sgn [ 2.000E+000 - t ]    für  | t - 2.000E+000 | < 5.000E-001"
         "        sonst 0"},
        {"triangle differentiated, negative shift", text_zeit_dreieck, -1, TITEL2, 3, 4, -1.5L, 1,
         "Impuls 2 :  u2  ( t ) = - 1.500E+000 · sgn [ -1.500E+000 - t ]   für  | t + 1.500E+000 | < 2.000E+000"
         "        sonst 0"},
        {"bell, negative shift", text_zeit_cos2, +1, TITEL1, 1, 1, -1, 0,
         "Impuls 1 :  u1  ( t ) = + 5.000E-001 · [ 1 + cos ( 2.000E+000 · pi · | t - -1.000E+000 | ) ]   für   "
         "| t + 1.000E+000 | < 5.000E-001        sonst 0"},
        {"bell, positive shift", text_zeit_cos2, -1, TITEL1, 3, 4, 0.25L, 0,
         "Impuls 1 :  u1  ( t ) = - 1.500E+000 · [ 1 + cos ( 5.000E-001 · pi · | t - 2.500E-001 | ) ]   für   "
         "| t - 2.500E-001 | < 2.000E+000        sonst 0"},
        {"bell differentiated, positive pulse", text_zeit_cos2, +1, TITEL1, 1, 1, 0, 1,
         "Impuls 1 :  u1  ( t ) = - 3.142E+000 · sin ( 2 · pi · 1.000E+000  · ( t - 0.000E+000 ) )   für   "
         "| t - 0.000E+000 | < 5.000E-001        sonst 0"},
        {"bell differentiated, negative pulse and shift", text_zeit_cos2, -1, TITEL2, 2, 2, -3, 1,
         "Impuls 2 :  u2  ( t ) = + 3.142E+000 · sin ( 2 · pi · 5.000E-001  · ( t - -3.000E+000 ) )   für   "
         "| t - -3.000E+000 | < 1.000E+000        sonst 0"},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.baustein(f.polung, f.titel, f.U, f.T, f.dT, f.form, Sprache::de), f.erwartet);
    }
}

TEST_F(FormelZeitTest, NumbersUseTheLocaleSeparator) {
    set_dezimaltrenner(',');
    EXPECT_EQ(text_zeit_rechteck(+1, TITEL1, 1, 1, 0, 0),
              "Impuls 1 :  u1  ( t ) = + 1,000E+000    für  -5,000E-001 < t - 0,000E+000 < +5,000E-001        sonst 0");
}

TEST_F(FormelZeitTest, EachWriterPutsOneLineAtItsPosition) {
    using Schreiber = void (*)(Canvas&, int, int, int, const std::string&, Extended, Extended, Extended, int,
                               Sprache);
    const struct {
        const char* name;
        Schreiber schreiber;
        Baustein baustein;
    } faelle[] = {
        {"rectangle", formel_zeit_rechteck, text_zeit_rechteck},
        {"triangle", formel_zeit_dreieck, text_zeit_dreieck},
        {"bell", formel_zeit_cos2, text_zeit_cos2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        RecordingCanvas c;
        f.schreiber(c, 260, 15, -1, TITEL2, 2, 0.5L, -3, 1, Sprache::de);
        ASSERT_EQ(c.ops().size(), 1u);
        EXPECT_EQ(c.ops()[0].kind, RecordingCanvas::Kind::text);
        EXPECT_EQ(c.ops()[0].x1, 260);
        EXPECT_EQ(c.ops()[0].y1, 15);
        EXPECT_EQ(c.ops()[0].text, f.baustein(-1, TITEL2, 2, 0.5L, -3, 1, Sprache::de));
    }
}
}  // namespace
