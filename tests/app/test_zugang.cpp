// What a screen reader is told, from the core: every control's name in both languages, the picture's
// text quoted exactly from what the redraw drew, and how the language is chosen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <tuple>

#include "farben.h"
#include "einstellungen_ausgabe.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "sprache.h"
#include "steuerelemente.h"
#include "steuerung.h"
#include "texte.h"
#include "zahlformat.h"
#include "zeiger.h"

namespace {
// Every control a user reaches, by name: German (the label beside it, folded) and English.
const std::map<std::string, std::pair<std::string, std::string>> NAMEN = {
    {"E_U1abs", {"Scheitelwert 1 =", "Peak value 1 ="}},
    {"E_Breite1", {"Max. Impulsbreite T1 =", "Max. pulse width T1 ="}},
    {"E_Shift1", {"Zeitverschiebung dT1 =", "Time shift dT1 ="}},
    {"E_U2abs", {"Scheitelwert 2 =", "Peak value 2 ="}},
    {"E_Breite2", {"Max. Impulsbreite T2 =", "Max. pulse width T2 ="}},
    {"E_Shift2", {"Zeitverschiebung dT2 =", "Time shift dT2 ="}},
    {"CB_wmin", {"w min =", "w min ="}},
    {"CB_wmax", {"w max =", "w max ="}},
    {"Bende", {"Beenden", "Quit"}},
    {"B_hinter", {"Invertieren", "Invert"}},
    {"B_info", {"Infos", "Info"}},
    {"B_mono", {"Farbig oder schwarz-weiß zeichnen", "Draw in colour or black and white"}},
    {"RG_polung1", {"Impuls 1 : Polarität", "Pulse 1 : Polarity"}},
    {"RG_polung2", {"Impuls 2 : Polarität", "Pulse 2 : Polarity"}},
    {"RG_form1", {"Impulsform wählen", "Choose pulse shape"}},
    {"RG_form2", {"Impulsform wählen", "Choose pulse shape"}},
    {"RG_einfluss1", {"Impulsform beeinflussen", "Modify pulse shape"}},
    {"RG_einfluss2", {"Impulsform beeinflussen", "Modify pulse shape"}},
    {"RG_spektrum",
     {"Darstellung der Spektraldichtefunktion zur oben ausgewählten Zeitfunktion nach",
      "Spectral density of the time function chosen above, shown as"}},
    {"RG_zeitfunktion", {"Auswahl und Anzeige der Zeitfunktion", "Choice and display of the time function"}},
};

TEST(Zugang, JedesBedienelementHatSeinenNamenInBeidenSprachen) {
    for (const Sprache sp : {Sprache::de, Sprache::en}) {
        int benannt = 0;
        for (const Steuerelement& s : steuerelemente(sp)) {
            const auto soll = NAMEN.find(s.name);
            if (s.art == Steuerart::panel || s.art == Steuerart::label) {
                EXPECT_EQ(s.zugang, "") << s.name << " is no control of its own";
                continue;
            }
            ASSERT_NE(soll, NAMEN.end()) << s.name << " has no name to check";
            EXPECT_EQ(s.zugang, sp == Sprache::de ? soll->second.first : soll->second.second) << s.name;
            ++benannt;
        }
        EXPECT_EQ(benannt, static_cast<int>(NAMEN.size()));
    }
}

// An edit's name is its label's text: the same words in both languages' tables.
TEST(Zugang, EinFeldHeisstWieSeinLabel) {
    const std::pair<const char*, const char*> paare[] = {{"E_U1abs", "Label15"}, {"E_Breite1", "Label16"},
                                                         {"E_Shift1", "Label17"}, {"E_U2abs", "Label19"},
                                                         {"E_Breite2", "Label20"}, {"E_Shift2", "Label21"}};
    for (const Sprache sp : {Sprache::de, Sprache::en}) {
        std::map<std::string, const Steuerelement*> t;
        for (const Steuerelement& s : steuerelemente(sp)) t[s.name] = &s;
        for (const auto& [feld, label] : paare) EXPECT_EQ(t[feld]->zugang, gefaltet(t[label]->caption)) << feld;
    }
}

// Places, sizes, kinds and the tab order are the same in both languages.
TEST(Zugang, EnglischeTabelleHatDieselbeGestalt) {
    const auto& de = steuerelemente(Sprache::de);
    const auto& en = steuerelemente(Sprache::en);
    ASSERT_EQ(de.size(), en.size());
    for (std::size_t i = 0; i < de.size(); ++i) {
        EXPECT_EQ(de[i].name, en[i].name);
        EXPECT_EQ(de[i].art, en[i].art);
        EXPECT_EQ(std::tie(de[i].x, de[i].y, de[i].breite, de[i].hoehe),
                  std::tie(en[i].x, en[i].y, en[i].breite, en[i].hoehe));
        EXPECT_EQ(de[i].items.size(), en[i].items.size()) << de[i].name;
        EXPECT_EQ(de[i].tab_index, en[i].tab_index);
    }
}

// The texts the redraw drew at the formula places (x 260: the u(t) lines at y 0 and 15, the
// U(j w) lines 260 below) and the time caption at (260, 35).
std::vector<std::string> formeln_im_bild(const RecordingCanvas& c) {
    std::vector<std::string> aus;
    for (const RecordingCanvas::Op& op : c.texts())
        if (op.x1 == 260 && (op.y1 == 0 || op.y1 == 15 || op.y1 == 260 || op.y1 == 275)) aus.push_back(op.text);
    return aus;
}

std::vector<std::string> zeilen(const std::string& text) {
    std::vector<std::string> aus(1);
    for (const char c : text) {
        if (c == '\n') aus.emplace_back();
        else aus.back() += c;
    }
    return aus;
}

struct Fall {
    const char* name;
    Einstellungen e;
};

Einstellungen mit(void (*aendern)(Einstellungen&)) {
    Einstellungen e;
    aendern(e);
    return e;
}

TEST(Zugang, BildtextZitiertDasGezeichneteUndNenntBereicheUndExtreme) {
    const Fall faelle[] = {
        {"Grundeinstellung", Einstellungen{}},
        {"Summe, Dreieck und cos2, dB", mit([](Einstellungen& e) {
             e.zeitfunktion = Zeitfunktion::uges;
             e.impulse[0].impulsform = Impulsform::dreieck;
             e.impulse[1].impulsform = Impulsform::cos2;
             e.impulse[1].einfluss = Einfluss::abgeleitet;
             e.darstellung = Darstellung::betrag_db;
             e.wmin_faktor = 0;
             e.wmax_faktor = 7;
         })},
        {"u2, Real- und Imaginärteil", mit([](Einstellungen& e) {
             e.zeitfunktion = Zeitfunktion::u2;
             e.darstellung = Darstellung::real_imag;
             e.impulse[1].dT = -1.5L;
         })},
        {"ohne Impuls", mit([](Einstellungen& e) { e.impulse[0].Uabs = 0; })},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RecordingCanvas c;
        const Bild b = neu_zeichnen(f.e, c);
        const std::vector<std::string> z = zeilen(b.text.beschreibung);
        const std::vector<std::string> formeln = formeln_im_bild(c);
        EXPECT_EQ(b.text.name, "Bild: Zeitfunktion und Spektraldichte");
        // first line: the time caption as drawn, its blanks folded
        int unterschrift = -1;
        for (std::size_t i = 0; i < c.texts().size(); ++i)
            if (c.texts()[i].x1 == 260 && c.texts()[i].y1 == 35) unterschrift = static_cast<int>(i);
        ASSERT_GE(unterschrift, 0);
        ASSERT_GE(z.size(), 2u + formeln.size());
        EXPECT_EQ(z[0], gefaltet(c.texts()[unterschrift].text));
        // then every formula line exactly as drawn, in the drawing's order
        std::size_t i = 1;
        for (const std::string& formel : formeln) EXPECT_EQ(z[i++], formel);
        if (formeln.empty()) {
            EXPECT_EQ(z[i++], "Kein Impuls gezeigt (Scheitelwert 0).");
        }
        // ranges as the picture labels them
        auto gezeichnet = [&](const std::string& anfang) {
            const int k = c.find_text_prefix(anfang);
            return k < 0 ? std::string("(not drawn)") : c.ops()[k].text;
        };
        EXPECT_EQ(z[i++], gezeichnet("t min = ") + ", " + gezeichnet("t max = "));
        EXPECT_EQ(z[i++], gezeichnet("u min = ") + ", " + gezeichnet("u max = "));
        EXPECT_EQ(z[i++], gefaltet(wo_text(b.spektrum.wo)));  // the caption of l_wo
        EXPECT_EQ(z[i++], "Frequenzbereich: w min = " +
                              (f.e.wmin_faktor == 0 ? std::string("0") : std::to_string(f.e.wmin_faktor) + " · wo") +
                              ", w max = " + std::to_string(f.e.wmax_faktor) + " · wo");
        const char* modi[] = {"Betrag ( linear ) und Winkel", "Betrag ( in dB ) und Winkel", "Realteil und Imaginärteil"};
        EXPECT_EQ(z[i++], std::string("Darstellung: ") + modi[static_cast<int>(f.e.darstellung)]);
        // each diagram by its drawn title, with its extremes
        ASSERT_EQ(z.size(), i + 2);
        for (int d = 0; d < 2; ++d) {
            const std::string titel = z[i + d].substr(0, z[i + d].find(": Minimum = "));
            EXPECT_GE(c.find_text(titel), 0) << titel << " is not a title drawn";
        }
        EXPECT_EQ(b.text.kurz, z[0] + ". " + z[i - 1] + ". " + gefaltet(wo_text(b.spektrum.wo)) + ".");
    }
}

TEST(Zugang, ExtremeDerDiagramme) {
    RecordingCanvas c;
    Einstellungen e;
    e.darstellung = Darstellung::real_imag;
    const Bild b = neu_zeichnen(e, c);
    const std::vector<std::string> z = zeilen(b.text.beschreibung);
    const Spektrum& s = b.spektrum.spektrum;
    EXPECT_EQ(z[z.size() - 2], "Realteil der gewählten Spektraldichte-Funktion: Minimum = " +
                                   format_exp4(s.real_min) + ", Maximum = " + format_exp4(s.real_max));
    EXPECT_EQ(z.back(), "Imaginärteil der gewählten Spektraldichte-Funktion: Minimum = " + format_exp4(s.imag_min) +
                            ", Maximum = " + format_exp4(s.imag_max));
}

TEST(Zugang, EnglischerBildtext) {
    RecordingCanvas en;
    const Bild b_en = neu_zeichnen(Einstellungen{}, en, nullptr, nullptr, Sprache::en);
    EXPECT_EQ(b_en.text.name, "Picture: time function and spectral density");
    const std::vector<std::string> z = zeilen(b_en.text.beschreibung);
    EXPECT_NE(std::find(z.begin(), z.end(), "Display: Magnitude ( lin. ) and angle"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "Frequency range: w min = -3 · wo, w max = 3 · wo"), z.end());
    EXPECT_NE(std::find(z.begin(), z.end(), "First zero of the spectrum at wo = 6.283E+000"), z.end());
    // the same words beside the lists
    const std::vector<Textaenderung> beiseite = begleittexte(Einstellungen{}, Sprache::en);
    const auto l_wo = std::find_if(beiseite.begin(), beiseite.end(), [](const Textaenderung& t) { return t.control == "l_wo"; });
    ASSERT_NE(l_wo, beiseite.end());
    EXPECT_EQ(l_wo->text, "First zero of the spectrum at   wo = 6.283E+000");
}

// The words of the u(t) lines are the language's, in the same places; everything else of the lines,
// numbers and mathematics, is the same text in both languages.
TEST(Zugang, WoerterDerZeitformelnInBeidenSprachen) {
    const Fall faelle[] = {
        {"Rechteck", Einstellungen{}},
        {"Dreieck, abgeleitet, links", mit([](Einstellungen& e) {
             e.impulse[0].impulsform = Impulsform::dreieck;
             e.impulse[0].einfluss = Einfluss::abgeleitet;
             e.impulse[0].dT = -0.5L;
         })},
        {"cos2 und Dreieck, Summe", mit([](Einstellungen& e) {
             e.zeitfunktion = Zeitfunktion::uges;
             e.impulse[0].impulsform = Impulsform::cos2;
             e.impulse[1].impulsform = Impulsform::dreieck;
             e.impulse[0].dT = -1;
         })},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        RecordingCanvas de, en;
        neu_zeichnen(f.e, de);
        neu_zeichnen(f.e, en, nullptr, nullptr, Sprache::en);
        const std::vector<std::string> d = formeln_im_bild(de), e = formeln_im_bild(en);
        ASSERT_EQ(d.size(), e.size());
        for (std::size_t i = 0; i < d.size(); ++i) {
            // The titles ("Impuls 1 :", "Pulse 1 :") have their own test; compared from the colon on.
            if (i % 2 == 1) {  // the U(j w) lines have no words
                EXPECT_EQ(e[i].substr(e[i].find(':')), d[i].substr(d[i].find(':')));
                continue;
            }
            std::string erwartet = d[i];
            const std::string fuer = "f\u00FCr", sonst = "sonst 0";
            ASSERT_NE(erwartet.find(fuer), std::string::npos) << erwartet;
            erwartet.replace(erwartet.find(fuer), fuer.size(), "for");
            ASSERT_NE(erwartet.find(sonst), std::string::npos) << erwartet;
            erwartet.replace(erwartet.find(sonst), sonst.size(), "else 0");
            const std::size_t titel = erwartet.find(':');
            EXPECT_EQ(e[i].substr(e[i].find(':')), erwartet.substr(titel));
        }
    }
}

// A held reference's caption comes in the picture's language, at its place and in its colour; the
// German one is the caption as always.
TEST(Zugang, VergleichsunterschriftInBeidenSprachen) {
    const Einstellungen e, v;
    for (const auto& [sp, soll] : {std::pair{Sprache::de, "d\u00FCnn: festgehaltener Vergleich"},
                                   std::pair{Sprache::en, "thin: held reference"}}) {
        RecordingCanvas c;
        neu_zeichnen(e, c, &v, nullptr, sp);
        const int u = c.find_text(soll);
        ASSERT_GE(u, 0) << soll;
        EXPECT_EQ(c.ops()[u].x1, 760);
        EXPECT_EQ(c.ops()[u].y1, 35);
        EXPECT_EQ(c.ops()[u].font_color, farbschema(e).vergleich);
        RecordingCanvas ohne;
        neu_zeichnen(e, ohne, nullptr, nullptr, sp);
        EXPECT_LT(ohne.find_text(soll), 0);
    }
}

// The readout under the pointer names the spectrum's values in the picture's language, in each display
// mode; numbers, function names and units stay as they are. (x 485: w / wo = 0.5 in the left diagram.)
TEST(Zugang, ZeigerzeilenInBeidenSprachen) {
    const struct {
        int darstellung;
        const char *de1, *de2, *en1, *en2;
    } faelle[] = {
        {0, "Betrag | U1 ( j w ) | = ", "Winkel = ", "Magnitude | U1 ( j w ) | = ", "Angle = "},
        {1, "Betrag | U1 ( j w ) | = ", "Winkel = ", "Magnitude | U1 ( j w ) | = ", "Angle = "},
        {2, "Realteil = ", "Imagin\u00E4rteil = ", "Real part = ", "Imaginary part = "},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.darstellung);
        Einstellungen e;
        e.darstellung = static_cast<Darstellung>(f.darstellung);
        RecordingCanvas c;
        const Bild b = neu_zeichnen(e, c);
        const Zeigeranzeige de = zeiger_lesen(e, b, 485, 500, Sprache::de);
        const Zeigeranzeige en = zeiger_lesen(e, b, 485, 500, Sprache::en);
        ASSERT_EQ(de.zeilen.size(), 3u);
        ASSERT_EQ(en.zeilen.size(), 3u);
        EXPECT_EQ(en.zeilen[0], de.zeilen[0]);  // "w / wo = ..."
        EXPECT_EQ(de.zeilen[1].rfind(f.de1, 0), 0u) << de.zeilen[1];
        EXPECT_EQ(de.zeilen[2].rfind(f.de2, 0), 0u) << de.zeilen[2];
        EXPECT_EQ(en.zeilen[1], f.en1 + de.zeilen[1].substr(std::string(f.de1).size()));
        EXPECT_EQ(en.zeilen[2], f.en2 + de.zeilen[2].substr(std::string(f.de2).size()));
    }
}

// The readout as a screen reader hears it: one line, the label's lines in order, after the words that
// say what it is; nothing where the label shows nothing. (Default settings: t = 0.1 at column 500.)
TEST(Zugang, ZeigeransageInBeidenSprachen) {
    const Einstellungen e;
    RecordingCanvas c;
    const Bild b = neu_zeichnen(e, c);
    EXPECT_EQ(zeiger_lesen(e, b, 500, 120, Sprache::de).ansage,
              "Werte unter dem Zeiger: t = 1.000E-001; u1 ( t ) = 1.000E+000");
    EXPECT_EQ(zeiger_lesen(e, b, 500, 120, Sprache::en).ansage,
              "Values under the pointer: t = 1.000E-001; u1 ( t ) = 1.000E+000");
    for (const Sprache sp : {Sprache::de, Sprache::en}) {
        const Zeigeranzeige spektrum = zeiger_lesen(e, b, 485, 500, sp);
        ASSERT_EQ(spektrum.zeilen.size(), 3u);
        EXPECT_EQ(spektrum.ansage, std::string(text(Text::zeiger_ansage, sp)) + spektrum.zeilen[0] + "; " +
                                       spektrum.zeilen[1] + "; " + spektrum.zeilen[2]);
        EXPECT_EQ(zeiger_lesen(e, b, 650, 400, sp).ansage, "");  // between the spectrum diagrams
    }
}

// The owner hands its language to the redraw and the readout: a held reference and the values under
// the pointer in an English window.
TEST(Zugang, SteuerungGibtIhreSpracheWeiter) {
    Steuerung s(Sprache::en);
    s.vergleich_festhalten();
    RecordingCanvas c;
    s.zeichnen(c);
    EXPECT_GE(c.find_text("thin: held reference"), 0);
    EXPECT_LT(c.find_text("d\u00FCnn: festgehaltener Vergleich"), 0);
    const Zeigeranzeige z = s.zeiger(485, 500);
    ASSERT_EQ(z.zeilen.size(), 3u);
    EXPECT_EQ(z.zeilen[1].rfind("Magnitude | U1 ( j w ) | = ", 0), 0u) << z.zeilen[1];
    EXPECT_EQ(z.zeilen[2].rfind("Angle = ", 0), 0u) << z.zeilen[2];
}

TEST(Zugang, SpracheAusDerUmgebung) {
    struct F {
        const char *language, *lc_all, *lc_messages, *lang;
        Sprache soll;
    };
    const F faelle[] = {
        {nullptr, nullptr, nullptr, nullptr, Sprache::de},
        {nullptr, nullptr, nullptr, "C.UTF-8", Sprache::de},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", Sprache::de},
        {nullptr, nullptr, nullptr, "en_GB.UTF-8", Sprache::en},
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", Sprache::de},  // no catalog: German
        {nullptr, "de_AT.UTF-8", nullptr, "en_US.UTF-8", Sprache::de},  // LC_ALL first
        {nullptr, nullptr, "en_US.UTF-8", "de_DE.UTF-8", Sprache::en},
        {"en:de", nullptr, nullptr, "de_DE.UTF-8", Sprache::en},  // LANGUAGE's first entry
        {"de:en", nullptr, nullptr, "en_US.UTF-8", Sprache::de},
        {"en", nullptr, nullptr, "C", Sprache::de},  // LANGUAGE counts not in the C locale
        {"en", nullptr, nullptr, nullptr, Sprache::de},
        {"", "", "", "en", Sprache::en},
        {nullptr, nullptr, nullptr, "english", Sprache::de},  // not a language tag
        {nullptr, nullptr, nullptr, "EN-us", Sprache::en},
    };
    for (const F& f : faelle)
        EXPECT_EQ(sprache_der_umgebung(f.language, f.lc_all, f.lc_messages, f.lang), f.soll)
            << (f.language ? f.language : "-") << " " << (f.lc_all ? f.lc_all : "-") << " "
            << (f.lc_messages ? f.lc_messages : "-") << " " << (f.lang ? f.lang : "-");
}
}  // namespace
