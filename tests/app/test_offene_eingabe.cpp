// A typed entry not yet committed is never lost: every action commits it first, as leaving its edit
// would, in a table of actions x pending entries; the drag on top of that (its scales, an entry
// committed while the button is held); and the texts beside the picture coming once, with the
// action's answer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "beispiel.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "steuerung.h"

namespace {
using F = Eingabefeld;

const std::string ABC = "Ihre Eingabe   abc\nenthält unzulässige Zeichen !";

std::vector<std::pair<std::string, std::string>> texte(const Antwort& a) {
    std::vector<std::pair<std::string, std::string>> v;
    for (const auto& t : a.texte) v.emplace_back(t.control, t.text);
    return v;
}

// What the answer writes into one control, in order.
std::vector<std::string> texte_von(const Antwort& a, const std::string& control) {
    std::vector<std::string> v;
    for (const auto& t : a.texte)
        if (t.control == control) v.push_back(t.text);
    return v;
}

// Started and drawn once, as a face has it before the user acts.
Steuerung gestartet(const std::function<void(Steuerung&)>& vorbereiten = {}) {
    Steuerung s;
    int x, y;
    s.start({1280, 1024, 96, 1280, 1024}, x, y);
    if (vorbereiten) vorbereiten(s);
    RecordingCanvas c;
    s.zeichnen(c);
    return s;
}

std::string beispiel_u2() {
    Einstellungen e;
    e.zeitfunktion = Zeitfunktion::u2;
    e.impulse[1].Uabs = 3;
    return beispiel_schreiben(e);
}

struct Aktion {
    const char* name;
    std::function<void(Steuerung&)> vorbereiten;  // the state the action starts from
    std::function<Antwort(Steuerung&)> tun;
    std::function<bool(const Steuerung&, const Antwort&)> geschehen;  // it took place
    std::vector<std::pair<std::string, int>> zurueck = {};  // refused: the selection shown again
};

const Aktion AKTIONEN[] = {
    {"Auswahl_Gruppe", {}, [](Steuerung& s) { return s.auswahl("RG_zeitfunktion", 2); },
     [](const Steuerung& s, const Antwort&) { return s.einstellungen().zeitfunktion == Zeitfunktion::uges; }, {{"RG_zeitfunktion", 0}}},
    {"Auswahl_Liste", {}, [](Steuerung& s) { return s.auswahl("CB_wmax", 9); },
     [](const Steuerung& s, const Antwort&) { return s.einstellungen().wmax_faktor == 10; }, {{"CB_wmax", 2}}},
    {"Knopf_Invertieren", {}, [](Steuerung& s) { return s.knopf("B_hinter"); },
     [](const Steuerung& s, const Antwort&) { return !s.einstellungen().weiss_hintergrund; }},
    {"Knopf_Infos", {}, [](Steuerung& s) { return s.knopf("B_info"); },
     [](const Steuerung&, const Antwort& a) { return !a.boxen.empty() && a.boxen.back().art == BoxKind::information; }},
    {"Knopf_Beenden", {}, [](Steuerung& s) { return s.knopf("Bende"); },
     [](const Steuerung&, const Antwort& a) { return a.beenden; }},
    {"Vergleich_festhalten", {}, [](Steuerung& s) { return s.vergleich_festhalten(); },
     [](const Steuerung& s, const Antwort&) { return s.vergleich().has_value(); }},
    {"Vergleich_entfernen", [](Steuerung& s) { s.vergleich_festhalten(); },
     [](Steuerung& s) { return s.vergleich_entfernen(); },
     [](const Steuerung& s, const Antwort&) { return !s.vergleich().has_value(); }},
    {"Beispiel_oeffnen", {}, [](Steuerung& s) { return s.beispiel_oeffnen("u2.spektron", beispiel_u2()); },
     [](const Steuerung& s, const Antwort&) { return s.einstellungen().zeitfunktion == Zeitfunktion::u2; }},
    {"Ziehen_beginnen", {}, [](Steuerung& s) { return s.ziehen_beginnen(440, 100); },  // pulse 1's body
     [](const Steuerung& s, const Antwort& a) { return a.zieht && s.zieht(); }},
};

void PrintTo(const Aktion& a, std::ostream* os) { *os << a.name; }
class OffeneEingabeTest : public testing::TestWithParam<Aktion> {};
}  // namespace

TEST_P(OffeneEingabeTest, AngenommenZuerstAbgelehntStattDerAktion) {
    const Aktion& aktion = GetParam();

    // Nothing typed: the action alone.
    Steuerung ohne = gestartet(aktion.vorbereiten);
    const Antwort allein = aktion.tun(ohne);
    EXPECT_TRUE(aktion.geschehen(ohne, allein));

    // Typed and accepted: its text and redraw first, then the action as alone.
    {
        Steuerung s = gestartet(aktion.vorbereiten);
        s.eingabe_getippt(F::E_U2abs, "5");
        const Antwort a = aktion.tun(s);
        auto soll = texte(allein);
        soll.insert(soll.begin(), {"E_U2abs", " 5.000E+000"});
        EXPECT_EQ(texte(a), soll);
        EXPECT_EQ(a.redraws, allein.redraws + 1);
        EXPECT_EQ(a.boxen.size(), allein.boxen.size());
        EXPECT_TRUE(aktion.geschehen(s, a));
        EXPECT_EQ(s.einstellungen().impulse[1].Uabs, std::string(aktion.name) == "Beispiel_oeffnen" ? 3.0L : 5.0L);
        EXPECT_EQ(s.offene_eingabe(), std::nullopt);
    }
    // Typed and refused: its box, the focus back into the edit, the action does not happen.
    {
        Steuerung s = gestartet(aktion.vorbereiten);
        const Einstellungen vorher = s.einstellungen();
        const bool vergleich_vorher = s.vergleich().has_value();
        s.eingabe_getippt(F::E_U2abs, "abc");
        const Antwort a = aktion.tun(s);
        ASSERT_EQ(a.boxen.size(), 1u);
        EXPECT_EQ(a.boxen[0].art, BoxKind::error);
        EXPECT_EQ(a.boxen[0].text, ABC);
        EXPECT_EQ(a.fokus, Fokus::zurueck_ins_feld);
        EXPECT_EQ(a.feld, "E_U2abs");
        EXPECT_TRUE(a.texte.empty());
        std::vector<std::pair<std::string, int>> auswahlen;
        for (const auto& w : a.auswahlen) auswahlen.emplace_back(w.control, w.item);
        EXPECT_EQ(auswahlen, aktion.zurueck);
        EXPECT_EQ(a.redraws, 0);
        EXPECT_FALSE(a.beenden);
        EXPECT_FALSE(a.zieht);
        EXPECT_FALSE(s.zieht());
        EXPECT_TRUE(s.einstellungen() == vorher);
        EXPECT_EQ(s.vergleich().has_value(), vergleich_vorher);
        EXPECT_EQ(s.offene_eingabe(), (OffeneEingabe{F::E_U2abs, "abc"})) << "still typed, still pending";
    }
    // Committed by leaving the edit before (the click's focus change): nothing to commit twice.
    {
        Steuerung s = gestartet(aktion.vorbereiten);
        s.eingabe_getippt(F::E_U2abs, "5");
        ASSERT_EQ(s.eingabe_verlassen(F::E_U2abs, "5").redraws, 1);
        const Antwort a = aktion.tun(s);
        EXPECT_EQ(texte(a), texte(allein));
        EXPECT_EQ(a.redraws, allein.redraws);
        EXPECT_EQ(a.boxen.size(), allein.boxen.size());
        EXPECT_TRUE(aktion.geschehen(s, a));
    }
}

INSTANTIATE_TEST_SUITE_P(Aktionen, OffeneEingabeTest, testing::ValuesIn(AKTIONEN),
                         [](const testing::TestParamInfo<Aktion>& i) { return std::string(i.param.name); });

// "5" typed into E_U2abs, then pulse 1 dragged: the typed value is committed at the press and no
// step of the drag writes the old value back.
TEST(OffeneEingabe, ZiehenUeberschreibtDieGetippteEingabeNicht) {
    Steuerung s = gestartet();
    s.eingabe_getippt(F::E_U2abs, "5");
    std::vector<Antwort> antworten;
    antworten.push_back(s.ziehen_beginnen(440, 100));
    ASSERT_TRUE(antworten.back().zieht);
    antworten.push_back(s.ziehen(470, 100));
    antworten.push_back(s.ziehen(490, 100));
    antworten.push_back(s.ziehen_beenden());
    std::vector<std::string> geschrieben;
    for (const Antwort& a : antworten)
        for (const std::string& t : texte_von(a, "E_U2abs")) geschrieben.push_back(t);
    EXPECT_EQ(geschrieben, std::vector<std::string>{" 5.000E+000"});
    EXPECT_EQ(s.einstellungen().impulse[1].Uabs, 5.0L);
    EXPECT_EQ(s.einstellungen().impulse[0].dT, 0.3L);
    EXPECT_EQ(texte(antworten[2]), (std::vector<std::pair<std::string, std::string>>{{"E_Shift1", "+3.000E-001"}}));
}

// The drag keeps the scales of the picture the press aimed at, also when the entry committed at the
// press changes them (u ges: u2's peak value counts in the range); the release draws by the normal rule.
TEST(OffeneEingabe, ZiehenBehaeltDieSkalenDesGezeigtenBildes) {
    Steuerung s = gestartet([](Steuerung& st) { st.auswahl("RG_zeitfunktion", 2); });
    s.eingabe_getippt(F::E_U2abs, "5");
    const Antwort druck = s.ziehen_beginnen(440, 100);  // pulse 1's body at u -1 .. 1
    ASSERT_TRUE(druck.zieht);
    EXPECT_EQ(druck.redraws, 1);
    RecordingCanvas c;
    EXPECT_EQ(s.zeichnen(c).zeit.u_min, -1.0L);
    s.ziehen(490, 100);
    EXPECT_EQ(s.einstellungen().impulse[0].dT, 0.3L) << "50 pixels at the press's scale";
    EXPECT_EQ(s.zeichnen(c).zeit.u_min, -1.0L);
    s.ziehen_beenden();
    EXPECT_EQ(s.zeichnen(c).zeit.u_min, -5.0L);
    EXPECT_EQ(s.einstellungen().impulse[1].Uabs, 5.0L);
}

// While the button is held the edit keeps the focus: an entry committed meanwhile (Enter) stays through
// the drag's steps and through Esc, which returns only the dragged value. Text typed into the dragged
// edit itself gives way to the drag, which writes that edit.
TEST(OffeneEingabe, WaehrendDesZiehensUebernommenesBleibt) {
    Steuerung s = gestartet();
    ASSERT_TRUE(s.ziehen_beginnen(440, 100).zieht);
    s.eingabe_getippt(F::E_U2abs, "7");
    EXPECT_EQ(s.taste(F::E_U2abs, Taste::enter, "7").fokus, Fokus::weiter);
    s.ziehen(490, 100);
    EXPECT_EQ(s.einstellungen().impulse[1].Uabs, 7.0L);
    EXPECT_EQ(s.einstellungen().impulse[0].dT, 0.3L);
    s.eingabe_getippt(F::E_Shift1, "9");
    const Antwort schritt = s.ziehen(500, 100);
    EXPECT_EQ(texte_von(schritt, "E_Shift1"), std::vector<std::string>{"+3.600E-001"});
    EXPECT_EQ(s.offene_eingabe(), std::nullopt) << "the program wrote the edit";
    const Antwort esc = s.ziehen_abbrechen();
    EXPECT_EQ(texte(esc), (std::vector<std::pair<std::string, std::string>>{{"E_Shift1", "+0.000E+000"}}));
    EXPECT_EQ(s.einstellungen().impulse[0].dT, 0.0L);
    EXPECT_EQ(s.einstellungen().impulse[1].Uabs, 7.0L);
}

// The texts beside the picture come with the answer that changes them, after its own texts and once;
// an action that changes none of them writes none. The start and an opened example write them all.
TEST(OffeneEingabe, BegleittexteKommenMitDerAntwort) {
    const std::string WO = "1. Nullstelle im Spektrum bei   wo = ";
    Steuerung s = gestartet();
    using T = std::vector<std::pair<std::string, std::string>>;
    // A width entry pending when a button is pressed: its text, the button's nothing, wo's new caption.
    s.eingabe_getippt(F::E_Breite1, "0.5");
    EXPECT_EQ(texte(s.knopf("B_mono")), (T{{"E_Breite1", " 5.000E-001"}, {"l_wo", WO + "1.257E+001"}}));
    EXPECT_TRUE(s.knopf("B_mono").texte.empty());
    // A peak value the answer writes already is not written again.
    EXPECT_EQ(texte(s.eingabe_verlassen(F::E_U1abs, "2")), (T{{"E_U1abs", " 2.000E+000"}}));
    // An example changing wo: every edit, and the caption after them, once.
    Einstellungen e;
    e.impulse[1].impulsform = Impulsform::dreieck;
    e.impulse[1].T = 0.25L;
    const Antwort b = s.beispiel_oeffnen("d.spektron", beispiel_schreiben(e));
    EXPECT_EQ(texte_von(b, "l_wo"), std::vector<std::string>{WO + "5.027E+001"});
    EXPECT_EQ(texte_von(b, "E_U1abs"), std::vector<std::string>{" 1.000E+000"});
    // The same example again changes nothing, and still brings every control up to it, l_wo too.
    EXPECT_EQ(texte_von(s.beispiel_oeffnen("d.spektron", beispiel_schreiben(e)), "l_wo"),
              std::vector<std::string>{WO + "5.027E+001"});
    EXPECT_EQ(begleittexte(s.einstellungen()).back().text, WO + "5.027E+001");
}
