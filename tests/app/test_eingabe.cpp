// The check of one numeric entry: stored value, text written back, error box and redraw, under a point
// and a comma as the locale's decimal separator.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "erweitert_ausgabe.h"
#include "extended.h"
#include "eingabe.h"
#include "einstellungen_vergleich.h"
#include "einstellungen.h"
#include "zahlformat.h"

namespace {
using F = Eingabefeld;

// Expected texts write the locale's separator as '#'; every point stays a point.
std::string lokal(std::string s, char trenner) {
    // The text arrives by value, so the table's own string keeps its '#' and serves both
    // separators: with ',' "10#00000" becomes "10,00000".
    for (char& c : s)
        if (c == '#') c = trenner;
    return s;
}

// The box quotes the entry with a point for a typed comma and without one leading blank: "
// 1,5e-5000" is expected as "1.5e-5000".
std::string box_A(const std::string& t) { return "Ihre Eingabe   " + t + "\nist keine zulässige Zahl !"; }
std::string box_B(const std::string& t) { return "Ihre Eingabe   " + t + "\nenthält unzulässige Zeichen !"; }
// The line break at the end belongs to the text; box_C, box_D and box_E append the permitted range
// after it.
std::string ausserhalb(const std::string& t) {
    return "Ihre Eingabe   " + t + "   liegt ausserhalb des zulässigen Wertebereiches!\n";
}
// The lower limit has a plain point and the upper one a '#': under a comma the box reads
// "1.00E-010 <= Zahl <= 10,00000", so just the second number follows the locale.
std::string box_C(const std::string& t) { return ausserhalb(t) + "           1.00E-010 <= Zahl <= 10#00000"; }
std::string box_D(const std::string& t) { return ausserhalb(t) + "           -50#00000 <= Zahl <= 50#00000"; }
std::string box_E(const std::string& t) { return ausserhalb(t) + "           0 <= Zahl <= +100"; }
const std::string BOX_F = "Beide Scheitelwerte dürfen   NICHT  GLEICHZEITIG   NULL  sein !\n           ";

// Settings unlike the defaults in every entry variable, so that a stray store shows.
Einstellungen ausgangswerte() {
    // All six values differ from one another, so a value stored into the wrong pulse or the wrong
    // variable changes the comparison of the whole settings.
    Einstellungen z;
    z.impulse[0].Uabs = 3.0L;
    z.impulse[1].Uabs = 4.0L;
    z.impulse[0].T = 0.25L;
    z.impulse[1].T = 0.75L;
    z.impulse[0].dT = -1.5L;
    z.impulse[1].dT = 2.5L;
    return z;
}

// Pulse 2 sits at index 1. Its zero prepares the row in which an entry of 0 for U1abs makes both
// peak values zero.
void U2abs_null(Einstellungen& z) { z.impulse[1].Uabs = 0.0L; }
void U1abs_null(Einstellungen& z) { z.impulse[0].Uabs = 0.0L; }
void beide_null(Einstellungen& z) { z.impulse[0].Uabs = z.impulse[1].Uabs = 0.0L; }

// One row of the table: an entry for one field and what must come of it. A refused entry leaves
// the settings as they were.
struct Fall {
    const char* name;
    Eingabefeld feld;
    std::string text;
    // When false, wert and neuer_text are not looked at; such rows fill them with 0 and "".
    bool gespeichert;
    Extended wert;        // stored value, when gespeichert
    std::string neuer_text;  // '#' = separator
    std::string box;         // empty: no box; '#' = separator
    bool neu_zeichnen;
    // Rows that leave this out get nullptr and start from ausgangswerte() unchanged.
    void (*vorbereiten)(Einstellungen&) = nullptr;
};

// Rows use BOX_F and the box functions while the program starts, and objects of one source file
// are initialised from top to bottom, so BOX_F has to stay above this table. The limits themselves
// are accepted (1e-10 and 10 for widths, -50 and 50 for shifts, 100 for peak values), with refused
// neighbours such as 9.999999999999999999e-11 and 50.001 beside them.
const Fall FAELLE[] = {
    // Widths
    {"Komma", F::E_Breite1, "2,5", true, 2.5L, " 2#500E+000", "", true},
    {"ein Blank vorn", F::E_Breite1, " 2.5", true, 2.5L, " 2#500E+000", "", true},
    {"zwei Blanks vorn", F::E_Breite2, "  2.5", true, 2.5L, " 2#500E+000", "", true},
    {"Blank hinten", F::E_Breite1, "2.5 ", false, 0, "", box_B("2.5 "), false},
    {"kleinste Breite", F::E_Breite1, "1e-10", true, 1e-10L, " 1#000E-010", "", true},
    {"knapp unter kleinster Breite", F::E_Breite2, "9.999999999999999999e-11", false, 0, "",
     box_C("9.999999999999999999e-11"), false},
    {"Breite 0", F::E_Breite1, "0", false, 0, "", box_C("0"), false},
    {"Breite -1", F::E_Breite2, "-1", false, 0, "", box_C("-1"), false},
    {"Breite 11", F::E_Breite1, "11", false, 0, "", box_C("11"), false},
    {"groesste Breite", F::E_Breite2, "10", true, 10.0L, " 1#000E+001", "", true},
    {"Breite unendlich", F::E_Breite1, "1e6000", false, 0, "", box_C("1e6000"), false},
    {"Breite mit Komma ausserhalb", F::E_Breite2, "10,5", false, 0, "", box_C("10.5"), false},
    // Shifts
    {"Shift1 -50", F::E_Shift1, "-50", true, -50.0L, " -5#000E+001", "", true},
    {"Shift1 0", F::E_Shift1, "0", true, 0.0L, "+0#000E+000", "", true},
    {"Shift2 0", F::E_Shift2, "0", true, 0.0L, " 0#000E+000", "", true},
    {"Shift1 -0", F::E_Shift1, "-0", true, 0.0L, "+0#000E+000", "", true},
    {"Shift2 -0", F::E_Shift2, "-0", true, 0.0L, " 0#000E+000", "", true},
    {"Shift1 positiv", F::E_Shift1, "12.5", true, 12.5L, "+1#250E+001", "", true},
    {"Shift2 50", F::E_Shift2, "50", true, 50.0L, " 5#000E+001", "", true},
    {"Shift2 negativ", F::E_Shift2, " -0,5", true, -0.5L, " -5#000E-001", "", true},
    {"Shift1 zu gross", F::E_Shift1, "50.001", false, 0, "", box_D("50.001"), false},
    {"Shift2 zu klein", F::E_Shift2, "-50.001", false, 0, "", box_D("-50.001"), false},
    {"Shift1 unendlich", F::E_Shift1, "1e6000", false, 0, "", box_D("1e6000"), false},
    {"Shift2 minus unendlich", F::E_Shift2, "-1e6000", false, 0, "", box_D("-1e6000"), false},
    {"Shift1 Punkte", F::E_Shift1, "1.2.3", false, 0, "", box_B("1.2.3"), false},
    {"Shift1 Vorzeichen allein", F::E_Shift1, "+", false, 0, "", box_B("+"), false},
    // Peak values
    {"Scheitel -0", F::E_U1abs, "-0", true, 0.0L, " 0#000E+000", "", true},
    {"Scheitel -1", F::E_U1abs, "-1", false, 0, "", box_E("-1"), false},
    {"Scheitel 100", F::E_U2abs, "100", true, 100.0L, " 1#000E+002", "", true},
    {"Scheitel zu gross", F::E_U2abs, "100.5", false, 0, "", box_E("100.5"), false},
    {"Scheitel unendlich", F::E_U1abs, "1e6000", false, 0, "", box_E("1e6000"), false},
    {"Scheitel gerundet", F::E_U1abs, "1.23456", true, 1.23456L, " 1#235E+000", "", true},
    {"Scheitel winzig", F::E_U2abs, "1e-4931", true, 1e-4931L, " 1#000E-4931", "", true},
    {"Buchstaben", F::E_U1abs, "abc", false, 0, "", box_B("abc"), false},
    {"Tausenderpunkt", F::E_U2abs, "1.000,5", false, 0, "", box_B("1.000.5"), false},
    {"leer", F::E_U1abs, "", false, 0, "", box_B(""), false},
    {"ein Blank", F::E_Breite1, " ", false, 0, "", box_B(" "), false},
    {"zwei Blanks", F::E_Shift2, "  ", false, 0, "", box_B(" "), false},
    {"Unterlauf", F::E_U1abs, "1e-6000", false, 0, "", box_A("1e-6000"), false},
    {"Unterlauf Breite", F::E_Breite1, " 1,5e-5000", false, 0, "", box_A("1.5e-5000"), false},
    // Both peak values 0: the zero stays stored, the text is written back, no redraw.
    {"zweite Null U1", F::E_U1abs, "0", true, 0.0L, " 0#000E+000", BOX_F, false, U2abs_null},
    {"zweite Null U2", F::E_U2abs, "-0", true, 0.0L, " 0#000E+000", BOX_F, false, U1abs_null},
    {"Breite bei zwei Nullen", F::E_Breite1, "2", true, 2.0L, " 2#000E+000", BOX_F, false, beide_null},
    {"Null verlassen", F::E_U1abs, "1", true, 1.0L, " 1#000E+000", "", true, beide_null},
    {"Null neben Null verweigert", F::E_U2abs, "-3", false, 0, "", box_E("-3"), false, beide_null},
};

// The parameter is the decimal separator, so each test of this suite runs once per separator.
class Eingabe : public testing::TestWithParam<char> {
protected:
    // Built from the parameter when gtest constructs the fixture, which it does anew for each
    // test.
    const Schreibweise sw{Sprache::de, GetParam()};
};

TEST_P(Eingabe, EinTextJeFeld) {
    const char t = GetParam();
    // Typed commas and points are both accepted under either separator, so the same rows hold for
    // both runs; just the expected texts are converted.
    for (const Fall& f : FAELLE) {
        SCOPED_TRACE(std::string(f.name) + ": " + feldname(f.feld) + " «" + f.text + "»");
        // Fresh settings for each row, so that no row depends on what an earlier one stored.
        Einstellungen einst = ausgangswerte();
        // Has to run before the copy below: the prepared zeros are part of the starting point, and
        // must not count as a change made by the entry.
        if (f.vorbereiten) f.vorbereiten(einst);
        Einstellungen erwartet = einst;
        // feldwert gives access to the variable itself, so this changes exactly one value of the
        // expected settings. For a refused entry the copy stays equal to the starting point.
        if (f.gespeichert) feldwert(erwartet, f.feld) = f.wert;

        const Eingabeergebnis e = eingabe_bewerten(einst, f.feld, f.text, sw);

        EXPECT_EQ(e.gespeichert, f.gespeichert);
        EXPECT_EQ(e.neu_zeichnen, f.neu_zeichnen);
        // A stored entry has its text checked even when a box is shown as well, as in the rows
        // with BOX_F.
        if (f.gespeichert) {
            EXPECT_EQ(e.neuer_text, lokal(f.neuer_text, t));
            // -0.0 == 0.0 holds in floating point, so comparing values would let a negative zero
            // pass; the sign is therefore compared separately. For "-0" the expected value is
            // 0.0L, with no sign.
            EXPECT_EQ(ext::negativ(feldwert(einst, f.feld)), ext::negativ(f.wert));  // no negative zero
        }
        if (f.box.empty()) {
            // The text after << is evaluated just when the check fails, that is, when there is a
            // text to dereference.
            EXPECT_FALSE(e.fehlertext.has_value()) << *e.fehlertext;
        } else {
            // ASSERT leaves the test here when there is no text, so the next line does not
            // dereference an empty optional.
            ASSERT_TRUE(e.fehlertext.has_value());
            EXPECT_EQ(*e.fehlertext, lokal(f.box, t));
        }
        // Compares the whole settings, not just the field entered, and so finds a store into
        // another variable as well as a store by a refused entry.
        EXPECT_TRUE(gleiche_einstellungen(einst, erwartet));
        // In floating point a value differs from itself just when it is NaN, so this fails if the
        // field holds one.
        EXPECT_EQ(feldwert(einst, f.feld), feldwert(einst, f.feld));
    }
}

// The text written back, committed again (a click into the edit), gives the same text and stores
// the shown value.
TEST_P(Eingabe, GezeigterTextGiltWieder) {
    const struct {
        Eingabefeld feld;
        const char* text;
        // The value of the rounded text, not of the typed one: 1.23456 is shown as 1.235E+000 and
        // gives 1.235. Several rows round onto a limit, which must still be accepted when
        // committed again: 9.99996 becomes 10, 1.00004e-10 becomes 1e-10 and 49.996 becomes 50.
        Extended gezeigt;
    } faelle[] = {
        {F::E_U1abs, "1.23456", 1.235L},     {F::E_U2abs, "99.996", 100.0L},   {F::E_U1abs, "-0", 0.0L},
        {F::E_Breite1, "1e-10", 1e-10L},     {F::E_Breite2, "1.00004e-10", 1e-10L},
        {F::E_Breite1, "9.99996", 10.0L},    {F::E_Shift1, "-0", 0.0L},        {F::E_Shift1, "49.996", 50.0L},
        {F::E_Shift1, "-49.9996", -50.0L},   {F::E_Shift2, "0.000123456", 1.235e-4L},
        {F::E_Shift2, "-1e-4000", -1e-4000L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(feldname(f.feld)) + " «" + f.text + "»");
        Einstellungen einst = ausgangswerte();
        // Stores the value as typed; for "1.23456" the field now holds 1.23456 although the text
        // shows 1.235.
        const Eingabeergebnis erst = eingabe_bewerten(einst, f.feld, f.text, sw);
        ASSERT_TRUE(erst.gespeichert);
        // The second entry uses the text exactly as written back, with its leading blank or plus
        // sign and the locale's separator, for example " 1,235E+000", and works on the same
        // settings.
        const Eingabeergebnis wieder = eingabe_bewerten(einst, f.feld, erst.neuer_text, sw);
        ASSERT_TRUE(wieder.gespeichert);
        EXPECT_FALSE(wieder.fehlertext.has_value());
        // Rounding a second time must change nothing; otherwise the shown number would drift with
        // each click.
        EXPECT_EQ(wieder.neuer_text, erst.neuer_text);
        EXPECT_EQ(feldwert(einst, f.feld), f.gezeigt);
    }
}

INSTANTIATE_TEST_SUITE_P(Trenner, Eingabe, testing::Values('.', ','),
                         [](const testing::TestParamInfo<char>& info) {
                             // gtest allows just letters, digits and underscores in these names,
                             // so '.' and ',' need words.
                             return info.param == '.' ? std::string("Punkt") : std::string("Komma");
                         });

// The window finds its edits by these names.
TEST(Feldname, NamenDerEdits) {
    // Compares the characters; EXPECT_EQ on two const char* would compare addresses.
    EXPECT_STREQ(feldname(F::E_U1abs), "E_U1abs");
    EXPECT_STREQ(feldname(F::E_U2abs), "E_U2abs");
    EXPECT_STREQ(feldname(F::E_Breite1), "E_Breite1");
    EXPECT_STREQ(feldname(F::E_Breite2), "E_Breite2");
    EXPECT_STREQ(feldname(F::E_Shift1), "E_Shift1");
    EXPECT_STREQ(feldname(F::E_Shift2), "E_Shift2");
}
}  // namespace
