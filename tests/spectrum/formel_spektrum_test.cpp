#include <gtest/gtest.h>

#include <string>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "formel_spektrum.h"
#include "recording_canvas.h"
#include "zahlformat.h"

namespace {
const std::string TITEL1 = "Impuls 1 :  U1  ";
const std::string TITEL2 = "Impuls 2 :  U2  ";

using Baustein = std::string (*)(int, const std::string&, Extended, Extended, Extended, int);

struct TextFall {
    const char* name;
    Baustein baustein;
    int polung;
    const std::string& titel;
    Extended U, T, dT;
    int form;
    std::string erwartet;
};

class FormelSpektrumTest : public testing::Test {
protected:
    void SetUp() override { set_dezimaltrenner('.'); }
    void TearDown() override { set_dezimaltrenner('.'); }
};

TEST_F(FormelSpektrumTest, LinesFollowTheTemplatesExactly) {
    const TextFall faelle[] = {
        {"rectangle, default pulse 1", text_spektrum_rechteck, +1, TITEL1, 1, 1, 0, 0,
         "Impuls 1 :  U1   ( j w ) = + 1.000E+000 · si ( w · 5.000E-001 )"},
        {"rectangle, default pulse 2", text_spektrum_rechteck, -1, TITEL2, 1, 1, 2, 0,
         "Impuls 2 :  U2   ( j w ) = - 1.000E+000 · si ( w · 5.000E-001 ) · exp ( - j w · 2.000E+000 )"},
        {"rectangle, U T and T / 2 with a negative shift", text_spektrum_rechteck, +1, TITEL2, 2.5L, 3, -0.125L, 0,
         "Impuls 2 :  U2   ( j w ) = + 7.500E+000 · si ( w · 1.500E+000 ) · exp ( + j w · 1.250E-001 )"},
        {"rectangle differentiated, default pulse 1", text_spektrum_rechteck, +1, TITEL1, 1, 1, 0, 1,
         "Impuls 1 :  U1   ( j w ) = + j · 2.000E+000 · sin ( w · 5.000E-001 )"},
        {"rectangle differentiated, T = 2: the width enters only the sine", text_spektrum_rechteck, +1, TITEL1, 1, 2,
         0, 1, "Impuls 1 :  U1   ( j w ) = + j · 2.000E+000 · sin ( w · 1.000E+000 )"},
        {"rectangle differentiated, negative, shifted", text_spektrum_rechteck, -1, TITEL2, 3, 1, 2, 1,
         "Impuls 2 :  U2   ( j w ) = - j · 6.000E+000 · sin ( w · 5.000E-001 ) · exp ( - j w · 2.000E+000 )"},
        {"triangle, negative polarity and shift", text_spektrum_dreieck, -1, TITEL1, 3, 2, -1, 0,
         "Impuls 1 :  U1   ( j w ) = - 3.000E+000 · si ² ( w · 5.000E-001 ) · exp ( + j w · 1.000E+000 )"},
        {"triangle differentiated, positive shift", text_spektrum_dreieck, +1, TITEL1, 1, 1, 2, 1,
         "Impuls 1 :  U1   ( j w ) = + j w · 5.000E-001 · si ² ( w · 2.500E-001 ) · exp ( - j w · 2.000E+000 )"},
        {"triangle differentiated, negative, no shift", text_spektrum_dreieck, -1, TITEL2, 4, 0.5L, 0, 1,
         "Impuls 2 :  U2   ( j w ) = - j w · 1.000E+000 · si ² ( w · 1.250E-001 )"},
        {"bell, negative shift", text_spektrum_cos2, +1, TITEL1, 1, 1, -1, 0,
         "Impuls 1 :  U1   ( j w ) = + 5.000E-001 · si ( w · 5.000E-001 ) / ( 1 - w² · 2.533E-002 ) · exp ( + j w · "
         "1.000E+000 )"},
        {"bell, T = 2", text_spektrum_cos2, -1, TITEL2, 1, 2, 0, 0,
         "Impuls 2 :  U2   ( j w ) = - 1.000E+000 · si ( w · 1.000E+000 ) / ( 1 - w² · 1.013E-001 )"},
        {"bell differentiated, negative polarity", text_spektrum_cos2, -1, TITEL1, 1, 1, 0, 1,
         "Impuls 1 :  U1   ( j w ) = - j · 1.000E+000 · sin ( w · 5.000E-001 ) / ( 1 - w² · 2.533E-002 )"},
        {"bell differentiated, U written as entered, positive shift", text_spektrum_cos2, +1, TITEL2, 7, 2, 0.5L, 1,
         "Impuls 2 :  U2   ( j w ) = + j · 7.000E+000 · sin ( w · 1.000E+000 ) / ( 1 - w² · 1.013E-001 ) · exp ( - j "
         "w · 5.000E-001 )"},
        {"shift -0 writes no shift factor", text_spektrum_rechteck, +1, TITEL1, 1, 1, -0.0L, 0,
         "Impuls 1 :  U1   ( j w ) = + 1.000E+000 · si ( w · 5.000E-001 )"},
        {"tiny shift still writes its factor", text_spektrum_dreieck, +1, TITEL1, 1, 1, -1e-30L, 0,
         "Impuls 1 :  U1   ( j w ) = + 5.000E-001 · si ² ( w · 2.500E-001 ) · exp ( + j w · 1.000E-030 )"},
    };
    for (const TextFall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.baustein(f.polung, f.titel, f.U, f.T, f.dT, f.form), f.erwartet);
    }
}

TEST_F(FormelSpektrumTest, NumbersUseTheLocaleSeparator) {
    set_dezimaltrenner(',');
    EXPECT_EQ(text_spektrum_cos2(-1, TITEL2, 1, 1, 2.5L, 0),
              "Impuls 2 :  U2   ( j w ) = - 5,000E-001 · si ( w · 5,000E-001 ) / ( 1 - w² · 2,533E-002 ) · exp ( - j w "
              "· 2,500E+000 )");
}

TEST_F(FormelSpektrumTest, EachWriterPutsOneLineAtItsPosition) {
    using Schreiber = void (*)(Canvas&, int, int, int, const std::string&, Extended, Extended, Extended, int);
    const struct {
        const char* name;
        Schreiber schreiber;
        Baustein baustein;
    } faelle[] = {
        {"rectangle", formel_spektrum_rechteck, text_spektrum_rechteck},
        {"triangle", formel_spektrum_dreieck, text_spektrum_dreieck},
        {"bell", formel_spektrum_cos2, text_spektrum_cos2},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const int form : {0, 1}) {
            RecordingCanvas c;
            f.schreiber(c, 260, 275, -1, TITEL2, 2, 0.5L, -3, form);
            ASSERT_EQ(c.ops().size(), 1u);
            EXPECT_EQ(c.ops()[0].kind, RecordingCanvas::Kind::text);
            EXPECT_EQ(c.ops()[0].x1, 260);
            EXPECT_EQ(c.ops()[0].y1, 275);
            EXPECT_EQ(c.ops()[0].text, f.baustein(-1, TITEL2, 2, 0.5L, -3, form));
        }
    }
}
}  // namespace
