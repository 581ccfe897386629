// The core's answers to user actions: what changes in the settings and what the face must show, in
// tables of action -> answer. No toolkit is involved; the window's tests drive the same through
// real widgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "einstellungen_oeffnen.h"
#include "farben.h"
#include "steuerung.h"
#include "zahlformat.h"

namespace {
using R = Farbaenderung::Rolle;

// Both warnings are compared character by character, including the runs of blanks and the line
// breaks, so any change to the wording in the core needs the same change here.
const std::string WARNUNG_GROESSE =
    "Für einen optimalen Betrieb des Programms  SPEKTRON\n"
    "muss die Anzeige minimal   1024 pixel * 768 pixel \n"
    "\n"
    "darstellen.";
const std::string WARNUNG_DPI =
    "Für einen optimalen Betrieb des Programms  SPEKTRON\n"
    "ist die folgende Eistellung für die Anzeige erforderlich:\n"
    "\n"
    "  +  Systemschrift   k l e i n   ( 96 dpi )\n"
    "\n"
    "Einstellung unter   Systemsteuerung / Anzeige / Einstellungen / Weitere Optionen";

// Flattens part of an answer into plain pairs, which can be compared as a whole and are printed
// readably on failure. The order is kept and therefore tested too.
std::vector<std::pair<std::string, int>> auswahlen(const Antwort& a) {
    std::vector<std::pair<std::string, int>> v;
    for (const auto& w : a.auswahlen) v.emplace_back(w.control, w.item);
    return v;
}
std::vector<std::pair<std::string, std::string>> texte(const Antwort& a) {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& t : a.texte) v.emplace_back(t.control, t.text);
    return v;
}
// Returns the texts and, on the way, checks the kind of each box, so callers need to compare only
// the wording. With no boxes the result is empty and the kind is not tested at all.
std::vector<std::string> boxtexte(const Antwort& a, BoxKind art) {
    std::vector<std::string> v;
    for (const auto& b : a.boxen) {
        EXPECT_EQ(b.art, art);
        v.push_back(b.text);
    }
    return v;
}

// Gives each test a core that has already been started, and so holds the default settings, on a
// screen large enough and at 96 dpi, where start raises no warning. The window position that start
// writes to x and y is of no interest here.
class SteuerungTest : public testing::Test {
protected:
    void SetUp() override {
        int x, y;
        s.start({1280, 1024, 96, 1280, 1024}, x, y);
    }
    // Shows the current state of the core, so a test that compares before and after must first
    // store a copy in a variable of its own.
    const Einstellungen& e() const { return s.einstellungen(); }

    Steuerung s;
};

// ---------------------------------------------------------------- selections

const std::string WO = "1. Nullstelle im Spektrum bei   wo = ";

// One choice by the user and the answer expected. The choices in vorher are replayed first and
// only bring the core into the state the case needs.
struct AuswahlFall {
    const char* name;
    std::vector<std::pair<const char*, int>> vorher;  // earlier choices of the user
    const char* control;
    int item;
    int redraws;
    std::vector<std::pair<std::string, int>> gesetzt;  // selections the core sets by program
    std::function<void(const Einstellungen&)> pruefen;
    std::string l_wo = "";  // the new caption of l_wo, when the choice moves wo
};

// Choosing the rectangle clears a derivative of the same pulse and then asks for two redraws;
// choosing the item already shown, an item out of range or a control without selection changes
// nothing and asks for none. At width 1 the rectangle gives wo = 2 pi = 6.283, the triangle and
// cos2 give 4 pi = 12.57. With two different shapes the larger value is shown, so one triangle is
// enough for 1.257E+001.
const AuswahlFall AUSWAHL_FAELLE[] = {
    {"Rechteck_setzt_Ableitung_zurueck_zweimal_zeichnen", {{"RG_form2", 1}, {"RG_einfluss2", 1}}, "RG_form2", 0, 2,
     {{"RG_einfluss2", 0}},
     [](const Einstellungen& e) {
         // The derivative of pulse 2 must be gone, not merely shown as gone: gesetzt covers what
         // the face displays, these checks cover the stored setting.
         EXPECT_EQ(e.impulse[1].impulsform, Impulsform::rechteck);
         EXPECT_EQ(e.impulse[1].einfluss, Einfluss::unveraendert);
         EXPECT_EQ(e.impulse[0].einfluss, Einfluss::unveraendert);
     },
     WO + "6.283E+000"},
    {"Rechteck_ohne_Ableitung_einmal", {{"RG_form1", 2}}, "RG_form1", 0, 1, {},
     [](const Einstellungen& e) { EXPECT_EQ(e.impulse[0].impulsform, Impulsform::rechteck); }, WO + "6.283E+000"},
    {"Rechteck_setzt_nur_den_eigenen_Impuls_zurueck", {{"RG_form1", 1}, {"RG_einfluss1", 1}, {"RG_einfluss2", 1}},
     "RG_form1", 0, 2, {{"RG_einfluss1", 0}}, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[1].einfluss, Einfluss::abgeleitet); },
     WO + "6.283E+000"},
    {"Dreieck_laesst_Ableitung_stehen", {{"RG_einfluss1", 1}}, "RG_form1", 1, 1, {},
     [](const Einstellungen& e) {
         // Only the rectangle clears the derivative; the triangle keeps it, hence a single redraw
         // and no selection set by program.
         EXPECT_EQ(e.impulse[0].impulsform, Impulsform::dreieck);
         EXPECT_EQ(e.impulse[0].einfluss, Einfluss::abgeleitet);
     },
     WO + "1.257E+001"},
    {"cos2", {}, "RG_form2", 2, 1, {}, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[1].impulsform, Impulsform::cos2); },
     WO + "1.257E+001"},
    {"Ableitung_auch_beim_Rechteck", {}, "RG_einfluss1", 1, 1, {},
     [](const Einstellungen& e) {
         // The clearing hangs on the choice of the shape, not on the combination: a pulse that is
         // already a rectangle may still be derived afterwards.
         EXPECT_EQ(e.impulse[0].einfluss, Einfluss::abgeleitet);
         EXPECT_EQ(e.impulse[0].impulsform, Impulsform::rechteck);
     }},
    {"gleiches_Item_nochmals", {}, "RG_form1", 0, 0, {}, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[0].impulsform, Impulsform::rechteck); }},
    {"Polung_1_negativ", {}, "RG_polung1", 1, 1, {},
     [](const Einstellungen& e) {
         // The sign is stored apart from the peak value, so Uabs stays positive when the polarity
         // turns negative.
         EXPECT_EQ(e.impulse[0].polung, Polung::negativ);
         EXPECT_EQ(e.impulse[0].Uabs, 1.0L);
     }},
    {"Polung_2_positiv", {}, "RG_polung2", 0, 1, {}, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[1].polung, Polung::positiv); }},
    {"Polung_2_bleibt_negativ", {}, "RG_polung2", 1, 0, {}, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[1].polung, Polung::negativ); }},
    {"Zeitfunktion_u_ges", {}, "RG_zeitfunktion", 2, 1, {}, [](const Einstellungen& e) { EXPECT_EQ(e.zeitfunktion, Zeitfunktion::uges); }},
    {"Darstellung_Real_Imaginaer", {}, "RG_spektrum", 2, 1, {}, [](const Einstellungen& e) { EXPECT_EQ(e.darstellung, Darstellung::real_imag); }},
    {"wmin_minus_5", {}, "CB_wmin", 5, 1, {}, [](const Einstellungen& e) { EXPECT_EQ(e.wmin_faktor, -5); }},
    {"wmin_null", {}, "CB_wmin", 0, 1, {},
     [](const Einstellungen& e) {
         // The two limits are independent: moving the lower one to 0 leaves the upper one at its
         // default of 3.
         EXPECT_EQ(e.wmin_faktor, 0);
         EXPECT_EQ(e.wmax_faktor, 3);
     }},
    {"wmax_10", {}, "CB_wmax", 9, 1, {}, [](const Einstellungen& e) { EXPECT_EQ(e.wmax_faktor, 10); }},
    {"wmax_gleiche_Zeile", {}, "CB_wmax", 2, 0, {}, [](const Einstellungen& e) { EXPECT_EQ(e.wmax_faktor, 3); }},
    {"Item_ausserhalb", {}, "RG_einfluss1", 2, 0, {}, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[0].einfluss, Einfluss::unveraendert); }},
    {"kein_Auswahlelement", {}, "B_hinter", 1, 0, {}, [](const Einstellungen& e) { EXPECT_TRUE(e.weiss_hintergrund); }},
};

// GoogleTest finds this overload by the type of its argument and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const AuswahlFall& f, std::ostream* os) { *os << f.name; }
class AuswahlTest : public SteuerungTest, public testing::WithParamInterface<AuswahlFall> {};
}  // namespace

TEST_P(AuswahlTest, EinstellungenUndAntwort) {
    const AuswahlFall& f = GetParam();
    // The answers to the earlier choices are dropped on purpose; only the last choice is judged.
    for (const auto& [control, item] : f.vorher) s.auswahl(control, item);
    const Antwort a = s.auswahl(f.control, f.item);
    EXPECT_EQ(a.redraws, f.redraws);
    EXPECT_EQ(auswahlen(a), f.gesetzt);
    // The one text beside the picture a choice can move: the caption of l_wo (a shape moves wo).
    std::vector<std::pair<std::string, std::string>> soll;
    // An empty l_wo in the case means that no text may be sent at all, not that an empty caption
    // is expected. Polarity, derivative, range and display leave wo alone and so fall under this.
    if (!f.l_wo.empty()) soll.emplace_back("l_wo", f.l_wo);
    EXPECT_EQ(texte(a), soll);
    EXPECT_TRUE(a.boxen.empty());
    EXPECT_TRUE(a.farben.empty());
    EXPECT_EQ(a.fokus, Fokus::bleibt);
    EXPECT_FALSE(a.beenden);
    f.pruefen(e());
}

// The case name becomes part of the test name, so it must be unique within the table and consist
// of ASCII letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Steuerung, AuswahlTest, testing::ValuesIn(AUSWAHL_FAELLE),
                         [](const testing::TestParamInfo<AuswahlFall>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- buttons and colour schemes

namespace {
// The buttons pressed in turn from the default settings, and the colours that must hold after the
// last of them.
struct Schema {
    const char* name;
    std::vector<const char*> knoepfe;
    Farbe u1, u2, uges, fenster, text, rahmen;
    bool mono_sichtbar;
};
using namespace farben;
// Inverting and mono are two separate switches, and mono wins: while it is on, the picture is
// black on white whatever the other says. The inversion is still remembered, as B_mono, B_hinter,
// B_mono shows: the second press of B_mono ends in colours on black. B_mono is hidden only in that
// coloured state on black, and the frame is silver only for colours on white.
const Schema SCHEMATA[] = {
    {"Invertieren", {"B_hinter"}, aqua, lime, rot, schwarz, weiss, grau, false},
    {"Mono", {"B_mono"}, schwarz, schwarz, schwarz, weiss, schwarz, grau, true},
    {"Mono_Invertieren_Mono", {"B_mono", "B_hinter", "B_mono"}, aqua, lime, rot, schwarz, weiss, grau, false},
    {"Mono_Invertieren_bleibt_schwarz_auf_weiss", {"B_mono", "B_hinter"}, schwarz, schwarz, schwarz, weiss, schwarz,
     grau, true},
    {"zweimal_Invertieren", {"B_hinter", "B_hinter"}, blau, gruen, rot, weiss, schwarz, silber, true},
};
void PrintTo(const Schema& s, std::ostream* os) { *os << s.name; }
class SchemaTest : public SteuerungTest, public testing::WithParamInterface<Schema> {};

// The colours and the visibility a scheme asks of the face.
void farben_pruefen(const Antwort& a, Farbe fenster, Farbe text, bool mono_sichtbar) {
    // The list is compared in order: first the background of the window, then the text colour of
    // the captions that lie directly on it. Controls inside the pulse panels must not appear,
    // since those panels have colours of their own.
    std::vector<std::tuple<std::string, R, Farbe>> soll = {{"Form1", R::hintergrund, fenster}};
    for (const char* n : {"RG_spektrum", "RG_zeitfunktion", "l_wo", "L_wmin", "L_wmax"}) soll.emplace_back(n, R::text, text);
    std::vector<std::tuple<std::string, R, Farbe>> ist;
    for (const auto& f : a.farben) ist.emplace_back(f.control, f.rolle, f.farbe);
    EXPECT_EQ(ist, soll);
    // Must stop the helper if it fails, because the next lines read the first entry.
    ASSERT_EQ(a.sichtbar.size(), 1u);
    EXPECT_EQ(a.sichtbar[0].control, "B_mono");
    EXPECT_EQ(a.sichtbar[0].sichtbar, mono_sichtbar);
}
}  // namespace

TEST_P(SchemaTest, FarbenNachDenKnoepfen) {
    const Schema& schema = GetParam();
    Antwort a;
    for (const char* k : schema.knoepfe) {
        // Each press must ask for exactly one redraw. The answer is overwritten every time, so the
        // checks after the loop see the one to the last button.
        a = s.knopf(k);
        EXPECT_EQ(a.redraws, 1) << k;
    }
    // The scheme is checked twice, once as computed from the settings and once as sent to the face
    // in the answer, so the picture and the controls around it cannot drift apart unnoticed.
    const Farbschema ist = farbschema(e());
    EXPECT_EQ(ist.u1, schema.u1);
    EXPECT_EQ(ist.u2, schema.u2);
    EXPECT_EQ(ist.uges, schema.uges);
    EXPECT_EQ(ist.text, schema.text);
    EXPECT_EQ(ist.rahmen, schema.rahmen);
    EXPECT_EQ(ist.fenster, schema.fenster);
    EXPECT_EQ(ist.mono_knopf_sichtbar, schema.mono_sichtbar);
    farben_pruefen(a, schema.fenster, schema.text, schema.mono_sichtbar);
    EXPECT_TRUE(a.boxen.empty());
    EXPECT_TRUE(a.auswahlen.empty());
}

INSTANTIATE_TEST_SUITE_P(Steuerung, SchemaTest, testing::ValuesIn(SCHEMATA),
                         [](const testing::TestParamInfo<Schema>& i) { return std::string(i.param.name); });

TEST_F(SteuerungTest, InfosUndBeenden) {
    // A copy, taken before the button, since e() would show the state afterwards as well.
    const Einstellungen vorher = e();
    const Antwort info = s.knopf("B_info");
    const auto boxen = boxtexte(info, BoxKind::information);
    ASSERT_EQ(boxen.size(), 1u);
    const std::string& t = boxen[0];
    EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 16) << "seventeen lines";
    EXPECT_EQ(t.substr(0, 20), "Operation           ");
    // The last 62 characters are one line break, 59 equals signs and two more line breaks, so the
    // text must end with the ruled line followed by an empty line.
    EXPECT_EQ(t.substr(t.size() - 62), "\n===========================================================\n\n");
    EXPECT_NE(t.find("Zeitbereich                                      d t \n"), std::string::npos);
    EXPECT_EQ(info.redraws, 0) << "the box changes nothing";
    EXPECT_FALSE(info.beenden);
    EXPECT_EQ(e().impulse[0].T, vorher.impulse[0].T);
    EXPECT_EQ(e().weiss_hintergrund, vorher.weiss_hintergrund);
    EXPECT_TRUE(e() == vorher);

    const Antwort ende = s.knopf("Bende");
    EXPECT_TRUE(ende.beenden);
    EXPECT_EQ(ende.redraws, 0);
    EXPECT_TRUE(ende.boxen.empty());

    // The name of an edit is no button: the core answers with nothing to do instead of failing.
    const Antwort nichts = s.knopf("E_U1abs");
    EXPECT_FALSE(nichts.beenden);
    EXPECT_EQ(nichts.redraws, 0);
}

// ---------------------------------------------------------------- entries

namespace {
using F = Eingabefeld;
// One text left in an edit and the answer expected. U2abs_vorher sets the peak value of pulse 2
// beforehand, which decides whether a 0 in E_U1abs is allowed.
struct EingabeFall {
    const char* name;
    Extended U2abs_vorher;
    F feld;
    const char* text;
    std::vector<std::pair<std::string, std::string>> texte;  // written back
    std::string box;                                          // error box, "" none
    Fokus fokus;
    int redraws;
    std::function<void(const Einstellungen&)> pruefen;
};
const std::string BOX_F = "Beide Scheitelwerte dürfen   NICHT  GLEICHZEITIG   NULL  sein !\n           ";

// An accepted text comes back in the fixed format, a refused one is left as typed and the old
// value stays. Two zero peaks lie between: the 0 is stored and written back, yet the box appears,
// the focus returns and nothing is redrawn. A comma counts as decimal point. Width 2.5 sends no
// l_wo, because 2 pi / 2.5 = 2.513 is less than the 6.283 of pulse 2. E_Shift1 marks its zero with
// a plus, E_Shift2 with a blank.
const EingabeFall EINGABE_FAELLE[] = {
    {"Komma_angenommen", 1, F::E_Breite1, "2,5", {{"E_Breite1", " 2.500E+000"}}, "", Fokus::bleibt, 1,
     [](const Einstellungen& e) { EXPECT_EQ(e.impulse[0].T, 2.5L); }},
    {"Shift1_Plus_vor_Null", 1, F::E_Shift1, "0", {{"E_Shift1", "+0.000E+000"}}, "", Fokus::bleibt, 1,
     [](const Einstellungen& e) { EXPECT_EQ(e.impulse[0].dT, 0.0L); }},
    {"Shift2_Blank_vor_Null", 1, F::E_Shift2, "0", {{"E_Shift2", " 0.000E+000"}}, "", Fokus::bleibt, 1,
     [](const Einstellungen& e) { EXPECT_EQ(e.impulse[1].dT, 0.0L); }},
    {"Scheitelwert_ohne_Vorzeichen", 1, F::E_U2abs, "-0.5", {}, "Ihre Eingabe   -0.5   liegt ausserhalb des zulässigen Wertebereiches!\n           0 <= Zahl <= +100",
     Fokus::zurueck_ins_feld, 0, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[1].Uabs, 1.0L); }},
    {"unzulaessige_Zeichen", 1, F::E_Breite1, "abc", {}, "Ihre Eingabe   abc\nenthält unzulässige Zeichen !",
     Fokus::zurueck_ins_feld, 0, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[0].T, 1.0L); }},
    {"Breite_Null", 1, F::E_Breite2, " 0",  {},
     "Ihre Eingabe   0   liegt ausserhalb des zulässigen Wertebereiches!\n           1.00E-010 <= Zahl <= 10.00000",
     Fokus::zurueck_ins_feld, 0, [](const Einstellungen& e) { EXPECT_EQ(e.impulse[1].T, 1.0L); }},
    {"beide_Scheitelwerte_Null", 0, F::E_U1abs, "0", {{"E_U1abs", " 0.000E+000"}}, BOX_F, Fokus::zurueck_ins_feld, 0,
     [](const Einstellungen& e) { EXPECT_EQ(e.impulse[0].Uabs, 0.0L) << "the zero stays stored"; }},
    {"Null_neben_anderem_Scheitelwert", 1, F::E_U1abs, "-0", {{"E_U1abs", " 0.000E+000"}}, "", Fokus::bleibt, 1,
     [](const Einstellungen& e) { EXPECT_EQ(e.impulse[0].Uabs, 0.0L); }},
};
void PrintTo(const EingabeFall& f, std::ostream* os) { *os << f.name; }
class EingabeTest : public SteuerungTest, public testing::WithParamInterface<EingabeFall> {};
}  // namespace

TEST_P(EingabeTest, VerlassenPrueftUndAntwortet) {
    const EingabeFall& f = GetParam();
    Einstellungen vorher;
    vorher.impulse[1].Uabs = f.U2abs_vorher;
    // Must come after the start in SetUp, because start puts all settings back to their defaults.
    einstellungen_oeffnen(s, vorher);
    const Antwort a = s.eingabe_verlassen(f.feld, f.text);
    EXPECT_EQ(texte(a), f.texte);
    const auto boxen = boxtexte(a, BoxKind::error);
    // An empty string in the case stands for no box at all, so it becomes an empty list and not a
    // list with one empty text.
    EXPECT_EQ(boxen, f.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.box});
    EXPECT_EQ(a.fokus, f.fokus);
    EXPECT_EQ(a.redraws, f.redraws);
    EXPECT_TRUE(a.auswahlen.empty());
    f.pruefen(e());
}

INSTANTIATE_TEST_SUITE_P(Steuerung, EingabeTest, testing::ValuesIn(EINGABE_FAELLE),
                         [](const testing::TestParamInfo<EingabeFall>& i) { return std::string(i.param.name); });

// Enter commits in the core: accepted, the focus moves on and the focus change that follows finds
// nothing to do; refused, the box and the focus stays. A click only asks for the hop out and back
// (leaving the edit commits on the way); any other key is the edit's own.
TEST_F(SteuerungTest, EnterUebernimmtKlickUndAndereTastenBewegenNurDenFokus) {
    const struct {
        const char* name;
        F feld;
        Taste taste;
        const char* text;
        std::vector<std::pair<std::string, std::string>> texte;
        std::string box;
        Fokus fokus;
        int redraws;
    } faelle[] = {
        {"Enter_angenommen", F::E_Breite1, Taste::enter, "0.5", {{"E_Breite1", " 5.000E-001"}, {"l_wo", WO + "1.257E+001"}},
         "", Fokus::weiter, 1},
        {"Enter_abgelehnt", F::E_Shift2, Taste::enter, "abc", {}, "Ihre Eingabe   abc\nenthält unzulässige Zeichen !",
         Fokus::zurueck_ins_feld, 0},
        {"andere_Taste", F::E_Shift2, Taste::andere, "abc", {}, "", Fokus::bleibt, 0},
    };
    // The cases run one after the other on the same core, so the width 0.5 accepted first is still
    // in force for the others; therefore vorher is taken anew in each pass. The new l_wo follows
    // from the width: 2 pi / 0.5 = 12.57.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Einstellungen vorher = e();
        const Antwort a = s.taste(f.feld, f.taste, f.text);
        EXPECT_EQ(texte(a), f.texte);
        EXPECT_EQ(boxtexte(a, BoxKind::error), f.box.empty() ? std::vector<std::string>{} : std::vector<std::string>{f.box});
        EXPECT_EQ(a.fokus, f.fokus);
        // The answer names the edit only when the focus has to do something; otherwise the name
        // stays empty.
        EXPECT_EQ(a.feld, f.fokus == Fokus::bleibt ? "" : feldname(f.feld));
        EXPECT_EQ(a.redraws, f.redraws);
        // In this table no text written back means nothing was accepted, so the settings must be
        // untouched.
        if (f.texte.empty()) {
            EXPECT_TRUE(e() == vorher);
        }
        if (f.fokus != Fokus::weiter) continue;
        // The focus change after the accepted Enter: nothing left to do. Leaving again checks again.
        const Antwort danach = s.eingabe_verlassen(f.feld, f.texte[0].second);
        EXPECT_TRUE(danach.texte.empty());
        EXPECT_EQ(danach.redraws, 0);
        // The exemption is used up by the first leaving. The same text left a second time is
        // committed like any other and asks for its redraw.
        EXPECT_EQ(s.eingabe_verlassen(f.feld, f.texte[0].second).redraws, 1);
    }
    EXPECT_EQ(e().impulse[0].T, 0.5L);

    const Einstellungen vorher = e();
    const Antwort k = s.eingabe_geklickt(F::E_U1abs);
    // The click itself neither reads nor stores a text; the answer carries only the focus request
    // and the name of the edit.
    EXPECT_EQ(k.fokus, Fokus::hin_und_zurueck);
    EXPECT_EQ(k.feld, "E_U1abs");
    EXPECT_EQ(k.redraws, 0);
    EXPECT_TRUE(k.texte.empty());
    EXPECT_TRUE(e() == vorher);
}

// Only the focus change Enter asked for is spared: another action between them, or another text,
// and leaving checks as always (both peak values 0: the box again each time).
TEST_F(SteuerungTest, NachEnterPrueftDasVerlassenWiederWennEtwasDazwischenkam) {
    // A peak of 0 is accepted here because pulse 1 still has its default peak of 1.
    ASSERT_EQ(s.taste(F::E_U2abs, Taste::enter, "0").fokus, Fokus::weiter);
    s.knopf("B_hinter");
    // The button in between has ended the exemption, so the text is checked and written back
    // although it is exactly what Enter left in the edit.
    EXPECT_EQ(s.eingabe_verlassen(F::E_U2abs, " 0.000E+000").texte.size(), 1u);
    ASSERT_EQ(s.taste(F::E_U2abs, Taste::enter, "3").fokus, Fokus::weiter);
    // Here nothing happened in between, but the text is not the one Enter wrote back, so 4 is
    // stored in place of 3.
    EXPECT_EQ(s.eingabe_verlassen(F::E_U2abs, "4").redraws, 1);
    EXPECT_EQ(e().impulse[1].Uabs, 4.0L);
    // Enter with both 0 refuses (the zero stays stored): no focus step, and leaving gives the box again.
    s.eingabe_verlassen(F::E_U2abs, "0");
    // Pulse 2 has just been set to 0, so this 0 makes both peaks vanish and Enter is refused.
    const Antwort null = s.taste(F::E_U1abs, Taste::enter, "0");
    EXPECT_EQ(boxtexte(null, BoxKind::error), std::vector<std::string>{BOX_F});
    EXPECT_EQ(null.fokus, Fokus::zurueck_ins_feld);
    EXPECT_EQ(e().impulse[0].Uabs, 0.0L);
    // After a refusal there is no focus step to spare, so even the unchanged text leads to the box
    // again.
    EXPECT_EQ(s.eingabe_verlassen(F::E_U1abs, " 0.000E+000").boxen.size(), 1u);
}

// ---------------------------------------------------------------- start-up

namespace {
// A screen and the answer to starting on it. The first three numbers of bildschirm are width,
// height and dpi as the user set them, the last two the size in the units the face works in.
struct StartFall {
    const char* name;
    Bildschirmangaben bildschirm;
    std::vector<std::string> boxen;
    int x, y;
};
// The window is centred as if it were 1024 x 768: x = (logical width - 1024) / 2 and y likewise
// with 768, rounded towards zero. So 1280 gives 128, 1021 gives -3 / 2 = -1 and a height of 767
// gives 0; negative positions are kept. Any dpi other than 96 brings the resolution box alone,
// even on a small screen; the size box needs 96 dpi and a width below 1024 or a height below 768.
const StartFall START_FAELLE[] = {
    {"96dpi_1280x1024", {1280, 1024, 96, 1280, 1024}, {}, 128, 128},
    {"96dpi_1024x768_gerade_genug", {1024, 768, 96, 1024, 768}, {}, 0, 0},
    {"96dpi_800x600", {800, 600, 96, 800, 600}, {WARNUNG_GROESSE}, -112, -84},
    {"96dpi_1024x767", {1024, 767, 96, 1024, 767}, {WARNUNG_GROESSE}, 0, 0},
    {"96dpi_Breite_1021", {1021, 768, 96, 1021, 768}, {WARNUNG_GROESSE}, -1, 0},
    {"120dpi_kleiner_Schirm", {800, 600, 120, 800, 600}, {WARNUNG_DPI}, -112, -84},
    {"120dpi_grosser_Schirm", {1280, 1024, 120, 1280, 1024}, {WARNUNG_DPI}, 128, 128},
    // Scaled by 125 %: the face works in 819 x 614 units; the window is placed in those.
    {"120dpi_skaliert_1024x768", {1024, 768, 120, 819, 614}, {WARNUNG_DPI}, -102, -77},
    // 200 % on 2560 x 1440: the face's units are 1280 x 720; only the resolution box.
    {"192dpi_2560x1440", {2560, 1440, 192, 1280, 720}, {WARNUNG_DPI}, 128, -24},
    {"72dpi", {1600, 1200, 72, 1600, 1200}, {WARNUNG_DPI}, 288, 216},
};
void PrintTo(const StartFall& f, std::ostream* os) { *os << f.name; }
class StartTest : public testing::TestWithParam<StartFall> {};
}  // namespace

TEST_P(StartTest, BoxenUndPosition) {
    const StartFall& f = GetParam();
    Steuerung s;
    // Values that no case expects, so a start that failed to write the position would be noticed.
    int x = 12345, y = 12345;
    const Antwort a = s.start(f.bildschirm, x, y);
    EXPECT_EQ(boxtexte(a, BoxKind::information), f.boxen);
    EXPECT_EQ(x, f.x);
    EXPECT_EQ(y, f.y);
    EXPECT_EQ(a.redraws, 1);
    EXPECT_EQ(a.fokus, Fokus::bleibt);
}

INSTANTIATE_TEST_SUITE_P(Steuerung, StartTest, testing::ValuesIn(START_FAELLE),
                         [](const testing::TestParamInfo<StartFall>& i) { return std::string(i.param.name); });

TEST(Start, DefaultsTexteAuswahlenUndFarben) {
    // The whole start is repeated for both decimal separators, because it affects each number
    // shown but must not affect the settings.
    for (char trenner : {'.', ','}) {
        SCOPED_TRACE(trenner);
        // Settings made before the start must not survive it.
        Einstellungen vorher;
        vorher.impulse[0].T = 7;
        vorher.impulse[1].dT = -3;
        vorher.impulse[0].polung = Polung::negativ;
        vorher.wmin_faktor = 0;
        vorher.impulse[1].einfluss = Einfluss::abgeleitet;
        vorher.darstellung = Darstellung::real_imag;
        vorher.weiss_hintergrund = false;
        vorher.impulse[0].impulsform = Impulsform::cos2;
        Steuerung st(Sprache::de, std::string(1, trenner));
        // Fills the core with values that differ from the defaults, so a setting that start forgot
        // to reset shows up in the checks below.
        einstellungen_oeffnen(st, vorher);
        int x, y;
        const Antwort a = st.start({1280, 1024, 96, 1280, 1024}, x, y);

        const std::string e = trenner == ',' ? "1,000E+000" : "1.000E+000";
        const std::string n = trenner == ',' ? "0,000E+000" : "0.000E+000";
        const std::string z = trenner == ',' ? "2,000E+000" : "2.000E+000";
        // The caption of the window comes first, then the edits pulse by pulse, and l_wo last. At
        // the start E_Shift1 shows its zero with a blank, unlike after a 0 typed into it, where a
        // plus is written.
        const std::vector<std::pair<std::string, std::string>> soll_texte = {
            {"Form1", "    PROGRAMM    SPEKTRON     Lehrprogramm Signale und Systeme    Version 05.01    Stand 06.09.15"},
            {"E_U1abs", " " + e}, {"E_Breite1", " " + e}, {"E_Shift1", " " + n},
            {"E_U2abs", " " + e}, {"E_Breite2", " " + e}, {"E_Shift2", " " + z},
            {"l_wo", WO + (trenner == ',' ? "6,283E+000" : "6.283E+000")}};
        EXPECT_EQ(texte(a), soll_texte);
        // in the order of the control table
        const std::vector<std::pair<std::string, int>> soll_wahl = {
            {"RG_spektrum", 0}, {"RG_zeitfunktion", 0}, {"CB_wmin", 3}, {"CB_wmax", 2},    {"RG_polung1", 0},
            {"RG_form1", 0},    {"RG_einfluss1", 0},    {"RG_polung2", 1}, {"RG_form2", 0}, {"RG_einfluss2", 0}};
        EXPECT_EQ(auswahlen(a), soll_wahl);
        farben_pruefen(a, farben::weiss, farben::schwarz, true);

        const Einstellungen& s = st.einstellungen();
        EXPECT_EQ(s.impulse[0].impulsform, Impulsform::rechteck);
        EXPECT_EQ(s.impulse[1].impulsform, Impulsform::rechteck);
        EXPECT_EQ(s.impulse[0].polung, Polung::positiv);
        EXPECT_EQ(s.impulse[1].polung, Polung::negativ);
        EXPECT_EQ(s.impulse[0].U(), 1.0L);
        // U() joins peak value and polarity: both pulses have a peak of 1, and the negative
        // polarity of pulse 2 turns it into -1.
        EXPECT_EQ(s.impulse[1].U(), -1.0L);
        EXPECT_EQ(s.impulse[0].T, 1.0L);
        EXPECT_EQ(s.impulse[1].dT, 2.0L);
        EXPECT_EQ(s.wmin_faktor, -3);
        EXPECT_EQ(s.wmax_faktor, 3);
        EXPECT_EQ(s.impulse[1].einfluss, Einfluss::unveraendert);
        EXPECT_EQ(s.darstellung, Darstellung::betrag_linear);
        EXPECT_TRUE(s.weiss_hintergrund);
        EXPECT_EQ(farbschema(s).u1, farben::blau);
        // Covers the settings not named one by one above, including any added later that take part
        // in the comparison.
        EXPECT_TRUE(s == Einstellungen{});
    }
}

// What a toolkit reports on a scaled screen, turned back into the screen as the user set it up.
TEST(Start, BildschirmangabenAusSkaliertenMeldungen) {
    // Stands in for the toolkit's screen, so scaled displays can be tested without having one.
    struct Fake : ScreenFacts {
        int b, h;
        double dpi, dpr;
        Fake(int b_, int h_, double dpi_, double dpr_) : b(b_), h(h_), dpi(dpi_), dpr(dpr_) {}
        int width() const override { return b; }
        int height() const override { return h; }
        double logical_dpi_x() const override { return dpi; }
        double device_pixel_ratio() const override { return dpr; }
    };
    struct Fall {
        Fake schirm;
        // The size as set by the user is the reported size times the pixel ratio, rounded to the
        // nearest whole number: 819 * 1.25 = 1023.75 gives 1024 and 614 * 1.25 = 767.5 gives 768,
        // where cutting off would lose a pixel each time. The dpi is scaled in the same way, 96 *
        // 1.25 = 120; at ratio 1 the reported 120 passes through.
        int breite, hoehe, dpi;
    } faelle[] = {
        {{1280, 1024, 96, 1.0}, 1280, 1024, 96},
        {{819, 614, 96, 1.25}, 1024, 768, 120},    // 125 %: Qt reports 96 dpi and a smaller screen
        {{1280, 720, 96, 2.0}, 2560, 1440, 192},   // 200 %
        {{1024, 768, 120, 1.0}, 1024, 768, 120},   // scaling switched off: the dpi itself
        {{1536, 864, 96, 1.25}, 1920, 1080, 120},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.breite << "x" << f.hoehe << "@" << f.dpi);
        const Bildschirmangaben b = bildschirmangaben(f.schirm);
        EXPECT_EQ(b.breite, f.breite);
        EXPECT_EQ(b.hoehe, f.hoehe);
        EXPECT_EQ(b.dpi, f.dpi);
        // The reported size is handed on unscaled as well, because the window is placed in those
        // units.
        EXPECT_EQ(b.logische_breite, f.schirm.b);
        EXPECT_EQ(b.logische_hoehe, f.schirm.h);
    }
}

// After the settings changed at once (an example opened), one answer brings every control up to them.
TEST_F(SteuerungTest, AllesAnzeigenFolgtDenEinstellungen) {
    Einstellungen neu;
    neu.impulse[0].dT = 0.5L;
    neu.impulse[1].dT = 0.5L;
    // The smallest width the edit accepts. With cos2 it gives wo = 4 pi / 1e-10 = 1.257E+011, far
    // above the 6.283 of pulse 1, so l_wo must follow pulse 2.
    neu.impulse[1].T = 1e-10L;
    neu.impulse[1].impulsform = Impulsform::cos2;
    neu.impulse[0].einfluss = Einfluss::abgeleitet;
    neu.impulse[0].polung = Polung::negativ;
    neu.wmin_faktor = -5;
    neu.wmax_faktor = 10;
    neu.farbig = false;
    einstellungen_oeffnen(s, neu);
    // Opening the settings only stores them; this call builds the answer that the face needs to
    // catch up.
    const Antwort a = s.alles_anzeigen();
    // The same texts in the same order as at the start, but without the caption of the window.
    // Equal shifts of 0.5 look different: E_Shift1 puts a plus before a positive value, E_Shift2 a
    // blank.
    const std::vector<std::pair<std::string, std::string>> soll_texte = {
        {"E_U1abs", " 1.000E+000"}, {"E_Breite1", " 1.000E+000"}, {"E_Shift1", "+5.000E-001"},
        {"E_U2abs", " 1.000E+000"}, {"E_Breite2", " 1.000E-010"}, {"E_Shift2", " 5.000E-001"},
        {"l_wo", WO + "1.257E+011"}};
    EXPECT_EQ(texte(a), soll_texte);
    const std::vector<std::pair<std::string, int>> soll_wahl = {
        {"RG_spektrum", 0}, {"RG_zeitfunktion", 0}, {"CB_wmin", 5}, {"CB_wmax", 9},    {"RG_polung1", 1},
        {"RG_form1", 0},    {"RG_einfluss1", 1},    {"RG_polung2", 1}, {"RG_form2", 2}, {"RG_einfluss2", 0}};
    EXPECT_EQ(auswahlen(a), soll_wahl);
    farben_pruefen(a, farben::weiss, farben::schwarz, true);
    // Mono leaves the window colours as they are by default, so the call above cannot tell the two
    // apart; the black curve of pulse 1 shows that farbig = false took effect.
    EXPECT_EQ(farbschema(e()).u1, farben::schwarz);
    // One redraw for the whole set of changes, not one for each control brought up to date.
    EXPECT_EQ(a.redraws, 1);
}
