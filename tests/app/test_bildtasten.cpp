// The picture by keyboard: what each key means, a grip dragged by the arrows exactly as by the
// pointer (the same answers, the same pictures), the grips G runs through, a step where a pixel is finer
// than the edit, and the marker that reads the values where the arrows put it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "anordnung.h"
#include "bildtasten.h"
#include "recording_canvas.h"
#include "steuerung.h"
#include "tab_folge.h"

namespace {
using B = Bildbefehl;

Bildtaste taste(const char* name, bool umschalt = false) {
    Bildtaste t;
    t.name = name;
    t.umschalt = umschalt;
    return t;
}

// One redraw's operations as text, to compare two pictures.
std::string bild(Steuerung& s) {
    RecordingCanvas c;
    s.zeichnen(c);
    std::ostringstream o;
    for (const RecordingCanvas::Op& op : c.ops())
        o << static_cast<int>(op.kind) << ' ' << op.x1 << ',' << op.y1 << ' ' << op.x2 << ',' << op.y2 << ' ' << op.text
          << ' ' << op.pen_width << '\n';
    return o.str();
}

std::string texte(const Antwort& a) {
    std::string aus;
    for (const Textaenderung& t : a.texte) aus += t.control + "=" + t.text + ";";
    return aus + " redraws " + std::to_string(a.redraws);
}

Steuerung gestartet(Sprache sp = Sprache::de, Zeitfunktion f = Zeitfunktion::u1) {
    Steuerung s(sp);
    int x = 0, y = 0;
    s.start({1280, 1024, 96, 1280, 1024}, x, y);
    if (f != Zeitfunktion::u1) s.auswahl("RG_zeitfunktion", static_cast<int>(f));
    RecordingCanvas c;
    s.zeichnen(c);
    return s;
}
}  // namespace

TEST(Bildtasten, WasJedeTasteHeisst) {
    Bildtaste strg_g = taste("g");
    strg_g.strg = true;
    Bildtaste alt_pfeil = taste("ArrowLeft");
    alt_pfeil.alt = true;
    const struct {
        Bildtaste taste;
        Bildwirkung soll;
    } faelle[] = {
        {taste("g"), {B::griff}},           {taste("G", true), {B::griff_zurueck}},
        {taste("G"), {B::griff}},           {taste("m"), {B::marke}},
        {taste("M", true), {B::marke}},     {taste("ContextMenu"), {B::menue}},
        {taste("F10", true), {B::menue}},   {taste("F10"), {}},
        {taste("ArrowLeft"), {B::links}},   {taste("ArrowRight", true), {B::rechts, 10}},
        {taste("ArrowUp"), {B::hoch}},      {taste("ArrowDown", true), {B::runter, 10}},
        {taste("Home", true), {B::anfang}}, {taste("End"), {B::ende}},
        {taste("Enter"), {B::fertig}},      {taste("Escape"), {B::zurueck}},
        {taste("Tab"), {}},                 {taste("x"), {}},
        {strg_g, {}},                       {alt_pfeil, {}},
        {taste(""), {}},                    {taste("gg"), {}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste.name + (f.taste.umschalt ? " with Shift" : ""));
        EXPECT_EQ(bildwirkung_aus(f.taste), f.soll);
    }
}

// Each arrow is the drag's step with the pointer one pixel (Shift: ten) further: the same answer and the
// same picture as a drag of the pointer from the grip; Enter answers as the release, Esc as Esc in a drag.
TEST(Bildtasten, PfeileZiehenWieDerZeiger) {
    // Default settings: pulse 1's body at (440, 100), its top at (440, 71), its right edge at (570, 120).
    const struct {
        const char* name;
        int g;  // G pressed this often
        std::vector<Bildtaste> pfeile;
        int x, y;  // the pointer's press
        std::vector<std::pair<int, int>> zuege;  // where the pointer is after each arrow
        const char* ende;
    } faelle[] = {
        {"body right", 1, {taste("ArrowRight"), taste("ArrowRight"), taste("ArrowLeft", true)}, 440, 100,
         {{441, 100}, {442, 100}, {432, 100}}, "Enter"},
        {"body up counts as right", 1, {taste("ArrowUp")}, 440, 100, {{441, 100}}, "Escape"},
        {"top up and down", 2, {taste("ArrowUp", true), taste("ArrowDown")}, 440, 71, {{440, 61}, {440, 62}}, "Enter"},
        {"right edge", 3, {taste("ArrowRight"), taste("ArrowLeft", true)}, 570, 120, {{571, 120}, {561, 120}}, "Escape"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Steuerung k = gestartet(), z = gestartet();
        for (int i = 0; i < f.g; ++i) {
            const Bildtastenantwort b = k.bildtaste(taste("g"));
            EXPECT_TRUE(b.genommen);
            EXPECT_EQ(b.antwort.redraws, 0);
        }
        ASSERT_TRUE(z.ziehen_beginnen(f.x, f.y).zieht);
        for (std::size_t i = 0; i < f.pfeile.size(); ++i) {
            const Bildtastenantwort b = k.bildtaste(f.pfeile[i]);
            const Antwort a = z.ziehen(f.zuege[i].first, f.zuege[i].second);
            EXPECT_EQ(texte(b.antwort), texte(a)) << i;
            EXPECT_EQ(b.antwort.redraws, 1);
            EXPECT_EQ(bild(k), bild(z)) << i;
        }
        const Bildtastenantwort b = k.bildtaste(taste(f.ende));
        const Antwort a = std::string(f.ende) == "Enter" ? z.ziehen_beenden() : z.ziehen_abbrechen();
        EXPECT_EQ(texte(b.antwort), texte(a));
        EXPECT_EQ(bild(k), bild(z));
        EXPECT_EQ(k.einstellungen(), z.einstellungen());
        EXPECT_FALSE(k.zieht());
        EXPECT_FALSE(k.tasten_zeigen());
    }
}

// G runs through the body, the top and the right edge of each shown pulse, round the end; Shift+G back.
// Each choice is said with the edit it changes; the label over the picture says the same.
TEST(Bildtasten, GriffeDerGezeigtenImpulse) {
    const struct {
        Sprache sp;
        Zeitfunktion f;
        std::vector<Bildtaste> tasten;
        std::vector<std::string> ansagen;
    } faelle[] = {
        {Sprache::de, Zeitfunktion::u1, {taste("g"), taste("g"), taste("g"), taste("g"), taste("G", true)},
         {"Impuls 1 verschieben: Zeitverschiebung dT1 = +0.000E+000",
          "Scheitelwert von Impuls 1 ändern: Scheitelwert 1 = 1.000E+000",
          "Breite von Impuls 1 ändern: Max. Impulsbreite T1 = 1.000E+000",
          "Impuls 1 verschieben: Zeitverschiebung dT1 = +0.000E+000",
          "Breite von Impuls 1 ändern: Max. Impulsbreite T1 = 1.000E+000"}},
        {Sprache::en, Zeitfunktion::uges, {taste("G", true), taste("G", true), taste("G", true), taste("G", true)},
         {"Change the width of pulse 2: Max. pulse width T2 = 1.000E+000",
          "Change the peak value of pulse 2: Peak value 2 = 1.000E+000", "Move pulse 2: Time shift dT2 = 2.000E+000",
          "Change the width of pulse 1: Max. pulse width T1 = 1.000E+000"}},
        {Sprache::de, Zeitfunktion::u2, {taste("g"), taste("g"), taste("g"), taste("g")},
         {"Impuls 2 verschieben: Zeitverschiebung dT2 = 2.000E+000",
          "Scheitelwert von Impuls 2 ändern: Scheitelwert 2 = 1.000E+000",
          "Breite von Impuls 2 ändern: Max. Impulsbreite T2 = 1.000E+000",
          "Impuls 2 verschieben: Zeitverschiebung dT2 = 2.000E+000"}},
    };
    for (const auto& f : faelle) {
        Steuerung s = gestartet(f.sp, f.f);
        for (std::size_t i = 0; i < f.tasten.size(); ++i) {
            SCOPED_TRACE(i);
            const Bildtastenantwort b = s.bildtaste(f.tasten[i]);
            EXPECT_EQ(b.ansage, f.ansagen[i]);
            const Zeigeranzeige z = s.tastenanzeige();
            ASSERT_TRUE(z.sichtbar);
            EXPECT_EQ(z.zeilen.size(), 2u);
            EXPECT_EQ(z.zeilen[0] + ": " + z.zeilen[1], f.ansagen[i]);
            ASSERT_EQ(z.striche.size(), 1u);
        }
    }
}

// At an edit's limit a step stays where it is, redraws nothing and says the value again.
TEST(Bildtasten, SchrittAnDerGrenzeDesFeldes) {
    Steuerung s = gestartet();
    // The width at its upper limit: the right edge stays.
    s.eingabe_getippt(Eingabefeld::E_Breite1, "10");
    s.offene_eingabe_uebernehmen();
    bild(s);
    for (int i = 0; i < 3; ++i) s.bildtaste(taste("g"));
    const Bildtastenantwort b = s.bildtaste(taste("ArrowRight"));
    EXPECT_EQ(b.ansage, "Max. Impulsbreite T1 = 1.000E+001");
    EXPECT_TRUE(b.antwort.texte.empty());
    EXPECT_EQ(b.antwort.redraws, 0);
}

// M: the readout of the pointer at a marker in the middle of the time diagram, on its curve; the arrows
// move it by columns, down into the spectrum diagrams and up again, Home and End to the frame's ends.
TEST(Bildtasten, MarkeLiestWieDerZeiger) {
    constexpr Rahmen Z = anordnung::ZEITRAHMEN, S = anordnung::SPEKTRUM_LINKS;
    Steuerung s = gestartet();
    const Bildtastenantwort an = s.bildtaste(taste("m"));
    EXPECT_EQ(an.ansage, "Werte an der Marke: t = 1.000E+000; u1 ( t ) = 0.000E+000");
    const struct {
        Bildtaste taste;
        int x;            // the marker's column afterwards
        bool spektrum;
    } faelle[] = {
        {taste("ArrowRight"), Z.links + 251, false}, {taste("ArrowLeft", true), Z.links + 241, false},
        {taste("Home"), Z.links, false},              {taste("ArrowLeft"), Z.links, false},
        {taste("End"), Z.rechts(), false},            {taste("ArrowDown"), S.rechts(), true},
        {taste("ArrowLeft", true), S.rechts() - 10, true}, {taste("ArrowUp"), Z.links + 483, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.taste.name);
        const Bildtastenantwort b = s.bildtaste(f.taste);
        EXPECT_TRUE(b.genommen);
        const Zeigeranzeige z = s.tastenanzeige();
        ASSERT_TRUE(z.sichtbar);
        // The pointer at the marker's column reads the same lines.
        const int y = f.spektrum ? S.oben + 10 : Z.oben + 10;
        EXPECT_EQ(z.zeilen, s.zeiger(f.x, y).zeilen);
        EXPECT_EQ(z.striche.front().x, f.x);
        std::string zeilen;
        for (std::size_t i = 0; i < z.zeilen.size(); ++i) zeilen += (i ? "; " : "") + z.zeilen[i];
        EXPECT_EQ(b.ansage, zeilen);
    }
    EXPECT_EQ(s.bildtaste(taste("Escape")).ansage, "Marke aus.");
    EXPECT_FALSE(s.tastenanzeige().sichtbar);
    // On and off by M; a grip chosen takes the marker away.
    s.bildtaste(taste("m"));
    EXPECT_EQ(s.bildtaste(taste("M")).ansage, "Marke aus.");
    s.bildtaste(taste("m"));
    s.bildtaste(taste("g"));
    EXPECT_EQ(s.tastenanzeige().zeilen.front(), "Impuls 1 verschieben");
}

// The menu keys open the menu and let a grip go first; leaving the picture lets go as Enter does.
TEST(Bildtasten, MenueUndVerlassen) {
    Steuerung s = gestartet();
    EXPECT_TRUE(s.bildtaste(taste("ContextMenu")).menue);
    s.bildtaste(taste("g"));
    s.bildtaste(taste("ArrowRight"));
    const Bildtastenantwort b = s.bildtaste(taste("F10", true));
    EXPECT_TRUE(b.menue);
    EXPECT_EQ(b.antwort.redraws, 1);  // by the normal rule, as a release
    EXPECT_FALSE(s.zieht());
    s.bildtaste(taste("g"));
    s.bildtaste(taste("ArrowRight"));
    const Einstellungen bewegt = s.einstellungen();
    EXPECT_EQ(s.bild_verlassen().redraws, 1);
    EXPECT_EQ(s.einstellungen(), bewegt);
    EXPECT_FALSE(s.zieht());
    // Keys that are not the picture's are left to the face; a drag of the pointer keeps the picture's.
    EXPECT_FALSE(s.bildtaste(taste("Tab")).genommen);
    ASSERT_TRUE(s.ziehen_beginnen(440, 100).zieht);
    const Bildtastenantwort waehrend = s.bildtaste(taste("g"));
    EXPECT_TRUE(waehrend.genommen);
    EXPECT_FALSE(s.tasten_zeigen());
}
