// Dragging a pulse: which grip lies under a point, the dragged values (rounded to what the edit shows,
// inside its limits), the frozen scales while dragging, Esc.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "eingabe.h"
#include "einstellungen_ausgabe.h"
#include "erweitert_ausgabe.h"
#include "extended.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"
#include "ziehen.h"

namespace {
bool bitgleich(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

Bild gezeichnet(const Einstellungen& e) {
    RecordingCanvas c;
    return neu_zeichnen(e, c);
}

Steuerung gezeichnete_steuerung() {
    Steuerung s;
    RecordingCanvas c;
    s.zeichnen(c);
    return s;
}
}  // namespace

TEST(Ziehen, GerundeteWerteLesenSichExaktZurueck) {
    const struct {
        Eingabefeld f;
        Extended roh;
        const char* text;  // what the edit shows for the rounded value
    } faelle[] = {
        {Eingabefeld::E_Shift1, 0.123456L, "+1.235E-001"},   {Eingabefeld::E_Shift2, -1.99996L, " -2.000E+000"},
        {Eingabefeld::E_Shift1, 60.0L, "+5.000E+001"},       {Eingabefeld::E_Shift1, -1e9L, " -5.000E+001"},
        {Eingabefeld::E_Breite1, 0.0L, " 1.000E-010"},       {Eingabefeld::E_Breite2, 11.0L, " 1.000E+001"},
        {Eingabefeld::E_Breite1, 3.14159265L, " 3.142E+000"}, {Eingabefeld::E_U1abs, 150.0L, " 1.000E+002"},
        {Eingabefeld::E_U2abs, 0.066666L, " 6.667E-002"},    {Eingabefeld::E_Breite1, 9.99996L, " 1.000E+001"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(feldname(f.f)) + " " + f.text);
        const Extended r = eingabe_runden(f.f, f.roh);
        EXPECT_EQ(eingabe_anzeige(f.f, r), f.text);
        // the edit's text reads back to exactly the dragged value
        const Eingabewert zurueck = eingabe_lesen(f.f, f.text);
        ASSERT_EQ(zurueck.fehler, Eingabewert::Fehler::keiner);
        EXPECT_TRUE(bitgleich(zurueck.wert, r)) << static_cast<double>(r);
    }
}

// Default settings: t -0.5 .. 2.5, u -1 .. 1 (u2 counts in the range), zero line y 130; pulse 1 from
// x 400 to 567, centre 483, peak y 70; pulse 2 (negative) from x 733 to 900, centre 817, peak y 190.
TEST(Ziehen, GriffeUnterDemZeiger) {
    Einstellungen e;
    const struct {
        int zeitfunktion, x, y;
        Griff griff;
    } faelle[] = {
        {0, 440, 71, {Griffart::spitze, 0, 0}},  {0, 530, 66, {Griffart::spitze, 0, 0}},
        {0, 440, 100, {Griffart::koerper, 0, 0}}, {0, 483, 129, {Griffart::koerper, 0, 0}},
        {0, 401, 100, {Griffart::kante, 0, -1}},  {0, 397, 100, {Griffart::kante, 0, -1}},
        {0, 570, 120, {Griffart::kante, 0, +1}},  {0, 440, 136, {}},
        {0, 690, 160, {}},                        {0, 300, 100, {}},
        {2, 817, 189, {Griffart::spitze, 1, 0}},  {2, 817, 160, {Griffart::koerper, 1, 0}},
        {2, 899, 150, {Griffart::kante, 1, +1}},  {2, 440, 100, {Griffart::koerper, 0, 0}},
        {1, 440, 100, {}},                        {1, 735, 140, {Griffart::kante, 1, -1}},
        {0, 817, 160, {}},
    };
    for (const auto& f : faelle) {
        e.zeitfunktion = static_cast<Zeitfunktion>(f.zeitfunktion);
        const Bild b = gezeichnet(e);
        ASSERT_EQ(b.zeit.y_null, 130);
        EXPECT_EQ(griff_finden(e, b.zeit, f.x, f.y), f.griff) << f.zeitfunktion << " at " << f.x << "," << f.y;
    }
}

TEST(Ziehen, KoerperKanteSpitzeUndGrenzen) {
    const struct {
        const char* was;
        int x0, y0, x, y;
        const char* feld;
        const char* text;
        const char* l_wo = nullptr;  // the new caption of l_wo, when the drag moves wo
    } faelle[] = {
        {"body right 50 px", 440, 100, 490, 100, "E_Shift1", "+3.000E-001"},
        {"body far right: the limit", 440, 100, 100000, 100, "E_Shift1", "+5.000E+001"},
        {"body far left: the limit", 440, 100, -100000, 100, "E_Shift1", " -5.000E+001"},
        {"right edge out 50 px", 567, 100, 617, 100, "E_Breite1", " 1.600E+000"},
        {"left edge out 50 px", 400, 100, 350, 100, "E_Breite1", " 1.600E+000"},
        {"right edge far in: the limit", 567, 100, -100000, 100, "E_Breite1", " 1.000E-010",
         "1. Nullstelle im Spektrum bei   wo = 6.283E+010"},
        {"right edge far out: the limit", 567, 100, 100000, 100, "E_Breite1", " 1.000E+001"},
        {"top up 60 px", 440, 71, 440, 11, "E_U1abs", " 2.000E+000"},
        {"top far up: the limit", 440, 71, 440, -100000, "E_U1abs", " 1.000E+002"},
        {"top far down: four pixels high", 440, 71, 440, 100000, "E_U1abs", " 6.667E-002"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Steuerung s = gezeichnete_steuerung();
        const Einstellungen vorher = s.einstellungen();
        const Antwort druck = s.ziehen_beginnen(f.x0, f.y0);
        EXPECT_EQ(druck.redraws, 0);
        EXPECT_TRUE(druck.zieht);
        ASSERT_TRUE(s.zieht());
        const Antwort a = s.ziehen(f.x, f.y);
        ASSERT_EQ(a.texte.size(), f.l_wo ? 2u : 1u);
        EXPECT_EQ(a.texte[0].control, f.feld);
        EXPECT_EQ(a.texte[0].text, f.text);
        if (f.l_wo) {
            EXPECT_EQ(a.texte[1].control, "l_wo");
            EXPECT_EQ(a.texte[1].text, f.l_wo);
        }
        EXPECT_EQ(a.redraws, 1);
        // Only the gripped value changed; committing the edit's text afterwards changes nothing.
        const Einstellungen nachher = s.einstellungen();
        EXPECT_NE(nachher, vorher);
        EXPECT_EQ(s.ziehen_beenden().redraws, 1);
        s.eingabe_verlassen(*eingabefeld(f.feld), a.texte[0].text);
        EXPECT_EQ(s.einstellungen(), nachher);
    }
}

TEST(Ziehen, SkalenBleibenBisZumLoslassen) {
    Steuerung s = gezeichnete_steuerung();
    s.ziehen_beginnen(567, 100);  // right edge of pulse 1
    s.ziehen(867, 100);           // T = 1 + 2 * 300 * 0.006 = 4.6: reaches beyond t max 2.5
    RecordingCanvas c;
    Bild b = s.zeichnen(c);
    EXPECT_EQ(b.zeit.t_min, -0.5L);
    EXPECT_EQ(b.zeit.t_max, 2.5L);
    EXPECT_EQ(b.zeit.u_min, -1.0L);
    EXPECT_EQ(b.zeit.u_max, 1.0L);
    s.ziehen_beenden();
    b = s.zeichnen(c);
    EXPECT_EQ(b.zeit.t_min, -2.3L);  // the normal rule again
}

TEST(Ziehen, EscStelltDenAnfangWiederHer) {
    Steuerung s = gezeichnete_steuerung();
    const Einstellungen vorher = s.einstellungen();
    s.ziehen_beginnen(440, 100);
    s.ziehen(600, 100);
    s.ziehen(650, 100);
    const Antwort a = s.ziehen_abbrechen();
    EXPECT_FALSE(s.zieht());
    EXPECT_EQ(s.einstellungen(), vorher);
    ASSERT_EQ(a.texte.size(), 1u);
    EXPECT_EQ(a.texte[0].text, "+0.000E+000");
    EXPECT_EQ(a.redraws, 1);
    // Nothing to end or cancel any more; a press beside every pulse starts nothing.
    EXPECT_EQ(s.ziehen_abbrechen().redraws, 0);
    const Antwort daneben = s.ziehen_beginnen(300, 300);
    EXPECT_EQ(daneben.redraws, 0);
    EXPECT_FALSE(daneben.zieht);
    EXPECT_FALSE(s.zieht());
}

// Two wide bells under u ges overlap, pulse 2 negative: above the zero line (y 130) pulse 1's body is
// gripped where its own curve covers the point, below it pulse 2's.
TEST(Ziehen, UeberlappendeGlocken) {
    Einstellungen e;
    e.impulse[0].impulsform = e.impulse[1].impulsform = Impulsform::cos2;
    e.impulse[0].T = e.impulse[1].T = 10;
    e.impulse[0].dT = -1;
    e.impulse[1].dT = 1;
    e.zeitfunktion = Zeitfunktion::uges;
    const Bild b = gezeichnet(e);
    ASSERT_EQ(b.zeit.y_null, 130);
    const auto zeile = [&](int y) {
        std::string gefunden;
        for (int x = 400; x <= 900; x += 20) {
            const Griff g = griff_finden(e, b.zeit, x, y);
            gefunden += g.art == Griffart::koerper ? std::to_string(g.impuls + 1) : std::string(g.art == Griffart::keiner ? "." : "?");
        }
        return gefunden;
    };
    EXPECT_EQ(zeile(100), "?.....1111111111.....?....");  // ? : the edges of pulse 1
    EXPECT_EQ(zeile(150), "....?....222222222222....?");  // ? : the edges of pulse 2
}
