// Handlers of the selection controls and the buttons, and the window's side of the colour schemes.
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "farben.h"
#include "form1.h"
#include "form1_radiogruppe.h"
#include "zustand.h"

namespace {
QColor qfarbe(Farbe f) { return QColor(f.r, f.g, f.b); }

void rolle_setzen(QWidget* w, QPalette::ColorRole rolle, Farbe f) {
    QPalette pal = w->palette();
    pal.setColor(rolle, qfarbe(f));
    w->setPalette(pal);
}

// Keeps the state's copy of a group's selection equal to what the group shows, from the moment
// the selection changes: connected before any handler, so a handler already reads the new choice.
void spiegeln(Radiogruppe* rg, int& ziel) {
    QObject::connect(rg->gruppe(), &QButtonGroup::idToggled, rg, [&ziel](int id, bool an) {
        if (an) ziel = id;
    });
}
}  // namespace

void TForm1::handler_verbinden() {
    Zustand& z = zustand;
    spiegeln(RG_einfluss[0], z.einfluss1);
    spiegeln(RG_einfluss[1], z.einfluss2);
    spiegeln(RG_zeitfunktion, z.zeitfunktion);
    spiegeln(RG_spektrum, z.darstellung);

    // A selection handler runs once per change, for the newly checked item.
    auto bei_auswahl = [this](Radiogruppe* rg, auto handler) {
        connect(rg->gruppe(), &QButtonGroup::idToggled, this, [handler](int, bool an) {
            if (an) handler();
        });
    };
    for (Radiogruppe* rg : RG_form) bei_auswahl(rg, [this, rg] { RG_formClick(rg); });
    for (Radiogruppe* rg : RG_einfluss) bei_auswahl(rg, [this, rg] { RG_einfluss_click(rg); });
    bei_auswahl(RG_polung[0], [this] { RG_polung1Click(); });
    bei_auswahl(RG_polung[1], [this] { RG_polung2Click(); });
    bei_auswahl(RG_zeitfunktion, [this] { RG_zeitfunktionClick(); });
    bei_auswahl(RG_spektrum, [this] { RG_spektrumClick(); });

    for (QComboBox* cb : {CB_wmin, CB_wmax})
        connect(cb, &QComboBox::currentIndexChanged, this, [this, cb] { CB_wChange(cb); });

    connect(Bende, &QPushButton::clicked, this, [this] { BendeClick(); });
    connect(B_info, &QPushButton::clicked, this, [this] { B_infoClick(); });
    connect(B_hinter, &QPushButton::clicked, this, [this] { B_hinterClick(); });
    connect(B_mono, &QPushButton::clicked, this, [this] { B_monoClick(); });
}

// Choosing the rectangle also takes back the differentiation of the same pulse. When that group
// showed item 1, its own handler redraws at once, and this one redraws a second time.
void TForm1::RG_formClick(Radiogruppe* sender) {
    const int k = sender == RG_form[0] ? 0 : 1;
    std::string& impulsform = k == 0 ? zustand.impulsform1 : zustand.impulsform2;
    switch (sender->item_index()) {
    case 0:
        impulsform = FORM_RECHTECK;
        RG_einfluss[k]->item_setzen(0);
        break;
    case 1:
        impulsform = FORM_DREIECK;
        break;
    case 2:
        impulsform = FORM_COS2;
        break;
    }
    neu_zeichnen();
}

void TForm1::RG_einfluss_click(Radiogruppe*) { neu_zeichnen(); }

void TForm1::RG_polung1Click() {
    zustand.polung1 = RG_polung[0]->item_index() == 0 ? +1 : -1;
    neu_zeichnen();
}

void TForm1::RG_polung2Click() {
    zustand.polung2 = RG_polung[1]->item_index() == 0 ? +1 : -1;
    neu_zeichnen();
}

void TForm1::RG_zeitfunktionClick() { neu_zeichnen(); }

void TForm1::RG_spektrumClick() { neu_zeichnen(); }

void TForm1::CB_wChange(QComboBox* sender) {
    if (sender == CB_wmin)
        zustand.wmin_faktor = -CB_wmin->currentIndex();
    else
        zustand.wmax_faktor = CB_wmax->currentIndex() + 1;
    neu_zeichnen();
}

void TForm1::B_hinterClick() {
    zustand.weiss_hintergrund = !zustand.weiss_hintergrund;
    farben_setzen();
    neu_zeichnen();
}

void TForm1::B_monoClick() {
    zustand.farbig = !zustand.farbig;
    farben_setzen();
    neu_zeichnen();
}

// The panels keep their own colours; buttons, edits and lists keep the system's.
void TForm1::farben_setzen() {
    const Farbschema s = farbschema_setzen();
    rolle_setzen(this, QPalette::Window, s.fenster);
    for (QWidget* w : std::initializer_list<QWidget*>{RG_spektrum, RG_zeitfunktion, l_wo, L_wmin, L_wmax})
        rolle_setzen(w, QPalette::WindowText, s.text);
    B_mono->setVisible(s.mono_knopf_sichtbar);
}
