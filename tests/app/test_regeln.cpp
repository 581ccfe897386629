// The rules both faces take from the core: a pending entry before output, the picture formats and
// their texts, the picture's menu, the Enter key, drops and the decimal separator.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ablage.h"
#include "beispiel.h"
#include "bildformate.h"
#include "bildmenue.h"
#include "dezimaltrenner_wahl.h"
#include "tasten.h"
#include "vor_der_ausgabe.h"
#include "steuerung.h"
#include "zahlformat.h"

namespace {
using F = Eingabefeld;

// A started Steuerung in German with a decimal comma, and short forms of the free functions under
// test. googletest builds a new fixture for each test, so no typed entry is carried over from one
// to the next.
class VorDerAusgabe : public testing::Test {
protected:
    void SetUp() override {
        int x, y;
        s.start({1280, 1024, 96, 1280, 1024}, x, y);
    }

    // The leading :: is needed: inside the class the member of the same name hides the free
    // function, and the call would not compile.
    Vorab vor_bild_ausgabe() { return ::vor_bild_ausgabe(s); }
    Vorab vor_beispiel_ausgabe() { return ::vor_beispiel_ausgabe(s); }
    // Judges the settings alone, so an entry typed but not yet committed does not count here.
    std::optional<std::string> beispiel_nicht_speicherbar() { return ::beispiel_nicht_speicherbar(s.einstellungen()); }
    // Text typed into an edit and not committed.
    void getippt(F feld, const char* text) { s.eingabe_getippt(feld, text); }

    Steuerung s{Sprache::de, ","};
};

TEST_F(VorDerAusgabe, OhneGetippteEingabeGehtEsWeiter) {
    // Nothing typed; then a typed text the program has written over since (the entry taken by Tab).
    for (bool getippt_und_uebernommen : {false, true}) {
        // In the second pass the entry is typed and then taken, so the edit holds text but nothing
        // is pending.
        if (getippt_und_uebernommen) {
            getippt(F::E_Shift1, "1,23456");
            s.eingabe_verlassen(F::E_Shift1, "1,23456");
        }
        // Taken after the entry was accepted. The edit shows a rounded number, so if an output
        // read it back, 1.23456 would turn into 1.235 and the comparison below would fail.
        const Einstellungen vorher = s.einstellungen();
        for (const Vorab& v : {vor_bild_ausgabe(), vor_beispiel_ausgabe()}) {
            EXPECT_TRUE(v.weiter);
            EXPECT_TRUE(v.schritte.empty());
        }
        EXPECT_EQ(s.einstellungen(), vorher) << "the written-back text (+1,235E+000) was not committed";
    }
}

// A pending entry is committed by the call itself, and the resulting answer comes back as a step
// for the face to carry out: the rewritten text and one redraw, with the focus left where it is.
TEST_F(VorDerAusgabe, GetippterWertZaehltVorDemLink) {
    getippt(F::E_Shift1, "1,5");
    const Vorab v = vor_beispiel_ausgabe();
    ASSERT_TRUE(v.weiter);
    ASSERT_EQ(v.schritte.size(), 1u);
    const Antwort& a = v.schritte.front();
    ASSERT_EQ(a.texte.size(), 1u);
    EXPECT_EQ(a.texte[0].control, "E_Shift1");
    EXPECT_EQ(a.texte[0].text, "+1,500E+000");
    EXPECT_TRUE(a.boxen.empty());
    EXPECT_EQ(a.fokus, Fokus::bleibt);
    EXPECT_EQ(a.redraws, 1);
    // The example's text writes a decimal point whatever the display uses: "1,5" typed is
    // "+1,500E+000" in the edit and 1.5 here.
    const std::string text = beispiel_schreiben(s.einstellungen());
    EXPECT_NE(text.find("dT1 = 1.5\n"), std::string::npos) << text;
    EXPECT_EQ(s.offene_eingabe(), std::nullopt);
    EXPECT_TRUE(vor_beispiel_ausgabe().schritte.empty()) << "committed once";
}

// A refused entry stops both kinds of output. The second pass types the same text again while the
// first one is still pending, and is refused in the same way.
TEST_F(VorDerAusgabe, AbgelehnteEingabeHaeltDieAusgabeAuf) {
    for (bool beispiel : {false, true}) {
        getippt(F::E_Shift1, "abc");
        const Vorab v = beispiel ? vor_beispiel_ausgabe() : vor_bild_ausgabe();
        EXPECT_FALSE(v.weiter);
        ASSERT_EQ(v.schritte.size(), 1u);
        // A second Steuerung with the same language and separator supplies the expected box, so
        // the output's refusal is held to the one given on leaving the edit, without repeating its
        // wording here.
        const Antwort erwartet = Steuerung(Sprache::de, ",").eingabe_verlassen(F::E_Shift1, "abc");
        ASSERT_EQ(v.schritte[0].boxen.size(), 1u);
        EXPECT_EQ(v.schritte[0].boxen[0].art, BoxKind::error);
        EXPECT_EQ(v.schritte[0].boxen[0].text, erwartet.boxen.at(0).text);
        EXPECT_EQ(v.schritte[0].fokus, Fokus::zurueck_ins_feld);
        EXPECT_EQ(v.schritte[0].feld, "E_Shift1");
        EXPECT_EQ(v.schritte[0].redraws, erwartet.redraws);
        // Still pending: the edit still shows it.
        EXPECT_EQ(s.offene_eingabe(), (OffeneEingabe{F::E_Shift1, "abc"}));
    }
}

// Both peak values 0 (stored by the entry check before its box): the picture may leave, an example not.
TEST_F(VorDerAusgabe, BeideScheitelwerteNullKeinBeispiel) {
    // The order matters: the first 0 leaves the other peak value standing, and it is the second
    // that makes both 0 and brings the box.
    s.eingabe_verlassen(F::E_U2abs, "0");
    ASSERT_FALSE(s.eingabe_verlassen(F::E_U1abs, "0").boxen.empty());
    ASSERT_TRUE(beispiel_nicht_speicherbar().has_value());

    EXPECT_TRUE(vor_bild_ausgabe().weiter);
    const Vorab v = vor_beispiel_ausgabe();
    EXPECT_FALSE(v.weiter);
    ASSERT_EQ(v.schritte.size(), 1u);
    ASSERT_EQ(v.schritte[0].boxen.size(), 1u);
    EXPECT_EQ(v.schritte[0].boxen[0].art, BoxKind::error);
    EXPECT_EQ(v.schritte[0].boxen[0].text, *beispiel_nicht_speicherbar());
    // Nothing was pending, so nothing was committed and the picture stays as it is.
    EXPECT_EQ(v.schritte[0].redraws, 0);

    // Another entry is refused while both are 0; a peak value typed but not yet committed mends it.
    getippt(F::E_Shift1, "2");
    EXPECT_FALSE(vor_beispiel_ausgabe().weiter);
    // offene_eingabe has room for one entry, so this typing takes the place of the "2" before it.
    // The single step without a box shows that the new peak value was committed and the example
    // became storable.
    getippt(F::E_U1abs, "1");
    const Vorab gut = vor_beispiel_ausgabe();
    EXPECT_TRUE(gut.weiter);
    ASSERT_EQ(gut.schritte.size(), 1u);
    EXPECT_TRUE(gut.schritte[0].boxen.empty());
    EXPECT_EQ(beispiel_nicht_speicherbar(), std::nullopt);
}

TEST(Bildformate, NamenEndungenUndTexte) {
    EXPECT_EQ(bild_filter(), "PNG-Bild (*.png);;SVG-Bild (*.svg);;PDF-Dokument (*.pdf)");
    EXPECT_EQ(bildendungen_text(), ".png, .svg oder .pdf");
    EXPECT_EQ(unbekannte_endung_text(), "Die Endung ist unbekannt; ein Bild endet auf .png, .svg oder .pdf.");
    EXPECT_EQ(export_unbekannte_endung_text("a/b.jpg"), "„a/b.jpg“: unbekannte Endung; ein Bild endet auf .png, .svg oder .pdf.");
    // No example and an example with an empty name are different cases: the first gets the stem
    // "beispiel", the second keeps its empty stem.
    EXPECT_EQ(vorgeschlagener_name(std::nullopt, ".png"), "beispiel.png");
    EXPECT_EQ(vorgeschlagener_name("tiefpass", ".svg"), "tiefpass.svg");
    EXPECT_EQ(vorgeschlagener_name("", ".png"), ".png");  // an example named only ".spektron"
    // The web face offers fewer formats than the file dialog's filter above: PDF is left out.
    std::vector<std::string> im_web;
    for (const Bildformatangabe& f : bildformate())
        if (f.im_web) im_web.push_back(f.endung);
    EXPECT_EQ(im_web, (std::vector<std::string>{".png", ".svg"}));
    // The last ending decides, in capitals or not. "x.pdf.txt" is therefore no picture, and "png"
    // without its dot is none either, while ".png" passes without a stem, as the name suggested
    // above requires.
    const struct {
        const char* name;
        std::optional<Bildformat> format;
    } faelle[] = {
        {"a/b.png", Bildformat::png}, {"B.SVG", Bildformat::svg}, {"x.Pdf", Bildformat::pdf},
        {"x.pdf.txt", std::nullopt},  {"png", std::nullopt},      {"bild.jpeg", std::nullopt},
        {".png", Bildformat::png},    {"", std::nullopt},
    };
    for (const auto& f : faelle) EXPECT_EQ(bildformat_fuer(f.name), f.format) << f.name;
}

TEST(Bildmenue, EintraegeUndReihenfolgeJeOberflaeche) {
    // Joins each label with the name of its menu item, so one comparison checks the wording, the
    // item behind it and the order.
    const auto texte = [](Face face) {
        std::vector<std::string> v;
        for (const Menueeintrag& e : bildmenue(face)) v.push_back(std::string(e.text) + "|" + menuepunkt_name(e.punkt));
        return v;
    };
    EXPECT_EQ(texte(Face::desktop),
              (std::vector<std::string>{"Beispiel öffnen …|beispiel_oeffnen", "Beispiel speichern …|beispiel_speichern",
                                        "Bild kopieren|bild_kopieren", "Bild speichern …|bild_speichern",
                                        "Als Vergleich festhalten|vergleich_festhalten"}));
    EXPECT_EQ(texte(Face::web), (std::vector<std::string>{"Link kopieren|link_kopieren", "Bild speichern …|bild_speichern",
                                                          "Als Vergleich festhalten|vergleich_festhalten"}));
    // The shortcuts are listed in menu order, so each belongs to the entry at the same place in
    // the desktop list above; the last two entries have none.
    std::vector<Kurzbefehl> tasten;
    for (const Menueeintrag& e : bildmenue(Face::desktop)) tasten.push_back(e.taste);
    EXPECT_EQ(tasten, (std::vector<Kurzbefehl>{Kurzbefehl::oeffnen, Kurzbefehl::speichern, Kurzbefehl::kopieren,
                                               Kurzbefehl::keiner, Kurzbefehl::keiner}));
}

TEST(EnterRegel, NurAlleinOderMitUmschalt) {
    // Shift may accompany Enter, but Ctrl, Alt, Meta or another modifier makes it an ordinary key,
    // even with Shift held too. Shift without Enter is not enough. The named flags must follow the
    // order of their declaration in Tastendruck, as C++ requires.
    const struct {
        const char* was;
        Tastendruck druck;
        Taste taste;
    } faelle[] = {
        {"Enter", {.enter = true}, Taste::enter},
        {"Shift+Enter", {.enter = true, .umschalt = true}, Taste::enter},
        {"Ctrl+Enter", {.enter = true, .strg = true}, Taste::andere},
        {"Alt+Enter", {.enter = true, .alt = true}, Taste::andere},
        {"Meta+Enter", {.enter = true, .meta = true}, Taste::andere},
        {"AltGr+Enter", {.enter = true, .sonstige = true}, Taste::andere},
        {"Shift+Ctrl+Enter", {.enter = true, .umschalt = true, .strg = true}, Taste::andere},
        {"a", {}, Taste::andere},
        {"Shift+a", {.umschalt = true}, Taste::andere},
    };
    for (const auto& f : faelle) EXPECT_EQ(taste_aus(f.druck), f.taste) << f.was;
}

TEST(AblageRegel, GenauEineLokaleBeispieldatei) {
    // Each dropped item is a pair: whether it is a local file, and its name. Two examples are
    // refused rather than the first being taken, and the ending has to come last and with its dot,
    // so "/a.spektron.txt" and "/spektron" both fail.
    const struct {
        const char* was;
        std::vector<Abgelegtes> abgelegt;
        bool genommen;
    } faelle[] = {
        {"one example", {{true, "/home/a/tiefpass.spektron"}}, true},
        {"ending in capitals", {{true, "/home/a/T.SPEKTRON"}}, true},
        {"only the ending", {{true, ".spektron"}}, true},
        {"nothing", {}, false},
        {"two examples", {{true, "/a.spektron"}, {true, "/b.spektron"}}, false},
        {"not a local file", {{false, "https://example.org/a.spektron"}}, false},
        {"another ending", {{true, "/a.spektron.txt"}}, false},
        {"no ending", {{true, "/spektron"}}, false},
    };
    for (const auto& f : faelle) EXPECT_EQ(ablage_nehmen(f.abgelegt), f.genommen) << f.was;
}

TEST(DezimaltrennerRegel, EinZeichenDerSprache) {
    // A comma is returned just for a single "," in German; the other rows fall back to the point.
    // The Arabic separator takes two bytes in UTF-8 and would not fit the single char returned,
    // and an empty or doubled separator names no one character.
    const struct {
        const char* trenner;
        Sprache sprache;
        char erwartet;
    } faelle[] = {{",", Sprache::de, ','}, {".", Sprache::de, '.'}, {"٫", Sprache::de, '.'}, {"", Sprache::de, '.'},
                  {",,", Sprache::de, '.'},
                  // English numbers write a point, whatever the system's or the browser's locale shows
                  {",", Sprache::en, '.'}, {".", Sprache::en, '.'}, {"٫", Sprache::en, '.'}};
    // The language is printed as its number, after the separator, to tell apart rows that share
    // the same separator.
    for (const auto& f : faelle)
        EXPECT_EQ(dezimaltrenner_aus(f.trenner, f.sprache), f.erwartet) << f.trenner << " " << static_cast<int>(f.sprache);
}
}  // namespace
