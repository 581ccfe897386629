// The program's boxes, menus and file texts in English, exact to the letter; and the example files,
// which keep their German names and values in every language.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beispiel.h"
#include "bildformate.h"
#include "bildmenue.h"
#include "dezimaltrenner_wahl.h"
#include "steuerung.h"
#include "texte.h"
#include "vor_der_ausgabe.h"
#include "zahlformat.h"

namespace {

// Holds no state; the tests create each Steuerung they need with its language, so none sees the
// entries of another.
class Englisch : public testing::Test {
protected:
};

// box is a std::string because several rows are joined from a literal and AUSSERHALB.
struct EingabeFall {
    const char* name;
    Eingabefeld feld;
    const char* text;
    std::string box;
};

// Ends with the line break and the indent of the second line, so a row just appends its range. As
// a std::string it also makes "literal" + AUSSERHALB a valid concatenation.
const std::string AUSSERHALB = "   lies outside the permitted range!\n           ";

TEST_F(Englisch, BoxenDerEingabepruefung) {
    // One row for each kind of refusal: underflow, a foreign character, and a value outside each
    // of the three ranges. 200 is above 100, 0 is below the smallest width, and -51 is below -50.
    const EingabeFall faelle[] = {
        {"not a number", Eingabefeld::E_U1abs, "1e-6000", "Your entry   1e-6000\nis not a valid number!"},
        {"characters", Eingabefeld::E_Breite2, "1x", "Your entry   1x\ncontains characters that are not allowed!"},
        {"peak value", Eingabefeld::E_U2abs, "200", "Your entry   200" + AUSSERHALB + "0 <= number <= +100"},
        {"width", Eingabefeld::E_Breite1, "0", "Your entry   0" + AUSSERHALB + "1.00E-010 <= number <= 10.00000"},
        {"shift", Eingabefeld::E_Shift1, "-51", "Your entry   -51" + AUSSERHALB + "-50.00000 <= number <= 50.00000"},
    };
    for (const EingabeFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // A new Steuerung per row, so each entry meets the default settings.
        Steuerung s(Sprache::en);
        const Antwort a = s.eingabe_verlassen(f.feld, f.text);
        // Stops before boxen[0] is read, which would be out of bounds if no box came.
        ASSERT_EQ(a.boxen.size(), 1u);
        EXPECT_EQ(a.boxen[0].art, BoxKind::error);
        EXPECT_EQ(a.boxen[0].text, f.box);
        // A refused entry sends the focus back into its field.
        EXPECT_EQ(a.fokus, Fokus::zurueck_ins_feld);
    }
    // Both peak values 0: the zero is kept, the box says why nothing is drawn.
    Steuerung s(Sprache::en);
    // The first zero is no error while U1abs still has its default of 1, so this answer is not
    // looked at. The box comes with the second zero.
    s.eingabe_verlassen(Eingabefeld::E_U2abs, "0");
    const Antwort a = s.eingabe_verlassen(Eingabefeld::E_U1abs, "0");
    ASSERT_EQ(a.boxen.size(), 1u);
    EXPECT_EQ(a.boxen[0].text, "The two peak values must   NOT  BOTH   BE  ZERO!\n           ");
    // Unlike an entry out of range, this zero is stored although a box appears.
    EXPECT_EQ(s.einstellungen().impulse[0].Uabs, 0);
    // ... and the example cannot be saved, for the same reason.
    const Vorab v = vor_beispiel_ausgabe(s);
    // weiter is false: the saving stops here, and the one step carries the box that explains it.
    EXPECT_FALSE(v.weiter);
    ASSERT_EQ(v.schritte.size(), 1u);
    // Compared with the box of the entry above, so both places must use the same wording. at(0)
    // throws if the step has no box, instead of reading past the end.
    EXPECT_EQ(v.schritte[0].boxen.at(0).text, a.boxen[0].text);
}

TEST_F(Englisch, PunktAuchUnterEinemKommaSystem) {
    // The range's numbers are number texts like any other: a German system's comma gives way to the
    // point of English texts.
    Steuerung s(Sprache::en, ",");
    // 60 lies above the upper limit of 50, which brings up the box with the range.
    EXPECT_EQ(s.eingabe_verlassen(Eingabefeld::E_Shift2, "60").boxen.at(0).text,
              "Your entry   60" + AUSSERHALB + "-50.00000 <= number <= 50.00000");
}

TEST_F(Englisch, StartwarnungenUndInfos) {
    int x = 0, y = 0;
    Steuerung klein(Sprache::en);
    // 800 x 600 is below 1024 x 768 while 96 dpi is the wanted value, so exactly one box comes,
    // the one about the size.
    const Antwort a = klein.start({800, 600, 96, 800, 600}, x, y);
    ASSERT_EQ(a.boxen.size(), 1u);
    EXPECT_EQ(a.boxen[0].art, BoxKind::information);
    EXPECT_EQ(a.boxen[0].text,
              "For the best operation of the program  SPEKTRON\nthe display must show at least\n\n"
              "1024 pixels * 768 pixels.");

    Steuerung gross(Sprache::en);
    // The reverse case: the size is sufficient, but 120 dpi is not 96, so just the box about the
    // font appears.
    const Antwort b = gross.start({1920, 1080, 120, 1920, 1080}, x, y);
    ASSERT_EQ(b.boxen.size(), 1u);
    EXPECT_EQ(b.boxen[0].text,
              "For the best operation of the program  SPEKTRON\n"
              "the display needs the following setting:\n"
              "\n"
              "  +  System font   s m a l l   ( 96 dpi )\n"
              "\n"
              "Set it under   Control Panel / Display / Settings / Advanced");

    const Antwort i = gross.knopf("B_info");
    ASSERT_EQ(i.boxen.size(), 1u);
    const std::string& infos = i.boxen[0].text;
    // Checks the table's heading, everything up to the first line break. Should there be no break,
    // the whole text is compared and the check fails.
    EXPECT_EQ(infos.substr(0, infos.find('\n')),
              "Operation           Signal in the time domain                Signal in the frequency domain");
    // The line breaks in these pieces tie the words to the start of a line, so the same word in
    // the middle of a line does not count.
    for (const char* zeile : {"\nShift\n     in the ", "\nDifferentiation ", "\ntime domain\n"})
        EXPECT_NE(infos.find(zeile), std::string::npos) << zeile;
    // The formulas are the same as in German: only the words differ.
    const std::string de(text(Text::infos_tabelle, Sprache::de));
    // Each formula is looked for in both tables, so a change made to one language alone fails
    // here.
    for (const char* formel : {"U ges  ( j w ) = U1 ( j w ) \u00B7 exp ( - j w \u00B7 to )",
                               "u ges ( t ) = --------------", "U ges ( j w ) = U1 ( j w ) + U2 ( j w )"}) {
        EXPECT_NE(infos.find(formel), std::string::npos) << formel;
        EXPECT_NE(de.find(formel), std::string::npos) << formel;
    }

    EXPECT_STREQ(box_title(BoxKind::information, Sprache::en), "Information");
    EXPECT_STREQ(box_title(BoxKind::error, Sprache::en), "Error");
    // Without a language the title is the German one.
    EXPECT_STREQ(box_title(BoxKind::information), "Informationen");
    EXPECT_STREQ(box_title(BoxKind::error), "Fehler");
}

// A file's content and the message it must give. The rows are mostly a valid example with one
// thing changed.
struct DateiFall {
    const char* name;
    std::string inhalt;
    std::string meldung;  // after the box's first line
};

std::string gueltig() { return beispiel_schreiben(Einstellungen{}); }
std::string ersetzt(std::string s, const std::string& alt, const std::string& neu) {
    // Replaces the first occurrence. If alt does not occur, find returns npos and replace throws
    // std::out_of_range, so a row that no longer fits the written format fails loudly instead of
    // testing an unchanged file.
    s.replace(s.find(alt), alt.size(), neu);
    return s;
}

TEST_F(Englisch, FehlerDesBeispielLesers) {
    const DateiFall faelle[] = {
        {"too large", std::string(BEISPIEL_MAX_BYTES + 1, '#'),
         "The file is too large with 65537 bytes; an example has at most 65536 bytes."},
        {"not UTF-8", "SPEKTRON-Beispiel 1.0\n\xff\n", "Line 2: The text is not valid UTF-8."},
        {"empty", " \t ", "The file is empty."},
        {"not an example", "Hallo\n", "Line 1: \u201CHallo\u201D is not the start of a SPEKTRON example "
                                      "(\u201CSPEKTRON-Beispiel 1.0\u201D)."},
        {"unknown version", "SPEKTRON-Beispiel x\n", "Line 1: The format version \u201Cx\u201D is unknown."},
        {"newer version", "SPEKTRON-Beispiel 2.3\n",
         "Line 1: The example has the newer format version 2.3; this program reads versions up to 1.x."},
        {"no name = value", ersetzt(gueltig(), "T1 = 1\n", "T1 1\n"),
         "Line 6: \u201CT1 1\u201D does not have the form \u201Cname = value\u201D."},
        {"unknown setting", gueltig() + "farbe = rot\n", "Line 20: Unknown setting \u201Cfarbe\u201D."},
        {"twice", gueltig() + "T1 = 2\n", "Line 20: \u201CT1\u201D already appears in line 6."},
        {"missing", ersetzt(gueltig(), "T1 = 1\n", ""), "The line \u201CT1 = \u2026\u201D is missing."},
        {"choice", ersetzt(gueltig(), "polung1 = positiv", "polung1 = positive"),
         "Line 4: polung1 = \u201Cpositive\u201D is not allowed; the allowed values are \u201Cpositiv\u201D, "
         "\u201Cnegativ\u201D."},
        {"yes or no", ersetzt(gueltig(), "farbig = ja", "farbig = yes"),
         "Line 19: farbig = \u201Cyes\u201D is not allowed; the allowed values are \u201Cja\u201D, \u201Cnein\u201D."},
        {"shape", ersetzt(gueltig(), "impulsform1 = RECHTECK", "impulsform1 = SINUS"),
         "Line 2: impulsform1 = \u201CSINUS\u201D is not allowed; the allowed values are \u201CRECHTECK\u201D, "
         "\u201CDREIECK\u201D, \u201C1 - cos\u00B2\u201D."},
        {"whole number", ersetzt(gueltig(), "wmax_faktor = 3", "wmax_faktor = 11"),
         "Line 17: wmax_faktor = \u201C11\u201D is not allowed; the value must be a whole number from 1 to 10."},
        {"number", ersetzt(gueltig(), "U1abs = 1\n", "U1abs = 1e-6000\n"),
         "Line 5: U1abs = \u201C1e-6000\u201D is not a valid number."},
        {"characters", ersetzt(gueltig(), "U1abs = 1\n", "U1abs = eins\n"),
         "Line 5: U1abs = \u201Ceins\u201D contains characters that are not allowed."},
        {"range", ersetzt(gueltig(), "dT1 = 0\n", "dT1 = 99\n"),
         "Line 7: dT1 = \u201C99\u201D lies outside the permitted range -50.00000 <= number <= 50.00000."},
        {"both zero", ersetzt(ersetzt(gueltig(), "U1abs = 1\n", "U1abs = 0\n"), "U2abs = 1\n", "U2abs = 0\n"),
         "Lines 5 and 11: both peak values are 0; they must not both be 0."},
    };
    for (const DateiFall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The name just goes into the message; the content is passed in as a string, and no file
        // is opened.
        const Beispiel_gelesen g = beispiel_lesen("a.spektron", f.inhalt, Sprache::en);
        // No example comes back when there is an error, not even one filled in part.
        EXPECT_FALSE(g.beispiel);
        // Each message follows the same first line, which is why the rows hold just the remainder.
        EXPECT_EQ(g.fehlertext, "The example \u201Ca.spektron\u201D cannot be opened.\n" + f.meldung);
    }
    // Through the Steuerung of an English face, and with its title.
    Steuerung s(Sprache::en);
    // The same reader error as a box. The name differs from the rows above, so the text must carry
    // the name given here.
    const Antwort a = s.beispiel_oeffnen("b.spektron", "");
    ASSERT_EQ(a.boxen.size(), 1u);
    EXPECT_EQ(a.boxen[0].text, "The example \u201Cb.spektron\u201D cannot be opened.\nThe file is empty.");
}

TEST_F(Englisch, TexteDerFaceUmDateienHerum) {
    // The name and the reason are inserted unchanged; the reason stays in the language in which
    // the caller passes it.
    EXPECT_EQ(beispiel_nicht_lesbar_text("/x/a.spektron", "That is a folder.", Sprache::en),
              "The example \u201C/x/a.spektron\u201D cannot be opened.\nThe file cannot be read: That is a folder.");
    EXPECT_EQ(nicht_gespeichert_text("/x/b.png", "Grund", Sprache::en),
              "The file \u201C/x/b.png\u201D cannot be saved.\nGrund\nAn existing file of that name is left unchanged.");
    // A name or a reason that holds a placeholder of the catalog is shown as it is, in both languages.
    EXPECT_EQ(nicht_gespeichert_text("%2%1.png", "%1", Sprache::en),
              "The file \u201C%2%1.png\u201D cannot be saved.\n%1\nAn existing file of that name is left unchanged.");
    // Filling in one placeholder after the other would go wrong here: once the name "%2%1.png" is
    // inserted, its own "%2" would be taken for the place of the reason. Both placeholders must
    // therefore be filled from the original text.
    EXPECT_EQ(nicht_gespeichert_text("%2%1.png", "%1", Sprache::de),
              "Die Datei \u201E%2%1.png\u201C l\u00E4sst sich nicht speichern.\n%1\n"
              "Eine schon vorhandene Datei dieses Namens bleibt unver\u00E4ndert.");
}

TEST_F(Englisch, BildformateUndMenue) {
    EXPECT_EQ(bild_filter(Sprache::en), "PNG image (*.png);;SVG image (*.svg);;PDF document (*.pdf)");
    // Called without a language, the filter is German. The file patterns are the same in both
    // languages; the descriptions differ.
    EXPECT_EQ(bild_filter(), "PNG-Bild (*.png);;SVG-Bild (*.svg);;PDF-Dokument (*.pdf)");
    EXPECT_EQ(unbekannte_endung_text(Sprache::en), "The file name ending is unknown; a picture ends in .png, .svg or .pdf.");
    EXPECT_EQ(export_unbekannte_endung_text("x.gif", Sprache::en),
              "\u201Cx.gif\u201D: unknown ending; a picture ends in .png, .svg or .pdf.");

    // Collects the entries' texts in menu order as std::string, so the comparisons below check
    // content, number and order together.
    auto texte = [](Face face, Sprache sp) {
        std::vector<std::string> aus;
        for (const Menueeintrag& e : bildmenue(face, true, sp)) aus.emplace_back(e.text);
        return aus;
    };
    EXPECT_EQ(texte(Face::desktop, Sprache::en),
              (std::vector<std::string>{"Open example \u2026", "Save example \u2026", "Copy picture", "Save picture \u2026",
                                        "Hold as reference", "Remove reference"}));
    // The web menu has no entries for opening or saving an example and none for copying the
    // picture; it offers the link instead.
    EXPECT_EQ(texte(Face::web, Sprache::en),
              (std::vector<std::string>{"Copy link", "Save picture \u2026", "Hold as reference", "Remove reference"}));
    EXPECT_EQ(texte(Face::web, Sprache::de),
              (std::vector<std::string>{"Link kopieren", "Bild speichern \u2026", "Als Vergleich festhalten",
                                        "Vergleich entfernen"}));
}

// An example saved by an English window opens in a German one with the same settings, and the other
// way round: the file is the same text in both languages.
TEST_F(Englisch, BeispielHinUndZurueck) {
    // Both directions: the first language writes the file, the second reads it.
    for (const auto& [schreibt, liest] : {std::pair{Sprache::en, Sprache::de}, std::pair{Sprache::de, Sprache::en}}) {
        SCOPED_TRACE(sprachkuerzel(schreibt));
        Steuerung a(schreibt);
        int x = 0, y = 0;
        a.start({1280, 1024, 96, 1280, 1024}, x, y);
        // The shape comes before the differentiation: the rectangle, which is the default, takes
        // back the differentiation of its pulse, so in the other order "einfluss1 = abgeleitet"
        // would be at risk.
        a.auswahl("RG_form1", 2);
        a.auswahl("RG_einfluss1", 1);
        a.auswahl("RG_polung2", 1);
        a.auswahl("RG_zeitfunktion", 2);
        a.auswahl("RG_spektrum", 2);
        a.auswahl("CB_wmin", 4);
        // Switches the default white background to black, which the file must show as
        // "weiss_hintergrund = nein".
        a.knopf("B_hinter");
        a.eingabe_verlassen(Eingabefeld::E_Shift2, "-1.25");
        a.eingabe_verlassen(Eingabefeld::E_Breite1, "0.3");
        // Holds the present settings as reference. The change of RG_form2 after it makes the
        // reference and the current settings differ, so a file that mixed them up or held just one
        // of them would be noticed.
        a.vergleich_festhalten();
        a.auswahl("RG_form2", 1);
        const std::string datei = a.beispiel_text();
        // These three lines must read the same when the English side writes: names and values of
        // the file are not translated, unlike the texts of the window.
        EXPECT_NE(datei.find("\neinfluss1 = abgeleitet\n"), std::string::npos) << datei;
        EXPECT_NE(datei.find("\ndarstellung = Realteil und Imagin\u00E4rteil\n"), std::string::npos) << datei;
        EXPECT_NE(datei.find("\nweiss_hintergrund = nein\n"), std::string::npos) << datei;

        // Starts from default settings, so whatever agrees with the first Steuerung below beyond
        // the defaults came from the file.
        Steuerung b(liest);
        const Antwort antwort = b.beispiel_oeffnen("hin.spektron", datei);
        // An example that opens without error shows no box.
        EXPECT_TRUE(antwort.boxen.empty());
        EXPECT_TRUE(b.einstellungen() == a.einstellungen());
        // Guards the dereference in the next line: without a reference read from the file the test
        // ends here.
        ASSERT_TRUE(b.vergleich());
        EXPECT_TRUE(*b.vergleich() == *a.vergleich());
        // Writing again what was read must give the identical text, so nothing is lost or
        // reformatted on the way through the other language.
        EXPECT_EQ(b.beispiel_text(), datei) << "the same file in the other language";
    }
}

}  // namespace
