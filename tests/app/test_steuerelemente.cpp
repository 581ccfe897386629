// The control table that every face builds its window from: names, kinds, places, texts, items,
// fonts, colours and the tab order, pinned one by one.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <set>

#include "steuerelemente.h"
#include "einstellungen_ausgabe.h"

namespace {
using A = Steuerart;

// One expected row of the control table. An empty eltern puts the control directly on the window;
// otherwise x and y count from the corner of the named parent, which is why children of P_Impuls2
// have small y values although that panel starts at 342.
struct Soll {
    const char* name;
    A art;
    const char* eltern;
    int x, y, breite, hoehe;
    const char* caption;
    std::vector<std::string> items;
    int spalten_oder_zeilen;  // radio group: columns; list: rows shown; else 0
    int start_item;
    // Position among the controls of the same parent, so the count restarts at 0 inside each
    // panel. Labels carry -1 because Tab does not stop at them.
    int tab;
};

// The order of the rows matters: the first test compares row i with element i of the real table,
// so a control added or moved there must be added or moved here at the same place. A start_item of
// -1 means nothing is preselected, as with both lists, while RG_polung2 starts at 1 (negativ) and
// RG_polung1 at 0 (positiv).
const std::vector<Soll> SOLL = {
    {"P_impuls1", A::panel, "", 0, 1, 232, 340, "", {}, 0, -1, 0},
    {"P_Impuls2", A::panel, "", 0, 342, 232, 340, "", {}, 0, -1, 1},
    {"Bende", A::knopf, "", 2, 688, 65, 24, "Beenden", {}, 0, -1, 2},
    {"B_hinter", A::knopf, "", 150, 688, 65, 24, "Invertieren", {}, 0, -1, 3},
    {"RG_spektrum", A::radiogruppe, "", 240, 676, 500, 35,
     " Darstellung der Spektraldichtefunktion  zur oben ausgewählten Zeitfunktion  nach ",
     {"Betrag ( linear ) und Winkel  ", "Betrag ( in dB ) und Winkel", "Realteil und Imaginärteil"}, 3, 0, 4},
    {"B_info", A::knopf, "", 75, 688, 65, 24, "Infos", {}, 0, -1, 5},
    {"B_mono", A::knopf, "", 221, 688, 10, 24, "", {}, 0, -1, 6},
    {"RG_zeitfunktion", A::radiogruppe, "", 240, 220, 770, 35, " Auswahl und Anzeige der Zeitfunktion ",
     {" u1 ( t ) ", " u2 ( t )", " u ges ( t ) = u1 ( t ) + u2 ( t )"}, 3, 0, 7},
    {"CB_wmin", A::liste, "", 810, 690, 65, 22, "", {"  0", " -1 · wo", " -2 · wo ", " -3 · wo", " -4 · wo", " -5 · wo"},
     6, -1, 8},
    {"CB_wmax", A::liste, "", 940, 690, 65, 22, "",
     {" 1 · wo", " 2 · wo ", " 3 · wo", " 4 · wo", " 5 · wo", " 6 · wo", " 7 · wo", " 8 · wo", " 9 · wo", "10 · wo"},
     10, -1, 9},
    {"l_wo", A::label, "", 768, 672, 28, 14, "wo = ", {}, 0, -1, -1},
    {"L_wmin", A::label, "", 768, 692, 41, 14, "w min = ", {}, 0, -1, -1},
    {"L_wmax", A::label, "", 895, 692, 42, 14, "w max =", {}, 0, -1, -1},

    {"Label14", A::label, "P_impuls1", 8, 8, 212, 16, "Impuls 1: Normierte Daten  u1 ( t )", {}, 0, -1, -1},
    {"RG_polung1", A::radiogruppe, "P_impuls1", 4, 205, 225, 40, " Impuls 1 : Polarität ", {"positiv", "negativ"}, 2,
     0, 0},
    {"Label15", A::label, "P_impuls1", 37, 260, 82, 14, "Scheitelwert 1  =", {}, 0, -1, -1},
    {"E_U1abs", A::eingabe, "P_impuls1", 129, 257, 80, 22, "", {}, 0, -1, 1},
    {"Label16", A::label, "P_impuls1", 10, 288, 110, 14, "Max. Impulsbreite  T1 =", {}, 0, -1, -1},
    {"E_Breite1", A::eingabe, "P_impuls1", 129, 285, 80, 22, "", {}, 0, -1, 2},
    {"Label17", A::label, "P_impuls1", 5, 316, 120, 14, "Zeitverschiebung  dT1 = ", {}, 0, -1, -1},
    {"E_Shift1", A::eingabe, "P_impuls1", 129, 313, 80, 22, "", {}, 0, -1, 3},
    {"Panel1", A::panel, "P_impuls1", 1, 28, 230, 180, "", {}, 0, -1, 4},
    {"RG_form1", A::radiogruppe, "Panel1", 4, 10, 225, 80, " Impulsform wählen ",
     {"Rechteck, unipolar", "Dreieck, unipolar", "1 - cos ² ( x ) - Verlauf"}, 1, 0, 0},
    {"RG_einfluss1", A::radiogruppe, "Panel1", 4, 105, 225, 60, " Impulsform beeinflussen ",
     {"Impulsform unverändert übernehmen", "Impuls nach der normierten Zeit ableiten"}, 1, 0, 1},

    {"Label18", A::label, "P_Impuls2", 8, 8, 212, 16, "Impuls 2: Normierte Daten  u2 ( t )", {}, 0, -1, -1},
    {"RG_polung2", A::radiogruppe, "P_Impuls2", 4, 205, 225, 40, " Impuls 2 : Polarität ", {"positiv", "negativ"}, 2,
     1, 0},
    {"Label19", A::label, "P_Impuls2", 37, 260, 82, 14, "Scheitelwert 2  =", {}, 0, -1, -1},
    {"E_U2abs", A::eingabe, "P_Impuls2", 129, 257, 80, 22, "", {}, 0, -1, 1},
    {"Label20", A::label, "P_Impuls2", 10, 288, 113, 14, "Max. Impulsbreite T2  = ", {}, 0, -1, -1},
    {"E_Breite2", A::eingabe, "P_Impuls2", 129, 285, 80, 22, "", {}, 0, -1, 2},
    {"Label21", A::label, "P_Impuls2", 5, 316, 117, 14, "Zeitverschiebung dT2 = ", {}, 0, -1, -1},
    {"E_Shift2", A::eingabe, "P_Impuls2", 129, 313, 80, 22, "", {}, 0, -1, 3},
    {"Panel2", A::panel, "P_Impuls2", 1, 28, 230, 180, "", {}, 0, -1, 4},
    {"RG_form2", A::radiogruppe, "Panel2", 4, 10, 225, 80, " Impulsform wählen ",
     {"Rechteck, unipolar", "Dreieck, unipolar", "1 - cos ² ( x ) - Verlauf"}, 1, 0, 0},
    {"RG_einfluss2", A::radiogruppe, "Panel2", 4, 105, 225, 60, " Impulsform beeinflussen ",
     {"Impulsform unverändert übernehmen", "Impuls nach der normierten Zeit ableiten"}, 1, 0, 1},
};
}  // namespace

TEST(Steuerelemente, JedesElementWieEntworfen) {
    const auto& t = steuerelemente();
    // Both sizes must agree before the loop, since it indexes the real table by the length of
    // SOLL. The fixed 35 on top of that catches a control dropped from both tables at once: 13 on
    // the window and 11 for each pulse, counting those of its inner panel.
    ASSERT_EQ(t.size(), SOLL.size());
    ASSERT_EQ(t.size(), 35u);
    for (size_t i = 0; i < SOLL.size(); ++i) {
        const Soll& s = SOLL[i];
        const Steuerelement& e = t[i];
        SCOPED_TRACE(s.name);
        EXPECT_EQ(e.name, s.name);
        EXPECT_EQ(e.art, s.art);
        EXPECT_EQ(e.eltern, s.eltern);
        EXPECT_EQ(e.x, s.x);
        EXPECT_EQ(e.y, s.y);
        EXPECT_EQ(e.breite, s.breite);
        EXPECT_EQ(e.hoehe, s.hoehe);
        EXPECT_EQ(e.caption, s.caption);
        EXPECT_EQ(e.items, s.items);
        // One expected column serves two fields: columns for a radio group, visible rows for a
        // list. For the other kinds the 0 in SOLL is only a filler and is not compared.
        if (s.art == A::radiogruppe) {
            EXPECT_EQ(e.spalten, s.spalten_oder_zeilen);
        }
        if (s.art == A::liste) {
            EXPECT_EQ(e.zeilen, s.spalten_oder_zeilen);
        }
        EXPECT_EQ(e.start_item, s.start_item);
        EXPECT_EQ(e.tab_index, s.tab);
        // Compares addresses, not contents: the lookup by name must return the very element that
        // lies in the table, so a copy with equal fields would fail.
        EXPECT_EQ(steuerelement(s.name), &e);
    }
    // Unknown names give a null pointer instead of some default element. Form1 is the window
    // itself; the core uses that name in its answers, but it has no row in this table.
    EXPECT_EQ(steuerelement("Form1"), nullptr);
    EXPECT_EQ(steuerelement("E_U3abs"), nullptr);
}

TEST(Steuerelemente, SchriftenFarbenUndRaender) {
    for (const Steuerelement& e : steuerelemente()) {
        SCOPED_TRACE(e.name);
        // Just the two headings of the pulse panels are bold and 13 pixels high; the remaining
        // controls share the plain 11 pixel font.
        const bool titel = e.name == "Label14" || e.name == "Label18";
        EXPECT_EQ(e.schrift.pixel, titel ? 13 : 11);
        EXPECT_EQ(e.schrift.fett, titel);
        if (e.art != A::panel) {
            EXPECT_FALSE(e.hintergrund.has_value()) << "only panels have their own colour";
            EXPECT_FALSE(e.erhaben);
        }
    }
    // The inner panels repeat the colour of the panel around them and are not raised, so they
    // blend into it; only the two outer ones stand out.
    struct Panel {
        const char* name;
        Farbe farbe;
        bool erhaben;
    } panels[] = {{"P_impuls1", {166, 202, 240}, true},
                  {"P_Impuls2", {192, 220, 192}, true},
                  {"Panel1", {166, 202, 240}, false},
                  {"Panel2", {192, 220, 192}, false}};
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        const Steuerelement* e = steuerelement(p.name);
        ASSERT_NE(e, nullptr);
        // The colour is optional, so its presence is asserted before it is dereferenced below.
        ASSERT_TRUE(e->hintergrund.has_value());
        EXPECT_EQ(*e->hintergrund, p.farbe);
        EXPECT_EQ(e->erhaben, p.erhaben);
    }
}

// A face creates the controls in table order: each parent must exist before its children, every
// control must lie inside its parent, and no name may come twice.
TEST(Steuerelemente, ElternZuerstUndAllesImElternteil) {
    // Names met so far in table order. It answers two questions: insert reports false in second
    // when a name comes again, and count shows whether the parent has already had its turn.
    std::set<std::string> gesehen;
    for (const Steuerelement& e : steuerelemente()) {
        SCOPED_TRACE(e.name);
        EXPECT_TRUE(gesehen.insert(e.name).second) << "name twice";
        int eb = 1024, eh = 740;  // the outer size; the client is never smaller than 1010 x 712
        if (!e.eltern.empty()) {
            ASSERT_TRUE(gesehen.count(e.eltern)) << "parent after child";
            const Steuerelement* p = steuerelement(e.eltern);
            ASSERT_EQ(p->art, A::panel);
            eb = p->breite;
            eh = p->hoehe;
        } else {
            // Controls on the window are measured against the smallest client area, not the outer
            // size. There is no slack: RG_zeitfunktion ends at 240 + 770 = 1010, and the bottom
            // buttons end at 688 + 24 = 712.
            eb = 1010;
            eh = 712;
        }
        EXPECT_GE(e.x, 0);
        EXPECT_GE(e.y, 0);
        // Touching the edge is allowed. For a child the limits are its parent's size, for example
        // Panel1 in P_impuls1: 1 + 230 = 231 of 232 across, 28 + 180 = 208 of 340 down.
        EXPECT_LE(e.x + e.breite, eb);
        EXPECT_LE(e.y + e.hoehe, eh);
    }
}

// The order follows tab_index within each parent, and a panel's children take the place of the
// panel, which is no stop itself. Panel1 has index 4 in P_impuls1, so its two groups come after
// E_Shift1 with index 3. Without the 4 panels and 11 labels, 20 of the 35 controls remain.
TEST(Steuerelemente, TabReihenfolgeDesGanzenFensters) {
    const std::vector<std::string> soll = {
        "RG_polung1", "E_U1abs", "E_Breite1", "E_Shift1", "RG_form1", "RG_einfluss1",  // P_impuls1, Panel1
        "RG_polung2", "E_U2abs", "E_Breite2", "E_Shift2", "RG_form2", "RG_einfluss2",  // P_Impuls2, Panel2
        "Bende",      "B_hinter", "RG_spektrum", "B_info", "B_mono", "RG_zeitfunktion", "CB_wmin", "CB_wmax"};
    EXPECT_EQ(tab_reihenfolge(), soll);
}

// Each selection control is bound to the one setting it chooses: every item chosen reads back as that
// item, and no other setting moves; each edit stands for the value of its own name.
TEST(Steuerelemente, JedesElementIstAnSeineEinstellungGebunden) {
    struct Bindung {
        const char* name;
        std::function<int(const Einstellungen&)> einstellung;  // the setting the control must change
    };
    // Each reader turns a setting back into the item number that should have chosen it.
    // Enumerations are cast, so their values must follow the order of the items. The factors need
    // arithmetic: wmin_faktor -3 is item 3 of a list that begins at 0, and wmax_faktor 3 is item 2
    // of a list that begins at 1.
    const Bindung soll[] = {
        {"RG_polung1", [](const Einstellungen& e) { return static_cast<int>(e.impulse[0].polung); }},
        {"RG_form1", [](const Einstellungen& e) { return static_cast<int>(e.impulse[0].impulsform); }},
        {"RG_einfluss1", [](const Einstellungen& e) { return static_cast<int>(e.impulse[0].einfluss); }},
        {"RG_polung2", [](const Einstellungen& e) { return static_cast<int>(e.impulse[1].polung); }},
        {"RG_form2", [](const Einstellungen& e) { return static_cast<int>(e.impulse[1].impulsform); }},
        {"RG_einfluss2", [](const Einstellungen& e) { return static_cast<int>(e.impulse[1].einfluss); }},
        {"RG_zeitfunktion", [](const Einstellungen& e) { return static_cast<int>(e.zeitfunktion); }},
        {"RG_spektrum", [](const Einstellungen& e) { return static_cast<int>(e.darstellung); }},
        {"CB_wmin", [](const Einstellungen& e) { return -e.wmin_faktor; }},
        {"CB_wmax", [](const Einstellungen& e) { return e.wmax_faktor - 1; }},
    };
    std::set<std::string> gebunden;
    for (const Steuerelement& s : steuerelemente())
        if (s.bindung) gebunden.insert(s.name);
    // Together with the lookups below, the equal count proves that exactly these controls are
    // bound. A new bound control fails here until it gets a row above.
    EXPECT_EQ(gebunden.size(), std::size(soll));
    for (const Bindung& b : soll) {
        SCOPED_TRACE(b.name);
        const Steuerelement* s = steuerelement(b.name);
        ASSERT_TRUE(s && s->bindung);
        // The item that stands for the default setting. It is the expected preselection of a radio
        // group and also the value used further down to undo a choice.
        const int standard = b.einstellung(Einstellungen{});
        if (s->art == Steuerart::radiogruppe) EXPECT_EQ(s->start_item, standard);  // lists show none before start
        for (int item = 0; item < static_cast<int>(s->items.size()); ++item) {
            // Fresh defaults for each item, so that one choice cannot hide a side effect of the
            // one before.
            Einstellungen e;
            s->bindung.waehlen(e, item);
            EXPECT_EQ(b.einstellung(e), item);
            EXPECT_EQ(gezeigtes_item(e, b.name), item);
            // the chosen setting put back, nothing else differs
            Einstellungen zurueck = e;
            s->bindung.waehlen(zurueck, standard);
            EXPECT_TRUE(zurueck == Einstellungen{}) << "item " << item;
        }
    }
    for (const Steuerelement& s : steuerelemente()) {
        if (s.art != Steuerart::eingabe) continue;
        SCOPED_TRACE(s.name);
        ASSERT_TRUE(s.feld);
        EXPECT_EQ(feldname(*s.feld), s.name);
        // Splitting a field into its pulse and its quantity and joining the two again must lead
        // back to the same field; two edits that shared a pair would fail here.
        EXPECT_EQ(eingabefeld(impuls_von(*s.feld), groesse_von(*s.feld)), *s.feld);
    }
}
