// The worksheet's data: the same tasks as the series, and each solution's example file opens to the
// answer key's picture.
#include <gtest/gtest.h>

#include "aufgabenblatt.h"
#include "aufgabentexte.h"
#include "beispiel.h"
#include "recording_canvas.h"
#include "texte.h"

TEST(Aufgabenblatt, DieReiheMitIhrenLoesungenUndBeispielen) {
    const Schreibweise de(Sprache::de, ',');
    const Aufgabenblatt b = aufgabenblatt(2, 4711, 4, de);
    EXPECT_EQ(b.titel, "SPEKTRON \u2013 \u00DCbungsblatt, Stufe 2 (Startwert 4711)");
    EXPECT_EQ(b.loesungen_titel, "SPEKTRON \u2013 L\u00F6sungen, Stufe 2 (Startwert 4711)");
    EXPECT_EQ(b.hinweis, "Dieselben Aufgaben im Programm: spektron --uebung 2:4711; in der Seite: #uebung=2:4711");
    const std::vector<Aufgabe> reihe = aufgabenreihe(2, 4711, 4);
    ASSERT_EQ(b.aufgaben.size(), 4u);
    for (std::size_t i = 0; i < reihe.size(); ++i) {
        const Blattaufgabe& x = b.aufgaben[i];
        EXPECT_EQ(x.nummer, static_cast<int>(i) + 1);
        EXPECT_EQ(x.text, aufgabentext(reihe[i], de));
        EXPECT_EQ(x.beispiel_name, "aufgabe_" + std::to_string(i + 1) + ".spektron");
        // The example opens to exactly the answer key's picture, its reference included.
        const Beispiel_gelesen g = beispiel_lesen(x.beispiel_name, x.beispiel);
        ASSERT_TRUE(g.beispiel) << g.fehlertext;
        EXPECT_EQ(*g.beispiel, x.loesung_bild.einstellungen);
        EXPECT_EQ(g.vergleich, x.loesung_bild.vergleich);
        EXPECT_FALSE(x.loesung_bild.vergleich_nur_spektrum);
        EXPECT_EQ(x.loesung_bild.einstellungen, reihe[i].loesung());
        EXPECT_EQ(x.bild.vergleich_nur_spektrum, reihe[i].art == Aufgabenart::finden);
    }
    EXPECT_EQ(b.aufgaben[0].ueberschrift, "Aufgabe 1: Zeitfunktion finden");
    EXPECT_EQ(b.aufgaben[2].wahlen.front(), "a) Der Betrag halbiert sich, der Winkel bleibt.");
    EXPECT_EQ(b.aufgaben[2].loesung_werte,
              "c) Es wechselt das Vorzeichen: der Betrag bleibt, der Winkel dreht sich um 180\u00B0.");

    // A task's picture is the window's redraw, with the spectrum sought under its own caption.
    RecordingCanvas c;
    const Bild bild = bild_zeichnen(b.aufgaben[0].bild, c, de);
    EXPECT_TRUE(bild.spektrum.vergleich);
    bool unterschrift = false;
    for (const RecordingCanvas::Op& o : c.ops()) unterschrift = unterschrift || o.text == text(Text::uebung_vergleich_unterschrift, Sprache::de);
    EXPECT_TRUE(unterschrift);
}
