// Values under the pointer: the column's instant and frequency (the inverse of the drawn mappings),
// the values there against the closed forms, the markers, and where nothing is read.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "erweitert_ausgabe.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"
#include "zahlformat.h"
#include "zeiger.h"
#include "zeitdiagramm.h"

namespace {
constexpr long double PI = 3.141592653589793238462643383279502884L;
Bild gezeichnet(const Einstellungen& e) {
    RecordingCanvas c;
    return neu_zeichnen(e, c);
}
}  // namespace

// Default settings: t from -0.5 to 2.5 (both pulses), u1 a rectangle of height 1 on -0.5 .. 0.5.
TEST(Zeiger, ZeitdiagrammSpalteUndWert) {
    const Einstellungen e;
    const Bild b = gezeichnet(e);
    ASSERT_EQ(b.zeit.t_min, -0.5L);
    ASSERT_EQ(b.zeit.t_max, 2.5L);
    const struct {
        int x;
        long double t;
        long double u1;
    } faelle[] = {
        {400, -0.5L, 0.0L},  // the left edge: t_min, where the pulse starts
        {900, 2.5L, 0.0L},
        {500, 0.1L, 1.0L},
        {650, 1.0L, 0.0L},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.x);
        EXPECT_NEAR(static_cast<double>(zeit_der_spalte(b.zeit, f.x)), static_cast<double>(f.t), 1e-15);
        // the instant maps back onto its own column
        EXPECT_EQ(zeit_zu_x(zeit_der_spalte(b.zeit, f.x), b.zeit.t_min, b.zeit.t_max), f.x);
        const Zeigeranzeige z = zeiger_lesen(e, b, f.x, 120);
        ASSERT_TRUE(z.sichtbar);
        EXPECT_EQ(z.striche, (std::vector<Zeigerstrich>{{f.x, 70, 190}}));
        ASSERT_EQ(z.zeilen.size(), 2u);
        EXPECT_EQ(z.zeilen[0], "t = " + format_exp4(zeit_der_spalte(b.zeit, f.x)));
        if (f.x != 400) {
            EXPECT_EQ(z.zeilen[1], "u1 ( t ) = " + format_exp4(f.u1));
        }
    }
    EXPECT_EQ(zeiger_lesen(e, b, 500, 120).zeilen,
              (std::vector<std::string>{"t = 1.000E-001", "u1 ( t ) = 1.000E+000"}));
}

// u ges of two pulses: the label names u ges and adds both (rectangle +1 at 0, rectangle -1 at 2).
TEST(Zeiger, UGesNenntSichWieImBild) {
    Einstellungen e;
    e.zeitfunktion = Zeitfunktion::uges;
    const Bild b = gezeichnet(e);
    EXPECT_EQ(zeiger_lesen(e, b, 500, 100).zeilen[1], "u ges ( t ) = 1.000E+000");   // t = 0.1
    EXPECT_EQ(zeiger_lesen(e, b, 750, 100).zeilen[1], "u ges ( t ) = -1.000E+000");  // t = 1.6
}

// Spectrum: column x of a diagram with left edge X is w / wo = wmin + (x - X) (wmax - wmin) / 300; the
// values are those of the closed form U T si (w T / 2) of the rectangle (wo = 2 pi).
TEST(Zeiger, SpektrumSpalteUndWerteJeDarstellung) {
    const long double zwei_durch_pi = 2 / PI;
    const struct {
        int darstellung, x;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {0, 485, {"w / wo = 5.000E-001", "Betrag | U1 ( j w ) | = " + format_exp4(zwei_durch_pi), "Winkel = 0.000E+000 \u00B0"}},
        {0, 875, {"w / wo = 5.000E-001", "Betrag | U1 ( j w ) | = " + format_exp4(zwei_durch_pi), "Winkel = 0.000E+000 \u00B0"}},
        {1, 460, {"w / wo = 0.000E+000", "Betrag | U1 ( j w ) | = 0.000E+000 dB", "Winkel = 0.000E+000 \u00B0"}},
        {1, 485, {"w / wo = 5.000E-001", "Betrag | U1 ( j w ) | = " + format_exp4(20 * std::log10(zwei_durch_pi)) + " dB",
                  "Winkel = 0.000E+000 \u00B0"}},
        {2, 335, {"w / wo = -2.500E+000", "Realteil = " + format_exp4(1 / (2.5L * PI)),
                  "Imagin\u00E4rteil = 0.000E+000"}},
        {2, 435, {"w / wo = -5.000E-001", "Realteil = " + format_exp4(zwei_durch_pi), "Imagin\u00E4rteil = 0.000E+000"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.darstellung) + " at " + std::to_string(f.x));
        Einstellungen e;
        e.darstellung = static_cast<Darstellung>(f.darstellung);
        const Bild b = gezeichnet(e);
        const Zeigeranzeige z = zeiger_lesen(e, b, f.x, 500);
        ASSERT_TRUE(z.sichtbar);
        EXPECT_EQ(z.zeilen, f.zeilen);
        const int spalte = f.x >= 700 ? f.x - 700 : f.x - 310;
        EXPECT_EQ(z.striche, (std::vector<Zeigerstrich>{{310 + spalte, 335, 645}, {700 + spalte, 335, 645}}));
    }
}

TEST(Zeiger, AusserhalbDerRahmenNichts) {
    const Einstellungen e;
    const Bild b = gezeichnet(e);
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {399, 120}, {901, 120}, {500, 69}, {500, 191}, {650, 400}, {309, 400}, {611, 400}, {1001, 400}, {400, 334}, {400, 646}, {0, 0}})
        EXPECT_FALSE(zeiger_lesen(e, b, x, y).sichtbar) << x << "," << y;
}

// The label stands beside the pointer, and on its left near the window's right edge.
TEST(Zeiger, BeschriftungNebenDemZeiger) {
    const Einstellungen e;
    const Bild b = gezeichnet(e);
    const Zeigeranzeige l = zeiger_lesen(e, b, 500, 100), r = zeiger_lesen(e, b, 890, 100);
    EXPECT_FALSE(l.links);
    EXPECT_EQ(l.x, 514);
    EXPECT_EQ(l.y, 114);
    EXPECT_TRUE(r.links);
    EXPECT_EQ(r.x, 876);
}

// The owner reads from the last picture drawn: nothing before any, the current settings after.
TEST(Zeiger, SteuerungLiestAusDemLetztenBild) {
    Steuerung s;
    EXPECT_FALSE(s.zeiger(500, 100).sichtbar);
    RecordingCanvas c;
    s.zeichnen(c);
    const std::size_t ops = c.ops().size();
    EXPECT_EQ(s.zeiger(500, 100).zeilen[1], "u1 ( t ) = 1.000E+000");
    EXPECT_EQ(c.ops().size(), ops);
    s.auswahl("RG_zeitfunktion", 1);  // the picture drawn is still of u1 until the redraw
    EXPECT_EQ(s.zeiger(500, 100).zeilen[1], "u1 ( t ) = 1.000E+000");
    s.zeichnen(c);
    EXPECT_EQ(s.zeiger(500, 100).zeilen[1], "u2 ( t ) = 0.000E+000");
}
