// A finger's or a pen's press becomes a drag only past the threshold, measured on the screen (the
// page's scale): a tap never changes a value; a mouse drags from its first pixel.
#include <gtest/gtest.h>

#include "recording_canvas.h"
#include "steuerung.h"
#include "ziehschwelle.h"

namespace {
Steuerung gezeichnete_steuerung() {
    Steuerung s;
    RecordingCanvas c;
    s.zeichnen(c);
    return s;
}
constexpr int X0 = 440, Y0 = 100;  // the body of pulse 1: a move right shifts it
}  // namespace

TEST(Ziehschwelle, BeruehrungZiehtErstNachDerSchwelle) {
    const Druck finger{Zeigerart::beruehrung, 1}, telefon{Zeigerart::beruehrung, 0.5}, beamer{Zeigerart::beruehrung, 3};
    const struct {
        const char* was;
        Druck druck;
        int dx, dy;
        bool zieht;
    } faelle[] = {
        {"mouse, one pixel", Druck{}, 1, 0, true},
        {"finger, 5 px", finger, 5, 0, false},
        {"finger, 4 px both ways (5.7 px)", finger, 4, 4, false},
        {"finger, 6 px", finger, 6, 0, true},
        {"finger, 5 px down and 4 back (6.4 px)", finger, -4, 5, true},
        {"phone at half scale, 11 picture px", telefon, 11, 0, false},
        {"phone at half scale, 12 picture px", telefon, 12, 0, true},
        {"projector at scale 3, 1 picture px", beamer, 1, 1, false},
        {"projector at scale 3, 2 picture px", beamer, 2, 0, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        Steuerung s = gezeichnete_steuerung();
        const Einstellungen vorher = s.einstellungen();
        const Antwort druck = s.ziehen_beginnen(X0, Y0, f.druck);
        EXPECT_TRUE(druck.zieht);
        EXPECT_EQ(druck.redraws, 0);
        const Antwort schritt = s.ziehen(X0 + f.dx, Y0 + f.dy);
        EXPECT_EQ(schritt.redraws, f.zieht ? 1 : 0);
        EXPECT_EQ(s.einstellungen() != vorher, f.zieht);
        EXPECT_EQ(ueber_ziehschwelle(f.druck, X0, Y0, X0 + f.dx, Y0 + f.dy), f.zieht);
        // Released there: a tap answers nothing at all, a drag the redraw by the normal rule.
        EXPECT_EQ(s.ziehen_beenden().redraws, f.zieht ? 1 : 0);
        EXPECT_FALSE(s.zieht());
    }
}

// Past the threshold the value follows the finger from where it touched, as a mouse's from its press,
// also back inside the threshold.
TEST(Ziehschwelle, JenseitsDerSchwelleWieDieMaus) {
    Steuerung maus = gezeichnete_steuerung(), finger = gezeichnete_steuerung();
    maus.ziehen_beginnen(X0, Y0);
    finger.ziehen_beginnen(X0, Y0, {Zeigerart::beruehrung, 1});
    for (const int dx : {2, 30, 3, 0}) {
        SCOPED_TRACE(dx);
        maus.ziehen(X0 + dx, Y0);
        const Antwort a = finger.ziehen(X0 + dx, Y0);
        if (dx == 2) EXPECT_EQ(a.redraws, 0);  // not yet gone the threshold
        else EXPECT_EQ(finger.einstellungen(), maus.einstellungen());
    }
    EXPECT_EQ(finger.einstellungen().impulse[0].dT, 0);
}

// Cancelled (a second finger, the browser taking the gesture) before the threshold: nothing to redraw
// or rewrite; a pending entry the press committed still wants its picture in the normal scales.
TEST(Ziehschwelle, AbbrechenVorDerSchwelle) {
    Steuerung s = gezeichnete_steuerung();
    s.ziehen_beginnen(X0, Y0, {Zeigerart::beruehrung, 1});
    const Antwort a = s.ziehen_abbrechen();
    EXPECT_EQ(a.redraws, 0);
    EXPECT_TRUE(a.texte.empty());
    EXPECT_FALSE(s.zieht());

    Steuerung mit_eingabe = gezeichnete_steuerung();
    mit_eingabe.eingabe_getippt(Eingabefeld::E_U2abs, " 2.000E+000");
    const Antwort druck = mit_eingabe.ziehen_beginnen(X0, Y0, {Zeigerart::beruehrung, 1});
    ASSERT_TRUE(druck.zieht);
    EXPECT_EQ(druck.redraws, 1);
    EXPECT_EQ(mit_eingabe.ziehen_beenden().redraws, 1);
    EXPECT_EQ(mit_eingabe.einstellungen().impulse[1].Uabs, 2);
}
