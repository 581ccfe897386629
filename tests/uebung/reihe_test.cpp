// A series through Steuerung: it starts from the menu's call, its buttons do what the panel says,
// the ordinary controls keep working, and leaving it brings back the settings and the student's own
// reference.
#include <gtest/gtest.h>

#include <string>

#include "aufgabe.h"
#include "aufgabentexte.h"
#include "beispiel.h"
#include "bildmenue.h"
#include "link_adresse.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"
#include "texte.h"
#include "zahlformat.h"

namespace {
int anfang(Steuerung& s) {
    int x = 0, y = 0;
    s.start({1024, 768, 96, 1024, 768}, x, y);
    return x;
}

// The first start value from `ab` on whose series of level `stufe` has a task of kind `art` first.
std::uint32_t startwert_mit(int stufe, Aufgabenart art, std::uint32_t ab = 0) {
    for (std::uint32_t s = ab;; ++s)
        if (aufgabenreihe(stufe, s).front().art == art) return s;
}

std::vector<RecordingCanvas::Op> ops(Steuerung& s) {
    RecordingCanvas c;
    s.zeichnen(c);
    return c.ops();
}
}  // namespace

TEST(Reihe, VerlassenStelltEinstellungenUndDenEigenenVergleichWiederHer) {
    Steuerung s;
    anfang(s);
    s.auswahl("RG_form1", 1);
    s.vergleich_festhalten();
    const Einstellungen gehalten = *s.vergleich();
    s.auswahl("RG_spektrum", 2);
    s.eingabe_getippt(Eingabefeld::E_Breite1, " 3");  // pending: committed by the start
    const Einstellungen vorher_ohne = s.einstellungen();

    Antwort a = s.uebung_beginnen(3, startwert_mit(3, Aufgabenart::finden));
    ASSERT_TRUE(a.uebung);
    EXPECT_TRUE(a.uebung->offen);
    EXPECT_EQ(a.redraws, 2);  // the pending entry's, then the task's
    EXPECT_TRUE(s.uebung_laeuft());
    Einstellungen vorher = vorher_ohne;
    vorher.impulse[0].T = 3;
    EXPECT_EQ(s.uebung()->vorher(), vorher);
    // The task's target is held in the spectrum only, the student's display kept.
    EXPECT_TRUE(s.vergleich_nur_spektrum());
    EXPECT_EQ(*s.vergleich(), s.uebung()->aktuelle()->ziel);
    EXPECT_EQ(s.einstellungen().darstellung, Darstellung::real_imag);

    // Ordinary controls work during the task; each button keeps the series going.
    s.auswahl("RG_form2", 2);
    s.uebung_knopf(Uebungsknopf::tipp);
    s.uebung_knopf(Uebungsknopf::loesung);
    EXPECT_TRUE(spektren_gleich(s.einstellungen(), s.uebung()->reihe()[0].ziel));
    s.uebung_knopf(Uebungsknopf::weiter);
    s.uebung_knopf(Uebungsknopf::weiter);
    EXPECT_FALSE(s.vergleich_nur_spektrum());

    a = s.uebung_knopf(Uebungsknopf::beenden);
    ASSERT_TRUE(a.uebung);
    EXPECT_FALSE(a.uebung->offen);
    EXPECT_FALSE(s.uebung_laeuft());
    EXPECT_EQ(s.einstellungen(), vorher);
    ASSERT_TRUE(s.vergleich());
    EXPECT_EQ(*s.vergleich(), gehalten);
    EXPECT_FALSE(s.vergleich_nur_spektrum());
    // The edits show the settings from before again.
    bool breite = false;
    for (const Textaenderung& t : a.texte) breite = breite || (t.control == "E_Breite1" && t.text == eingabe_anzeige(Eingabefeld::E_Breite1, 3));
    EXPECT_TRUE(breite);
    // Without a series the buttons do nothing.
    a = s.uebung_knopf(Uebungsknopf::weiter);
    EXPECT_FALSE(a.uebung);
    EXPECT_EQ(a.redraws, 0);
}

TEST(Reihe, EinGezieltesSpektrumZeichnetDieZeitfunktionNicht) {
    Steuerung s;
    anfang(s);
    s.uebung_beginnen(2, startwert_mit(2, Aufgabenart::finden));
    const std::vector<RecordingCanvas::Op> mit_ziel = ops(s);
    // The time diagram is the settings' alone: as with no reference, up to the spectrum diagrams.
    RecordingCanvas ohne;
    neu_zeichnen(s.einstellungen(), ohne);
    const Bild bild = neu_zeichnen(s.einstellungen(), ohne);
    Bild bild_ziel;
    {
        RecordingCanvas c;
        bild_ziel = neu_zeichnen(s.einstellungen(), c, &*s.vergleich(), nullptr, {}, true);
    }
    EXPECT_EQ(bild_ziel.zeit.t_min, bild.zeit.t_min);
    EXPECT_EQ(bild_ziel.zeit.u_max, bild.zeit.u_max);
    ASSERT_TRUE(bild_ziel.spektrum.vergleich);
    // its own caption, and not the one of a reference held by hand
    bool eigene = false, andere = false;
    for (const RecordingCanvas::Op& o : mit_ziel) {
        eigene = eigene || o.text == text(Text::uebung_vergleich_unterschrift, Sprache::de);
        andere = andere || o.text == text(Text::vergleich_unterschrift, Sprache::de);
    }
    EXPECT_TRUE(eigene);
    EXPECT_FALSE(andere);
    // Holding a reference by hand during the task makes it an ordinary one.
    s.vergleich_festhalten();
    EXPECT_FALSE(s.vergleich_nur_spektrum());
}

TEST(Reihe, PanelFortschrittTippsUndUrteil) {
    Steuerung s(Sprache::de, ",");
    anfang(s);
    const std::uint32_t sw = startwert_mit(1, Aufgabenart::ablesen);
    Antwort a = s.uebung_beginnen(1, sw);
    const Uebungsanzeige& p = *a.uebung;
    EXPECT_EQ(p.titel, "\u00DCbung \u2013 Stufe 1");
    EXPECT_EQ(p.fortschritt, "Aufgabe 1 von 5 \u00B7 0 richtig");
    EXPECT_EQ(p.art_text, "Ablesen");
    EXPECT_TRUE(p.mit_eingabe);
    EXPECT_EQ(p.eingabe_text, std::optional<std::string>(""));
    EXPECT_FALSE(p.pruefen);  // nothing typed yet
    EXPECT_TRUE(p.tipp);
    EXPECT_EQ(p.ansage, "Aufgabe 1 von 5 \u00B7 0 richtig. Ablesen: " + p.aufgabe);

    // Hints one per press, in order, until there are none left.
    const Aufgabe aufgabe = *s.uebung()->aktuelle();
    const std::vector<std::string> alle = tipps(aufgabe, s.schreibweise());
    for (std::size_t i = 0; i < alle.size(); ++i) {
        a = s.uebung_knopf(Uebungsknopf::tipp);
        ASSERT_EQ(a.uebung->tipps.size(), i + 1);
        EXPECT_EQ(a.uebung->ansage, alle[i]);
    }
    EXPECT_FALSE(a.uebung->tipp);
    a = s.uebung_knopf(Uebungsknopf::tipp);
    EXPECT_EQ(a.uebung->tipps.size(), alle.size());
    EXPECT_EQ(a.uebung->ansage, "");

    // A wrong number, then the right one: counted once.
    a = s.uebung_eingabe("1e30");
    EXPECT_TRUE(a.uebung->pruefen);
    EXPECT_FALSE(a.uebung->eingabe_text);  // the entry is the student's now
    a = s.uebung_knopf(Uebungsknopf::pruefen);
    EXPECT_EQ(a.uebung->bewertung, Bewertung::falsch);
    EXPECT_EQ(a.uebung->ansage, a.uebung->urteil);
    s.uebung_eingabe(format_exp4(aufgabe.exakt, ','));
    a = s.uebung_knopf(Uebungsknopf::pruefen);
    EXPECT_EQ(a.uebung->bewertung, Bewertung::richtig);
    EXPECT_EQ(a.uebung->fortschritt, "Aufgabe 1 von 5 \u00B7 1 richtig");
    EXPECT_FALSE(a.uebung->pruefen);
    EXPECT_EQ(a.uebung->loesung, loesungstext(aufgabe, s.schreibweise()));

    // Through to the end: the summary.
    for (int i = 0; i < 5; ++i) a = s.uebung_knopf(Uebungsknopf::weiter);
    EXPECT_TRUE(a.uebung->fertig);
    EXPECT_EQ(a.uebung->aufgabe,
              "Geschafft: 1 von 5 Aufgaben richtig. \u201E\u00DCbung beenden\u201C stellt die Einstellungen von vorher wieder her.");
    EXPECT_FALSE(a.uebung->pruefen || a.uebung->tipp || a.uebung->loesung_zeigen || a.uebung->weiter);
    EXPECT_TRUE(a.uebung->beenden);
}

TEST(Reihe, VorhersageZeigtVorherAlsVergleichUndNachherAlsKurven) {
    Steuerung s(Sprache::en);
    anfang(s);
    s.uebung_beginnen(2, startwert_mit(2, Aufgabenart::vorhersagen));
    const Aufgabe a = *s.uebung()->aktuelle();
    Antwort x = s.uebung_knopf(Uebungsknopf::pruefen);  // nothing chosen: nothing happens
    EXPECT_EQ(x.uebung->bewertung, Bewertung::offen);
    x = s.uebung_waehlen((a.richtig + 1) % 4);
    EXPECT_TRUE(x.uebung->pruefen);
    x = s.uebung_knopf(Uebungsknopf::pruefen);
    EXPECT_EQ(x.uebung->bewertung, Bewertung::falsch);
    EXPECT_EQ(x.redraws, 1);
    EXPECT_EQ(s.einstellungen().impulse, a.nachher.impulse);
    ASSERT_TRUE(s.vergleich());
    EXPECT_EQ(s.vergleich()->impulse, a.ziel.impulse);
    EXPECT_FALSE(s.vergleich_nur_spektrum());
    EXPECT_FALSE(x.uebung->pruefen);  // one answer
    EXPECT_EQ(x.uebung->fortschritt, "Task 1 of 5 \u00B7 0 right");
}

TEST(Reihe, EineOffeneEingabeDesFenstersWirdVorDemKnopfUebernommen) {
    Steuerung s;
    anfang(s);
    s.uebung_beginnen(1, startwert_mit(1, Aufgabenart::finden));
    // A refused entry stops "Prüfen": its box, and no verdict.
    s.eingabe_getippt(Eingabefeld::E_Breite1, " 20");
    Antwort a = s.uebung_knopf(Uebungsknopf::pruefen);
    EXPECT_EQ(a.boxen.size(), 1u);
    EXPECT_FALSE(a.uebung);
    // Corrected, and the last value still pending when "Prüfen" is pressed: it counts for the check.
    const Aufgabe ziel = *s.uebung()->aktuelle();
    s.eingabe_getippt(Eingabefeld::E_Breite1, " " + kurz(ziel.ziel.impulse[0].T));
    s.auswahl("RG_form1", static_cast<int>(ziel.ziel.impulse[0].impulsform));
    s.auswahl("RG_polung1", ziel.ziel.impulse[0].polung == Polung::positiv ? 0 : 1);
    s.eingabe_getippt(Eingabefeld::E_U1abs, " " + kurz(ziel.ziel.impulse[0].Uabs));
    a = s.uebung_knopf(Uebungsknopf::pruefen);
    ASSERT_TRUE(a.uebung);
    EXPECT_EQ(a.uebung->bewertung, Bewertung::richtig) << a.uebung->urteil;
}

TEST(Reihe, LinkUndMenue) {
    Steuerung s;
    anfang(s);
    const std::string ohne = s.link("https://example.org/spektron/?sprache=en#alt");
    EXPECT_EQ(ohne, link_adresse("https://example.org/spektron/?sprache=en#alt", s.beispiel_text()));
    s.uebung_beginnen(2, 4711);
    EXPECT_EQ(s.link("https://example.org/spektron/?sprache=en#alt"), "https://example.org/spektron/?sprache=en#uebung=2:4711");
    EXPECT_EQ(uebung_im_link("uebung=2:4711"), std::optional<std::string>("2:4711"));
    EXPECT_EQ(uebung_im_link("SPEKTRON-Beispiel%201.0"), std::nullopt);

    // The menu offers the practice entry last, once a face asks for it.
    const std::size_t ohne_uebung = bildmenue(Face::web, false).size();
    const std::vector<Menueeintrag> m = bildmenue(Face::web, false, Sprache::de, Uebungsmenue::beginnen);
    ASSERT_EQ(m.size(), ohne_uebung + 1);
    EXPECT_EQ(m.back().punkt, Menuepunkt::uebung_beginnen);
    EXPECT_STREQ(m.back().text, "\u00DCbung beginnen \u2026");
    const std::vector<Menueeintrag> e = bildmenue(Face::desktop, true, Sprache::en, Uebungsmenue::beenden);
    EXPECT_EQ(e.back().punkt, Menuepunkt::uebung_beenden);
    EXPECT_STREQ(e.back().text, "End practice");
}

TEST(Reihe, OhneEigenenVergleichBleibtNachDerReiheKeiner) {
    Steuerung s;
    anfang(s);
    s.auswahl("RG_zeitfunktion", 2);
    const Einstellungen vorher = s.einstellungen();
    s.uebung_beginnen(1, startwert_mit(1, Aufgabenart::finden));
    ASSERT_TRUE(s.vergleich());  // the task's target
    // A second series begun on top keeps what was there before the first.
    s.uebung_beginnen(3, 17);
    s.uebung_knopf(Uebungsknopf::loesung);
    s.uebung_knopf(Uebungsknopf::beenden);
    EXPECT_EQ(s.einstellungen(), vorher);
    EXPECT_FALSE(s.vergleich());
    EXPECT_FALSE(s.vergleich_nur_spektrum());
}

TEST(Reihe, VertauschteImpulseLoesenDieSummeAuch) {
    Steuerung s(Sprache::en);
    anfang(s);
    s.uebung_beginnen(3, startwert_mit(3, Aufgabenart::finden));
    const Aufgabe a = *s.uebung()->aktuelle();
    // The target's pulses, the other way round, set by an example as a student might.
    Einstellungen e = a.ziel;
    std::swap(e.impulse[0], e.impulse[1]);
    e.darstellung = Darstellung::betrag_db;
    s.beispiel_oeffnen("x.spektron", beispiel_schreiben(e));
    const Antwort x = s.uebung_knopf(Uebungsknopf::pruefen);
    ASSERT_TRUE(x.uebung);
    EXPECT_EQ(x.uebung->bewertung, Bewertung::richtig);
    EXPECT_EQ(x.uebung->urteil, "Right! Your spectrum covers the one sought.");
    EXPECT_EQ(x.uebung->fortschritt, "Task 1 of 5 \u00B7 1 right");
    EXPECT_FALSE(x.uebung->pruefen);
    EXPECT_FALSE(x.uebung->tipp);
    EXPECT_TRUE(x.uebung->loesung_zeigen);  // may still show the target's own settings
    EXPECT_FALSE(x.uebung->loesung.empty());
}
