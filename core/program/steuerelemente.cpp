// The 35 controls of the main window as data. Positions are relative to the parent's client area;
// texts are UTF-8, runs of blanks included.
#include "steuerelemente.h"

#include <algorithm>

#include "texte.h"

namespace {
using A = Steuerart;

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

Steuerelement panel(const char* name, const char* eltern, int x, int y, int b, int h, Farbe farbe, bool erhaben,
                    int tab) {
    Steuerelement s = grund(name, A::panel, eltern, x, y, b, h);
    s.hintergrund = farbe;
    s.erhaben = erhaben;
    s.tab_index = tab;
    return s;
}

Steuerelement label(const char* name, const char* eltern, int x, int y, int b, int h, const char* text,
                    Schrift schrift = {}) {
    Steuerelement s = grund(name, A::label, eltern, x, y, b, h, text);
    s.schrift = schrift;
    return s;
}

Steuerelement knopf(const char* name, int x, int y, int b, int h, const char* text, int tab) {
    Steuerelement s = grund(name, A::knopf, "", x, y, b, h, text);
    s.tab_index = tab;
    s.zugang = gefaltet(text);
    return s;
}

// A choice of pulse k whose items are the values of its enumeration, in order.
template <typename Wahl>
Auswahlbindung impulswahl(std::size_t k, Wahl Impuls::*feld) {
    return {[k, feld](const Einstellungen& e) { return static_cast<int>(e.impulse[k].*feld); },
            [k, feld](Einstellungen& e, int item) { e.impulse[k].*feld = static_cast<Wahl>(item); }};
}
template <typename Wahl>
Auswahlbindung wahl(Wahl Einstellungen::*feld) {
    return {[feld](const Einstellungen& e) { return static_cast<int>(e.*feld); },
            [feld](Einstellungen& e, int item) { e.*feld = static_cast<Wahl>(item); }};
}
// The w lists: item i stands for the factor versatz + richtung · i.
Auswahlbindung faktor(int Einstellungen::*feld, int versatz, int richtung) {
    return {[=](const Einstellungen& e) { return (e.*feld - versatz) * richtung; },
            [=](Einstellungen& e, int item) { e.*feld = versatz + richtung * item; }};
}

// A radio group shows the default setting before the start-up sets it again.
Steuerelement radiogruppe(const char* name, const char* eltern, int x, int y, int b, int h, const char* titel,
                          std::vector<std::string> items, int spalten, int tab, Auswahlbindung bindung) {
    Steuerelement s = grund(name, A::radiogruppe, eltern, x, y, b, h, titel);
    s.items = std::move(items);
    s.spalten = spalten;
    s.start_item = bindung.item(Einstellungen{});
    s.tab_index = tab;
    s.zugang = gefaltet(titel);
    s.bindung = std::move(bindung);
    return s;
}

Steuerelement liste(const char* name, int x, int y, int b, int h, std::vector<std::string> items, int zeilen,
                    int tab, Auswahlbindung bindung) {
    Steuerelement s = grund(name, A::liste, "", x, y, b, h);
    s.items = std::move(items);
    s.zeilen = zeilen;
    s.tab_index = tab;
    s.bindung = std::move(bindung);
    return s;
}

Steuerelement eingabe(std::size_t k, Impulsgroesse g, const char* eltern, int x, int y, int tab) {
    const Eingabefeld f = eingabefeld(k, g);
    Steuerelement s = grund(feldname(f), A::eingabe, eltern, x, y, 80, 22);
    s.tab_index = tab;
    s.feld = f;
    return s;
}

// What differs between the two pulses' controls: their names, two label widths, texts and colour.
struct Impulsseite {
    const char *panel, *innen, *titel, *polung, *scheitel, *breite, *verschiebung, *form, *einfluss;
    int breite_b, verschiebung_b;  // widths of the labels of T and dT
    Text breite_text, verschiebung_text;
    Farbe farbe;
};
const Impulsseite IMPULSSEITEN[2] = {
    {"P_impuls1", "Panel1", "Label14", "RG_polung1", "Label15", "Label16", "Label17", "RG_form1", "RG_einfluss1", 110,
     120, Text::breite1, Text::verschiebung1, farben::himmelblau},
    {"P_Impuls2", "Panel2", "Label18", "RG_polung2", "Label19", "Label20", "Label21", "RG_form2", "RG_einfluss2", 113,
     117, Text::breite2, Text::verschiebung2, farben::geldgruen},
};

// The controls of pulse k (0 or 1): pulse 2 repeats pulse 1's layout with its own names and a few
// texts. Each edit is named by the label beside it.
void impuls_anlegen(std::vector<Steuerelement>& t, std::size_t k, Sprache sp) {
    const Impulsseite& n = IMPULSSEITEN[k];
    const int nr = static_cast<int>(k) + 1;
    const char* p = n.panel;
    const std::string titel = text(Text::impuls_titel, sp, nr);
    const std::string polung_titel = text(Text::polung_titel, sp, nr);
    const std::string scheitel = text(Text::scheitelwert, sp, nr);
    const std::string breite(text(n.breite_text, sp));
    const std::string verschiebung(text(n.verschiebung_text, sp));
    auto tx = [sp](Text x) { return std::string(text(x, sp)); };
    auto benannt = [](Steuerelement s, const std::string& name) {
        s.zugang = gefaltet(name);
        return s;
    };

    t.push_back(label(n.titel, p, 8, 8, 212, 16, titel.c_str(), Schrift{13, true}));
    t.push_back(radiogruppe(n.polung, p, 4, 205, 225, 40, polung_titel.c_str(), {tx(Text::positiv), tx(Text::negativ)},
                            2, 0, impulswahl(k, &Impuls::polung)));
    t.push_back(label(n.scheitel, p, 37, 260, 82, 14, scheitel.c_str()));
    t.push_back(benannt(eingabe(k, Impulsgroesse::scheitelwert, p, 129, 257, 1), scheitel));
    t.push_back(label(n.breite, p, 10, 288, n.breite_b, 14, breite.c_str()));
    t.push_back(benannt(eingabe(k, Impulsgroesse::breite, p, 129, 285, 2), breite));
    t.push_back(label(n.verschiebung, p, 5, 316, n.verschiebung_b, 14, verschiebung.c_str()));
    t.push_back(benannt(eingabe(k, Impulsgroesse::verschiebung, p, 129, 313, 3), verschiebung));
    t.push_back(panel(n.innen, p, 1, 28, 230, 180, n.farbe, false, 4));
    t.push_back(radiogruppe(n.form, n.innen, 4, 10, 225, 80, tx(Text::form_titel).c_str(),
                            {tx(Text::form_rechteck), tx(Text::form_dreieck), tx(Text::form_cos2)}, 1, 0,
                            impulswahl(k, &Impuls::impulsform)));
    t.push_back(radiogruppe(n.einfluss, n.innen, 4, 105, 225, 60, tx(Text::einfluss_titel).c_str(),
                            {tx(Text::einfluss_unveraendert), tx(Text::einfluss_ableiten)}, 1, 1,
                            impulswahl(k, &Impuls::einfluss)));
}

std::vector<Steuerelement> tabelle_anlegen(Sprache sp) {
    auto tx = [sp](Text x) { return std::string(text(x, sp)); };
    std::vector<Steuerelement> t;
    t.push_back(panel("P_impuls1", "", 0, 1, 232, 340, farben::himmelblau, true, 0));
    t.push_back(panel("P_Impuls2", "", 0, 342, 232, 340, farben::geldgruen, true, 1));
    t.push_back(knopf("Bende", 2, 688, 65, 24, tx(Text::beenden).c_str(), 2));
    t.push_back(knopf("B_hinter", 150, 688, 65, 24, tx(Text::invertieren).c_str(), 3));
    t.push_back(radiogruppe("RG_spektrum", "", 240, 676, 500, 35, tx(Text::darstellung_titel).c_str(),
                            {tx(Text::darstellung_linear), tx(Text::darstellung_db), tx(Text::darstellung_real)},
                            3, 4, wahl(&Einstellungen::darstellung)));
    t.push_back(knopf("B_info", 75, 688, 65, 24, tx(Text::infos).c_str(), 5));
    t.push_back(knopf("B_mono", 221, 688, 10, 24, "", 6));
    t.back().zugang = t.back().hinweis = tx(Text::name_farbknopf);  // no caption says what it does
    t.push_back(radiogruppe("RG_zeitfunktion", "", 240, 220, 770, 35, tx(Text::zeitfunktion_titel).c_str(),
                            {" u1 ( t ) ", " u2 ( t )", " u ges ( t ) = u1 ( t ) + u2 ( t )"}, 3, 7,
                            wahl(&Einstellungen::zeitfunktion)));
    t.push_back(liste("CB_wmin", 810, 690, 65, 22, {"  0", " -1 · wo", " -2 · wo ", " -3 · wo", " -4 · wo", " -5 · wo"},
                      6, 8, faktor(&Einstellungen::wmin_faktor, 0, -1)));
    t.back().zugang = "w min =";
    t.push_back(liste("CB_wmax", 940, 690, 65, 22,
                      {" 1 · wo", " 2 · wo ", " 3 · wo", " 4 · wo", " 5 · wo", " 6 · wo", " 7 · wo", " 8 · wo",
                       " 9 · wo", "10 · wo"},
                      10, 9, faktor(&Einstellungen::wmax_faktor, 1, +1)));
    t.back().zugang = "w max =";
    t.push_back(label("l_wo", "", 768, 672, 28, 14, "wo = "));
    t.push_back(label("L_wmin", "", 768, 692, 41, 14, "w min = "));
    t.push_back(label("L_wmax", "", 895, 692, 42, 14, "w max ="));
    impuls_anlegen(t, 0, sp);
    impuls_anlegen(t, 1, sp);
    return t;
}

// The tab order below `eltern`: its children by tab index, panels entered in place.
void kette_sammeln(const std::vector<Steuerelement>& t, const std::string& eltern, std::vector<std::string>& kette) {
    std::vector<const Steuerelement*> kinder;
    for (const Steuerelement& s : t)
        if (s.eltern == eltern && s.tab_index >= 0) kinder.push_back(&s);
    std::stable_sort(kinder.begin(), kinder.end(),
                     [](const Steuerelement* a, const Steuerelement* b) { return a->tab_index < b->tab_index; });
    for (const Steuerelement* s : kinder) {
        if (s->art == Steuerart::panel)
            kette_sammeln(t, s->name, kette);
        else
            kette.push_back(s->name);
    }
}
}  // namespace

const std::vector<Steuerelement>& steuerelemente(Sprache sprache) {
    static const std::vector<Steuerelement> deutsch = tabelle_anlegen(Sprache::de);
    static const std::vector<Steuerelement> englisch = tabelle_anlegen(Sprache::en);
    return sprache == Sprache::en ? englisch : deutsch;
}

const Steuerelement* steuerelement(const std::string& name) {
    for (const Steuerelement& s : steuerelemente())
        if (s.name == name) return &s;
    return nullptr;
}

int gezeigtes_item(const Einstellungen& e, const std::string& control) {
    const Steuerelement* s = steuerelement(control);
    return s && s->bindung ? s->bindung.item(e) : -1;
}

std::vector<std::string> tab_reihenfolge() {
    std::vector<std::string> kette;
    kette_sammeln(steuerelemente(), "", kette);
    return kette;
}
