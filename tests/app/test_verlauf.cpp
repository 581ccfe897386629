// Going back and forth: every kind of action is one step that "Rückgängig" takes back to exactly what
// was shown (texts, selections, colours, the recorded picture) and "Wiederholen" brings back byte for
// byte; refused entries, Esc and unchanged values make no step; the pending entry is committed
// first; "Standardwerte" is a fresh start's state and a step itself. Also the window's title with
// the example and the program's help.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "beispiel.h"
#include "bildmenue.h"
#include "fenstertitel.h"
#include "recording_canvas.h"
#include "steuerung.h"
#include "texte.h"

namespace {
// What a face shows, built only from the core's answers, and the picture last drawn.
struct Anzeige {
    std::map<std::string, std::string> texte;
    std::map<std::string, int> auswahlen;
    std::map<std::string, std::string> farben;
    std::map<std::string, bool> sichtbar;
    std::string bild;
    bool operator==(const Anzeige&) const = default;
};

// What differs between two faces' views, for a readable failure ("" when nothing does).
template <class K, class V>
void vergleichen(const char* was, const std::map<K, V>& a, const std::map<K, V>& b, std::ostringstream& o) {
    for (const auto& [k, v] : a)
        if (!b.count(k) || b.at(k) != v) o << was << ' ' << k << ": " << v << " | " << (b.count(k) ? "" : "(none)");
    for (const auto& [k, v] : b)
        if (!a.count(k) || a.at(k) != v) o << " / " << was << ' ' << k << " expected " << v << '\n';
}
std::string unterschied(const struct Anzeige& a, const struct Anzeige& b);

std::string ops_text(const RecordingCanvas& c) {
    std::ostringstream o;
    for (const RecordingCanvas::Op& op : c.ops()) {
        const auto farbe = [&o](Farbe f) { o << ' ' << int(f.r) << '.' << int(f.g) << '.' << int(f.b); };
        o << int(op.kind) << ' ' << op.x1 << ',' << op.y1 << ' ' << op.x2 << ',' << op.y2 << ' ' << op.text << " w"
          << op.pen_width << (op.brush_solid ? " s" : " c");
        farbe(op.pen_color);
        farbe(op.brush_color);
        farbe(op.font_color);
        o << '\n';
    }
    return o.str();
}

struct Sicht {
    Steuerung s;
    Anzeige zeigt;
    bool malen = true;  // draw the pictures (a long run of steps does without)

    Sicht() {
        int x = 0, y = 0;
        zeigen(s.start({1280, 1024, 96, 1280, 1024}, x, y));
    }
    // The user picks an item: the control shows it before the core is asked.
    Antwort waehlen(const std::string& control, int item) {
        zeigt.auswahlen[control] = item;
        return zeigen(s.auswahl(control, item));
    }
    // Carries out an answer as a face does (the boxes are only counted).
    Antwort zeigen(const Antwort& a) {
        for (const Textaenderung& t : a.texte) zeigt.texte[t.control] = t.text;
        for (const Auswahlaenderung& w : a.auswahlen) zeigt.auswahlen[w.control] = w.item;
        for (const Farbaenderung& f : a.farben)
            zeigt.farben[f.control + (f.rolle == Farbaenderung::Rolle::text ? "/text" : "/hg")] =
                std::to_string(f.farbe.r) + "." + std::to_string(f.farbe.g) + "." + std::to_string(f.farbe.b);
        for (const Sichtbarkeit& v : a.sichtbar) zeigt.sichtbar[v.control] = v.sichtbar;
        if (a.redraws > 0 && malen) {
            RecordingCanvas c;
            s.zeichnen(c);
            zeigt.bild = ops_text(c);
        }
        return a;
    }
};

std::string unterschied(const Anzeige& a, const Anzeige& b) {
    std::ostringstream o;
    vergleichen("text", a.texte, b.texte, o);
    vergleichen("item", a.auswahlen, b.auswahlen, o);
    vergleichen("colour", a.farben, b.farben, o);
    vergleichen("visible", a.sichtbar, b.sichtbar, o);
    if (a.bild != b.bild) o << "the picture differs\n";
    return o.str();
}

using Handlung = std::function<void(Sicht&)>;

const char* const DREIECK_BEISPIEL =
    "SPEKTRON-Beispiel 1.0\nimpulsform1 = DREIECK\neinfluss1 = abgeleitet\npolung1 = positiv\nU1abs = 1\nT1 = 2\n"
    "dT1 = 0\nimpulsform2 = RECHTECK\neinfluss2 = unverändert\npolung2 = negativ\nU2abs = 1\nT2 = 1\ndT2 = 2\n"
    "zeitfunktion = u1\ndarstellung = Realteil und Imaginärteil\nwmin_faktor = -3\nwmax_faktor = 3\n"
    "weiss_hintergrund = ja\nfarbig = ja\n";

// A point on a pulse's body in the picture shown.
std::pair<int, int> koerper(const Sicht& f) {
    for (int y = 80; y < 190; y += 5)
        for (int x = 260; x < 1000; ++x)
            if (f.s.griff(x, y).art == Griffart::koerper) return {x + 3, y};
    return {0, 0};
}

void ziehen(Sicht& f, int x0, int y0, std::vector<std::pair<int, int>> wege) {
    f.zeigen(f.s.ziehen_beginnen(x0, y0));
    for (auto [x, y] : wege) f.zeigen(f.s.ziehen(x, y));
    f.zeigen(f.s.ziehen_beenden());
}
}  // namespace

TEST(Verlauf, JedeArtVonHandlungIstEinSchrittHinUndZurueck) {
    const Handlung nichts = [](Sicht&) {};
    const struct {
        const char* was;
        Handlung vorher;  // brings the face into the state the step starts from (itself steps)
        Handlung schritt;
    } faelle[] = {
        {"shape of pulse 1", nichts, [](Sicht& f) { f.waehlen("RG_form1", 1); }},
        {"rectangle takes back the differentiation",
         [](Sicht& f) { f.waehlen("RG_form2", 2); f.waehlen("RG_einfluss2", 1); },
         [](Sicht& f) { f.waehlen("RG_form2", 0); }},
        {"polarity", nichts, [](Sicht& f) { f.waehlen("RG_polung1", 1); }},
        {"time function", nichts, [](Sicht& f) { f.waehlen("RG_zeitfunktion", 2); }},
        {"display mode", nichts, [](Sicht& f) { f.waehlen("RG_spektrum", 1); }},
        {"w max list", nichts, [](Sicht& f) { f.waehlen("CB_wmax", 6); }},
        {"Invertieren", nichts, [](Sicht& f) { f.zeigen(f.s.knopf("B_hinter")); }},
        {"black and white", nichts, [](Sicht& f) { f.zeigen(f.s.knopf("B_mono")); }},
        {"entry left by Tab", nichts, [](Sicht& f) { f.zeigen(f.s.eingabe_verlassen(Eingabefeld::E_Breite1, "2,5")); }},
        {"entry by Enter",
         nichts, [](Sicht& f) { f.zeigen(f.s.taste(Eingabefeld::E_Shift1, Taste::enter, "-1")); }},
        {"drag of the body (press to release)", nichts, [](Sicht& f) { ziehen(f, 440, 100, {{460, 100}, {490, 100}}); }},
        {"drag after an earlier one", [](Sicht& f) { ziehen(f, 440, 100, {{490, 100}}); },
         [](Sicht& f) {
             const auto [x, y] = koerper(f);
             ziehen(f, x, y, {{x + 20, y}, {x - 40, y}});
         }},
        {"example opened", nichts, [](Sicht& f) { f.zeigen(f.s.beispiel_oeffnen("dreieck.spektron", DREIECK_BEISPIEL)); }},
        {"example with a reference opened over one held",
         [](Sicht& f) { f.zeigen(f.s.vergleich_festhalten()); },
         [](Sicht& f) { f.zeigen(f.s.beispiel_oeffnen("dreieck.spektron", DREIECK_BEISPIEL)); }},
        {"reference held", [](Sicht& f) { f.waehlen("RG_form1", 1); },
         [](Sicht& f) { f.zeigen(f.s.vergleich_festhalten()); }},
        {"reference removed",
         [](Sicht& f) { f.zeigen(f.s.vergleich_festhalten()); f.waehlen("RG_form1", 1); },
         [](Sicht& f) { f.zeigen(f.s.vergleich_entfernen()); }},
        {"Standardwerte",
         [](Sicht& f) {
             f.zeigen(f.s.beispiel_oeffnen("dreieck.spektron", DREIECK_BEISPIEL));
             f.zeigen(f.s.knopf("B_hinter"));
             f.zeigen(f.s.eingabe_verlassen(Eingabefeld::E_Shift1, "0"));  // "+0.000E+000", the start shows " 0.000E+000"
             f.zeigen(f.s.vergleich_festhalten());
         },
         [](Sicht& f) { f.zeigen(f.s.standardwerte()); }},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Sicht f;
        fall.vorher(f);
        const Anzeige vorher = f.zeigt;
        const std::string datei_vorher = f.s.beispiel_text();
        fall.schritt(f);
        const Anzeige nachher = f.zeigt;
        ASSERT_FALSE(nachher == vorher);
        ASSERT_TRUE(f.s.kann_rueckgaengig());
        EXPECT_FALSE(f.s.kann_wiederholen());

        const Antwort zurueck = f.zeigen(f.s.rueckgaengig());
        EXPECT_EQ(zurueck.redraws, 1);
        EXPECT_TRUE(zurueck.boxen.empty());
        EXPECT_EQ(unterschied(f.zeigt, vorher), "");
        EXPECT_EQ(f.s.beispiel_text(), datei_vorher);
        EXPECT_TRUE(f.s.kann_wiederholen());

        const std::string datei_nachher = (f.zeigen(f.s.wiederholen()), f.s.beispiel_text());
        EXPECT_EQ(unterschied(f.zeigt, nachher), "");
        EXPECT_FALSE(f.s.kann_wiederholen());
        f.zeigen(f.s.rueckgaengig());
        EXPECT_EQ(unterschied(f.zeigt, vorher), "");
        f.zeigen(f.s.wiederholen());
        EXPECT_EQ(f.s.beispiel_text(), datei_nachher);
    }
}

// Actions that change no value make no step; a refused entry neither.
TEST(Verlauf, OhneAenderungKeinSchritt) {
    const struct {
        const char* was;
        Handlung handlung;
        int boxen;
    } faelle[] = {
        {"refused entry", [](Sicht& f) { f.zeigen(f.s.eingabe_verlassen(Eingabefeld::E_Breite1, "20")); }, 1},
        {"entry of the same value", [](Sicht& f) { f.zeigen(f.s.eingabe_verlassen(Eingabefeld::E_Breite1, "1")); }, 0},
        {"the item already shown", [](Sicht& f) { f.waehlen("RG_form1", 0); }, 0},
        {"Infos", [](Sicht& f) { f.zeigen(f.s.knopf("B_info")); }, 1},
        {"help", [](Sicht& f) { f.zeigen(f.s.hilfe()); }, 1},
        {"drag cancelled by Esc",
         [](Sicht& f) { f.zeigen(f.s.ziehen_beginnen(440, 100)); f.zeigen(f.s.ziehen(500, 100)); f.zeigen(f.s.ziehen_abbrechen()); }, 0},
        {"press beside every pulse", [](Sicht& f) { f.zeigen(f.s.ziehen_beginnen(300, 300)); f.zeigen(f.s.ziehen_beenden()); }, 0},
        {"refused example", [](Sicht& f) { f.zeigen(f.s.beispiel_oeffnen("x.spektron", "Unsinn")); }, 1},
        {"removing no reference", [](Sicht& f) { f.zeigen(f.s.vergleich_entfernen()); }, 0},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Sicht f;
        const Antwort a = f.zeigen(f.s.knopf("B_info"));
        ASSERT_EQ(a.boxen.size(), 1u);
        f.zeigen(f.s.eingabe_verlassen(Eingabefeld::E_U1abs, "2"));  // one step before
        const Anzeige vorher = f.zeigt;
        fall.handlung(f);
        EXPECT_TRUE(f.zeigt.bild == vorher.bild);
        f.zeigen(f.s.rueckgaengig());
        EXPECT_EQ(f.zeigt.texte.at("E_U1abs"), " 1.000E+000");  // the step before was the one undone
        EXPECT_FALSE(f.s.kann_rueckgaengig());
        EXPECT_EQ(f.s.rueckgaengig().redraws, 0);
    }
}

// The pending entry counts first: undo takes back the entry just committed; a refused one stops it.
TEST(Verlauf, OffeneEingabeZuerst) {
    Sicht f;
    f.waehlen("RG_form1", 1);
    f.s.eingabe_getippt(Eingabefeld::E_Breite1, "3");
    EXPECT_TRUE(f.s.kann_rueckgaengig());
    Antwort a = f.zeigen(f.s.rueckgaengig());
    EXPECT_TRUE(a.boxen.empty());
    EXPECT_EQ(f.zeigt.texte.at("E_Breite1"), " 1.000E+000");
    EXPECT_EQ(f.zeigt.auswahlen.at("RG_form1"), 1);
    f.zeigen(f.s.wiederholen());
    EXPECT_EQ(f.zeigt.texte.at("E_Breite1"), " 3.000E+000");

    // An entry committed by a selection is a step before the selection's.
    f.s.eingabe_getippt(Eingabefeld::E_U2abs, "3");
    f.waehlen("RG_form1", 2);
    f.zeigen(f.s.rueckgaengig());
    EXPECT_EQ(f.zeigt.auswahlen.at("RG_form1"), 1);
    EXPECT_EQ(f.zeigt.texte.at("E_U2abs"), " 3.000E+000");
    f.zeigen(f.s.rueckgaengig());
    EXPECT_EQ(f.zeigt.texte.at("E_U2abs"), " 1.000E+000");
    f.zeigen(f.s.wiederholen());
    f.zeigen(f.s.wiederholen());
    EXPECT_EQ(f.zeigt.auswahlen.at("RG_form1"), 2);

    f.s.eingabe_getippt(Eingabefeld::E_Breite1, "x");
    a = f.zeigen(f.s.rueckgaengig());
    ASSERT_EQ(a.boxen.size(), 1u);
    EXPECT_EQ(a.fokus, Fokus::zurueck_ins_feld);
    EXPECT_EQ(a.redraws, 0);
    EXPECT_EQ(f.s.einstellungen().impulse[0].T, 3.0L);
    // Nothing pending on the way back and forth during a drag: the drag has the pointer.
    f.zeigen(f.s.eingabe_verlassen(Eingabefeld::E_Breite1, "3"));
    f.zeigen(f.s.ziehen_beginnen(440, 100));
    EXPECT_FALSE(f.s.kann_rueckgaengig());
    EXPECT_EQ(f.s.rueckgaengig().redraws, 0);
    EXPECT_EQ(f.s.standardwerte().redraws, 0);
    f.zeigen(f.s.ziehen_beenden());
}

// Both peak values 0 stay until the entry is mended; undo returns to the state before the zero.
TEST(Verlauf, BeideScheitelwerteNull) {
    Sicht f;
    f.zeigen(f.s.eingabe_verlassen(Eingabefeld::E_U2abs, "0"));
    const Anzeige mit_u2_null = f.zeigt;
    const Antwort a = f.zeigen(f.s.eingabe_verlassen(Eingabefeld::E_U1abs, "0"));
    ASSERT_EQ(a.boxen.size(), 1u);
    ASSERT_TRUE(f.s.einstellungen().ohne_impuls());
    f.zeigen(f.s.rueckgaengig());
    EXPECT_EQ(f.zeigt.texte, mit_u2_null.texte);
    EXPECT_FALSE(f.s.einstellungen().ohne_impuls());
    f.zeigen(f.s.rueckgaengig());
    EXPECT_EQ(f.zeigt.texte.at("E_U2abs"), " 1.000E+000");
    EXPECT_FALSE(f.s.kann_rueckgaengig());
}

// A new step after going back forgets what was undone; the history keeps its newest steps.
TEST(Verlauf, NeuerSchrittUndGrenze) {
    Sicht f;
    const Antwort standard = f.zeigen(f.s.standardwerte());  // at the defaults: nothing to do
    EXPECT_EQ(standard.redraws, 0);
    EXPECT_TRUE(standard.texte.empty());
    EXPECT_FALSE(f.s.kann_rueckgaengig());
    f.zeigen(f.s.knopf("B_hinter"));
    f.zeigen(f.s.rueckgaengig());
    f.waehlen("RG_form1", 1);
    EXPECT_FALSE(f.s.kann_wiederholen());

    Sicht g;
    g.malen = false;
    const int schritte = static_cast<int>(Verlauf::GRENZE) + 20;
    for (int i = 1; i <= schritte; ++i) g.zeigen(g.s.eingabe_verlassen(Eingabefeld::E_Shift1, std::to_string(i % 50 + 0.5)));
    int zurueck = 0;
    while (g.s.kann_rueckgaengig() && zurueck <= schritte) g.zeigen(g.s.rueckgaengig()), ++zurueck;
    EXPECT_EQ(zurueck, static_cast<int>(Verlauf::GRENZE));
    EXPECT_EQ(g.zeigt.texte.at("E_Shift1"), "+2.050E+001");  // step 20 (20.5): the twenty before it are gone
}

// The menu offers the entries of both faces; undo and redo are disabled when there is nothing.
TEST(Verlauf, MenueZeigtWasMoeglichIst) {
    Sicht f;
    const auto aktiv = [&f](::Face face) {
        std::vector<std::string> v;
        for (const Menueeintrag& e : bildmenue(face, f.s.menuelage()))
            if (e.punkt >= Menuepunkt::rueckgaengig) v.push_back(std::string(menuepunkt_name(e.punkt)) + (e.aktiv ? "" : "-"));
        return v;
    };
    EXPECT_EQ(aktiv(Face::desktop), (std::vector<std::string>{"rueckgaengig-", "wiederholen-", "standardwerte", "drucken", "hilfe", "uebung_beginnen"}));
    EXPECT_EQ(aktiv(Face::web), (std::vector<std::string>{"rueckgaengig-", "wiederholen-", "standardwerte", "hilfe", "uebung_beginnen"}));
    f.zeigen(f.s.knopf("B_mono"));
    EXPECT_EQ(aktiv(Face::web), (std::vector<std::string>{"rueckgaengig", "wiederholen-", "standardwerte", "hilfe", "uebung_beginnen"}));
    f.zeigen(f.s.rueckgaengig());
    EXPECT_EQ(aktiv(Face::web), (std::vector<std::string>{"rueckgaengig-", "wiederholen", "standardwerte", "hilfe", "uebung_beginnen"}));
    std::vector<std::string> texte;
    for (const Menueeintrag& e : bildmenue(Face::desktop, f.s.menuelage(), Sprache::en))
        if (e.punkt >= Menuepunkt::rueckgaengig) texte.emplace_back(e.text);
    EXPECT_EQ(texte, (std::vector<std::string>{"Undo", "Redo", "Default values", "Print \u2026", "Help", "Start practice \u2026"}));
}

// The title names the example opened or saved last, without its folder; undo and the defaults keep it.
TEST(Fenstertitel, NenntDasBeispiel) {
    EXPECT_EQ(fenstertitel(Sprache::de, ""), text(Text::fenster_titel, Sprache::de));
    EXPECT_EQ(fenstertitel(Sprache::de, "/home/a/dreieck.spektron"), "SPEKTRON \u2013 dreieck.spektron");
    EXPECT_EQ(fenstertitel(Sprache::en, "Übung 1.2.spektron"), "SPEKTRON \u2013 Übung 1.2.spektron");
    EXPECT_EQ(seitentitel(Sprache::de, ""), "SPEKTRON");
    EXPECT_EQ(seitentitel(Sprache::en, "a/b/c.spektron"), "SPEKTRON \u2013 c.spektron");

    Sicht f;
    EXPECT_EQ(f.zeigt.texte.at("Form1"), text(Text::fenster_titel, Sprache::de));
    f.zeigen(f.s.beispiel_oeffnen("/tmp/dreieck.spektron", DREIECK_BEISPIEL));
    f.zeigen(f.s.beispiel_benannt("/tmp/dreieck.spektron"));
    EXPECT_EQ(f.zeigt.texte.at("Form1"), "SPEKTRON \u2013 dreieck.spektron");
    f.waehlen("RG_form1", 0);  // a change since: the name stays, unmarked
    f.zeigen(f.s.rueckgaengig());
    f.zeigen(f.s.standardwerte());
    EXPECT_EQ(f.zeigt.texte.at("Form1"), "SPEKTRON \u2013 dreieck.spektron");
    EXPECT_EQ(f.s.seitentitel(), "SPEKTRON \u2013 dreieck.spektron");
}

// The help in a box of its own, in the program's language; no line wider than a box should be.
TEST(Hilfe, KurzeHilfeInBeidenSprachen) {
    for (const Sprache sp : {Sprache::de, Sprache::en}) {
        Steuerung s(sp);
        const Antwort a = s.hilfe();
        ASSERT_EQ(a.boxen.size(), 1u);
        EXPECT_EQ(a.boxen[0].art, BoxKind::information);
        EXPECT_EQ(a.boxen[0].text, text(Text::programmhilfe, sp));
        std::istringstream zeilen(a.boxen[0].text);
        std::vector<std::string> ueberschriften;
        std::string z, vorige = "";
        while (std::getline(zeilen, z)) {
            EXPECT_LE(z.size(), 90u) << z;
            if (vorige.empty() && !z.empty() && z.find(' ') == std::string::npos) ueberschriften.push_back(z);
            if (vorige.empty() && z.find(' ') != std::string::npos && z.size() < 25) ueberschriften.push_back(z);
            vorige = z;
        }
        const std::string& t = a.boxen[0].text;
        if (sp == Sprache::de) {
            EXPECT_EQ(ueberschriften, (std::vector<std::string>{"Die Diagramme", "Maus und Ber\u00FChrung", "Tastatur", "Beispiele", "\u00DCbungen"}));
            EXPECT_NE(t.find("Strg+Z macht r\u00FCckg\u00E4ngig, Strg+Umschalt+Z oder Strg+Y wiederholt"), std::string::npos);
            EXPECT_TRUE(t.ends_with("\n\u00DCbungen\n\"\u00DCbung beginnen \u2026\" im Men\u00FC des Bildes stellt Aufgaben und pr\u00FCft die Antworten."));
        } else {
            EXPECT_EQ(ueberschriften, (std::vector<std::string>{"The diagrams", "Mouse and touch", "Keyboard", "Examples", "Exercises"}));
            EXPECT_NE(t.find("Ctrl+Z undoes, Ctrl+Shift+Z or Ctrl+Y redoes"), std::string::npos);
            EXPECT_TRUE(t.ends_with("\nExercises\n\"Start practice \u2026\" in the picture's menu sets tasks and checks the answers."));
        }
        EXPECT_EQ(t.find('\t'), std::string::npos);
    }
}
