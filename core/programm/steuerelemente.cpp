// The 35 controls of the main window as data. Positions are relative to the parent's client area;
// texts are UTF-8, runs of blanks included.
#include "steuerelemente.h"

#include <algorithm>

#include "steuerung.h"
#include "texte.h"

namespace {
using A = Steuerart;

// The common start of all builders below. Members not set here keep the defaults of Steuerelement,
// and each builder adds only what its kind needs.
Steuerelement grund(const char* name, A art, const char* eltern, int x, int y, int b, int h, const char* caption = "") {
    Steuerelement s{};
    s.name = name;
    s.art = art;
    s.eltern = eltern;
    s.x = x;
    s.y = y;
    s.breite = b;
    s.hoehe = h;
    s.caption = caption;
    return s;
}

// tab places the whole panel among its siblings; the controls inside count their own indices from
// 0 again.
Steuerelement panel(const char* name, const char* eltern, int x, int y, int b, int h, Farbe farbe, bool erhaben,
                    int tab) {
    Steuerelement s = grund(name, A::panel, eltern, x, y, b, h);
    s.hintergrund = farbe;
    s.erhaben = erhaben;
    s.tab_index = tab;
    return s;
}

// Sets neither a tab index nor an accessible name; the edits borrow the label's text through
// benannt instead.
Steuerelement label(const char* name, const char* eltern, int x, int y, int b, int h, const char* text,
                    Schrift schrift = {}) {
    Steuerelement s = grund(name, A::label, eltern, x, y, b, h, text);
    s.schrift = schrift;
    return s;
}

// Buttons sit directly on the main window, written as the empty parent name. The accessible name
// comes from the caption, so a button without a caption needs one set afterwards.
Steuerelement knopf(const char* name, int x, int y, int b, int h, const char* text, int tab) {
    Steuerelement s = grund(name, A::knopf, "", x, y, b, h, text);
    s.tab_index = tab;
    s.zugang = gefaltet(text);
    return s;
}

// A radio group shows the default setting before the start-up sets it again.
Steuerelement radiogruppe(const char* name, const char* eltern, int x, int y, int b, int h, const char* titel,
                          std::vector<std::string> items, int spalten, int tab) {
    Steuerelement s = grund(name, A::radiogruppe, eltern, x, y, b, h, titel);
    s.items = std::move(items);
    s.spalten = spalten;
    // Looked up by the control's name, so a renamed group must be known to gezeigtes_item under
    // its new name.
    s.start_item = gezeigtes_item(Einstellungen{}, name);
    s.tab_index = tab;
    s.zugang = gefaltet(titel);
    return s;
}

// A list has no caption and gets no accessible name here; tabelle_anlegen sets it right after
// adding the list.
Steuerelement liste(const char* name, int x, int y, int b, int h, std::vector<std::string> items, int zeilen,
                    int tab) {
    Steuerelement s = grund(name, A::liste, "", x, y, b, h);
    s.items = std::move(items);
    s.zeilen = zeilen;
    s.tab_index = tab;
    return s;
}

Steuerelement eingabe(const char* name, const char* eltern, int x, int y, int tab) {
    Steuerelement s = grund(name, A::eingabe, eltern, x, y, 80, 22);
    s.tab_index = tab;
    return s;
}

// The controls of one pulse: pulse 2 repeats pulse 1's layout with its own names and a few texts.
// Each edit is named by the label beside it.
void impuls_anlegen(std::vector<Steuerelement>& t, int k, Sprache sp) {
    const bool erster = k == 1;
    // The two names differ in the case of the "i". They must match the panels added in
    // tabelle_anlegen letter for letter, because children are found by comparing the parent's
    // name.
    const char* p = erster ? "P_impuls1" : "P_Impuls2";
    const char* innen = erster ? "Panel1" : "Panel2";
    // Title, polarity and peak texts are one catalog entry filled with the pulse number; width and
    // shift have a separate entry for each pulse.
    const std::string titel = text(Text::impuls_titel, sp, k);
    const std::string polung_titel = text(Text::polung_titel, sp, k);
    const std::string scheitel = text(Text::scheitelwert, sp, k);
    const std::string breite(text(erster ? Text::breite1 : Text::breite2, sp));
    const std::string verschiebung(text(erster ? Text::verschiebung1 : Text::verschiebung2, sp));
    auto tx = [sp](Text x) { return std::string(text(x, sp)); };
    // Takes the control by value, sets its accessible name and hands it back, so it can wrap a
    // builder call inside push_back.
    auto benannt = [](Steuerelement s, const std::string& name) {
        s.zugang = gefaltet(name);
        return s;
    };

    t.push_back(label(erster ? "Label14" : "Label18", p, 8, 8, 212, 16, titel.c_str(), Schrift{13, true}));
    t.push_back(radiogruppe(erster ? "RG_polung1" : "RG_polung2", p, 4, 205, 225, 40, polung_titel.c_str(),
                            {tx(Text::positiv), tx(Text::negativ)}, 2, 0));
    t.push_back(label(erster ? "Label15" : "Label19", p, 37, 260, 82, 14, scheitel.c_str()));
    t.push_back(benannt(eingabe(erster ? "E_U1abs" : "E_U2abs", p, 129, 257, 1), scheitel));
    // The branches differ only in the label's name and in its width, 110 against 113 pixels; the
    // shift labels below do the same with 120 and 117.
    if (erster)
        t.push_back(label("Label16", p, 10, 288, 110, 14, breite.c_str()));
    else
        t.push_back(label("Label20", p, 10, 288, 113, 14, breite.c_str()));
    t.push_back(benannt(eingabe(erster ? "E_Breite1" : "E_Breite2", p, 129, 285, 2), breite));
    if (erster)
        t.push_back(label("Label17", p, 5, 316, 120, 14, verschiebung.c_str()));
    else
        t.push_back(label("Label21", p, 5, 316, 117, 14, verschiebung.c_str()));
    t.push_back(benannt(eingabe(erster ? "E_Shift1" : "E_Shift2", p, 129, 313, 3), verschiebung));
    // Index 4 puts this panel last in the pulse's tab order although it stands above the edits on
    // the screen (y 28 against 257 and below). Shape and influence are therefore reached after the
    // shift.
    t.push_back(panel(innen, p, 1, 28, 230, 180, erster ? farben::himmelblau : farben::geldgruen, false, 4));
    t.push_back(radiogruppe(erster ? "RG_form1" : "RG_form2", innen, 4, 10, 225, 80, tx(Text::form_titel).c_str(),
                            {tx(Text::form_rechteck), tx(Text::form_dreieck), tx(Text::form_cos2)}, 1, 0));
    t.push_back(radiogruppe(erster ? "RG_einfluss1" : "RG_einfluss2", innen, 4, 105, 225, 60,
                            tx(Text::einfluss_titel).c_str(),
                            {tx(Text::einfluss_unveraendert), tx(Text::einfluss_ableiten)}, 1, 1));
}

// Builds the table in one language; names, positions and tab indices are the same in both, only
// texts differ. Thirteen controls are added here and eleven for each pulse, which makes the 35.
std::vector<Steuerelement> tabelle_anlegen(Sprache sp) {
    auto tx = [sp](Text x) { return std::string(text(x, sp)); };
    std::vector<Steuerelement> t;
    t.push_back(panel("P_impuls1", "", 0, 1, 232, 340, farben::himmelblau, true, 0));
    t.push_back(panel("P_Impuls2", "", 0, 342, 232, 340, farben::geldgruen, true, 1));
    t.push_back(knopf("Bende", 2, 688, 65, 24, tx(Text::beenden).c_str(), 2));
    t.push_back(knopf("B_hinter", 150, 688, 65, 24, tx(Text::invertieren).c_str(), 3));
    t.push_back(radiogruppe("RG_spektrum", "", 240, 676, 500, 35, tx(Text::darstellung_titel).c_str(),
                            {tx(Text::darstellung_linear), tx(Text::darstellung_db), tx(Text::darstellung_real)},
                            3, 4));
    // Stands between the two other buttons on the screen (x 75 between 2 and 150), but its index 5
    // places it after RG_spektrum in the tab order.
    t.push_back(knopf("B_info", 75, 688, 65, 24, tx(Text::infos).c_str(), 5));
    t.push_back(knopf("B_mono", 221, 688, 10, 24, "", 6));
    // back() is the control just added, so this line has to stay directly behind its push_back.
    // The button is 10 pixels wide and has no caption to take a name from.
    t.back().zugang = tx(Text::name_farbknopf);
    t.push_back(radiogruppe("RG_zeitfunktion", "", 240, 220, 770, 35, tx(Text::zeitfunktion_titel).c_str(),
                            {" u1 ( t ) ", " u2 ( t )", " u ges ( t ) = u1 ( t ) + u2 ( t )"}, 3, 7));
    // Position k in this list stands for -k · wo, so position 0 is zero.
    t.push_back(liste("CB_wmin", 810, 690, 65, 22, {"  0", " -1 · wo", " -2 · wo ", " -3 · wo", " -4 · wo", " -5 · wo"},
                      6, 8));
    t.back().zugang = "w min =";
    // Here position k stands for (k + 1) · wo: position 0 is 1 · wo and position 9 is 10 · wo.
    t.push_back(liste("CB_wmax", 940, 690, 65, 22,
                      {" 1 · wo", " 2 · wo ", " 3 · wo", " 4 · wo", " 5 · wo", " 6 · wo", " 7 · wo", " 8 · wo",
                       " 9 · wo", "10 · wo"},
                      10, 9));
    t.back().zugang = "w max =";
    // Only a starting caption; begleittexte supplies the text with the value of wo under this same
    // name.
    t.push_back(label("l_wo", "", 768, 672, 28, 14, "wo = "));
    t.push_back(label("L_wmin", "", 768, 692, 41, 14, "w min = "));
    t.push_back(label("L_wmax", "", 895, 692, 42, 14, "w max ="));
    // The pulses' controls may follow at the end of the table, since they are tied to their panels
    // by name and not by position.
    impuls_anlegen(t, 1, sp);
    impuls_anlegen(t, 2, sp);
    return t;
}

// The tab order below `eltern`: its children by tab index, panels entered in place.
void kette_sammeln(const std::vector<Steuerelement>& t, const std::string& eltern, std::vector<std::string>& kette) {
    std::vector<const Steuerelement*> kinder;
    for (const Steuerelement& s : t)
        if (s.eltern == eltern && s.tab_index >= 0) kinder.push_back(&s);
    // The stable sort lets controls with equal tab indices keep their order in the table.
    std::stable_sort(kinder.begin(), kinder.end(),
                     [](const Steuerelement* a, const Steuerelement* b) { return a->tab_index < b->tab_index; });
    for (const Steuerelement* s : kinder) {
        // A panel is not a stop itself; its children take its place. Among the controls given a
        // tab index the chain begins RG_polung1, E_U1abs, E_Breite1, E_Shift1, RG_form1,
        // RG_einfluss1 and goes on with pulse 2. The recursion ends because no panel lies inside
        // itself.
        if (s->art == Steuerart::panel)
            kette_sammeln(t, s->name, kette);
        else
            kette.push_back(s->name);
    }
}
}  // namespace

// Both tables are built on the first call, whichever language is asked for, and then stay until
// the program ends, so references and pointers into them remain valid.
const std::vector<Steuerelement>& steuerelemente(Sprache sprache) {
    static const std::vector<Steuerelement> deutsch = tabelle_anlegen(Sprache::de);
    static const std::vector<Steuerelement> englisch = tabelle_anlegen(Sprache::en);
    return sprache == Sprache::en ? englisch : deutsch;
}

// Searches the table of the default language, so texts in the result are in that language. The
// name must match exactly: "P_impuls2" finds nothing, as that panel is called "P_Impuls2", and the
// result is null.
const Steuerelement* steuerelement(const std::string& name) {
    for (const Steuerelement& s : steuerelemente())
        if (s.name == name) return &s;
    return nullptr;
}

// Starts at the main window, the empty parent name. The language plays no part, as only names and
// tab indices are used.
std::vector<std::string> tab_reihenfolge() {
    std::vector<std::string> kette;
    kette_sammeln(steuerelemente(), "", kette);
    return kette;
}
