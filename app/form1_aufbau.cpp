// The controls of the main window: kinds, places, sizes, captions, colours and tab order.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QButtonGroup>
#include <algorithm>

#include "farbe.h"
#include "form1.h"
#include "form1_eingabe.h"
#include "form1_radiogruppe.h"

namespace {
const char* const TAB_INDEX = "tab_index";  // place in the tab order among the parent's children

// Hands back the pointer it was given in its own type, so a control can be created, placed and
// stored in one expression. Without a `tab` argument the control gets no tab index and
// kette_sammeln passes over it, as happens with the labels.
template <class W>
W* platzieren(W* w, const char* name, int x, int y, int breite, int hoehe, int tab = -1) {
    // set_control_text finds its target by this name with findChild; if the name differs from what
    // the caller passes, neither of its branches runs and the text is dropped silently.
    w->setObjectName(QString::fromLatin1(name));
    w->setGeometry(x, y, breite, hoehe);
    if (tab >= 0) w->setProperty(TAB_INDEX, tab);
    return w;
}

QFrame* panel(QWidget* eltern, const char* name, QRect r, Farbe farbe, bool erhaben, int tab) {
    auto* p = platzieren(new QFrame(eltern), name, r.x(), r.y(), r.width(), r.height(), tab);
    p->setFrameStyle(erhaben ? (QFrame::Panel | QFrame::Raised) : QFrame::NoFrame);
    p->setLineWidth(1);
    QPalette pal = p->palette();
    pal.setColor(QPalette::Window, QColor(farbe.r, farbe.g, farbe.b));
    p->setPalette(pal);
    p->setAutoFillBackground(true);  // keeps its colour whatever the window's colour is
    return p;
}

// The width is measured with the font inherited from the parent, so the window's font has to be
// set before the controls are created, as the constructor does.
QLabel* label(QWidget* eltern, const char* name, QRect r, const QString& text) {
    auto* l = platzieren(new QLabel(text, eltern), name, r.x(), r.y(), r.width(), r.height());
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Labels fit their caption: where this font runs wider than the layout's, the label grows to the right.
    l->resize(std::max(r.width(), l->sizeHint().width()), r.height());
    return l;
}

QPushButton* knopf(QWidget* eltern, const char* name, QRect r, const QString& text, int tab) {
    auto* b = platzieren(new QPushButton(text, eltern), name, r.x(), r.y(), r.width(), r.height(), tab);
    b->setAutoDefault(false);
    return b;
}

Radiogruppe* radiogruppe(QWidget* eltern, const char* name, QRect r, const QString& titel,
                         const QStringList& items, int spalten, int tab) {
    return platzieren(new Radiogruppe(titel, items, spalten, eltern), name, r.x(), r.y(), r.width(), r.height(), tab);
}

// `zeilen` is the number of rows the open list shows before it scrolls; both callers pass their
// item count, 6 and 10.
QComboBox* liste(QWidget* eltern, const char* name, QRect r, const QStringList& items, int zeilen, int tab) {
    auto* cb = platzieren(new QComboBox(eltern), name, r.x(), r.y(), r.width(), r.height(), tab);
    cb->setEditable(false);
    // Filling an empty list makes item 0 current and emits currentIndexChanged. Nothing listens
    // yet, because handler_verbinden runs after controls_anlegen.
    cb->addItems(items);
    cb->setMaxVisibleItems(zeilen);
    return cb;
}

// The tab order of everything below `eltern`: its children sorted by their tab index, containers
// entered in place, a radio group as its buttons (only the checked one is a tab stop).
void kette_sammeln(QWidget* eltern, QList<QWidget*>& kette) {
    QList<QWidget*> kinder;
    for (QObject* o : eltern->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Only widgets that carry an index take part, which leaves out labels and the internal
        // children that Qt widgets create for themselves.
        if (w && w->property(TAB_INDEX).isValid()) kinder << w;
    }
    // Equal indexes would keep the order of creation, since children() lists the children in that
    // order and the sort is stable.
    std::stable_sort(kinder.begin(), kinder.end(), [](QWidget* a, QWidget* b) {
        return a->property(TAB_INDEX).toInt() < b->property(TAB_INDEX).toInt();
    });
    for (QWidget* w : kinder) {
        if (auto* rg = dynamic_cast<Radiogruppe*>(w)) {
            // QLabel derives from QFrame, so the frame test below excludes it by name; otherwise a
            // label with an index would be entered like a container.
            for (QAbstractButton* b : rg->gruppe()->buttons()) kette << b;
        } else if (qobject_cast<QFrame*>(w) && !qobject_cast<QLabel*>(w)) {
            kette_sammeln(w, kette);
        } else {
            kette << w;
        }
    }
}

QRect rechteck(int x, int y, int breite, int hoehe) { return QRect(x, y, breite, hoehe); }
}  // namespace

// Has to run before handler_verbinden and create_form, which use these pointers unchecked. The
// outermost edges set the minimum client size in form1.cpp: RG_zeitfunktion ends at 240 + 770 =
// 1010 and the buttons at 688 + 24 = 712. Moving a control beyond them means raising those
// constants too.
void TForm1::controls_anlegen() {
    P_impuls1 = panel(this, "P_impuls1", rechteck(0, 1, 232, 340), farben::himmelblau, true, 0);
    P_Impuls2 = panel(this, "P_Impuls2", rechteck(0, 342, 232, 340), farben::geldgruen, true, 1);
    // Both panels must exist by now, because the helper takes its parent from P_impuls1 or
    // P_Impuls2.
    impuls_panel_anlegen(1);
    impuls_panel_anlegen(2);

    Bende = knopf(this, "Bende", rechteck(2, 688, 65, 24), QStringLiteral("Beenden"), 2);
    B_hinter = knopf(this, "B_hinter", rechteck(150, 688, 65, 24), QStringLiteral("Invertieren"), 3);
    // The item's position is what counts: handler_verbinden mirrors the checked id into
    // zustand.darstellung, so reordering the captions changes what each one selects.
    RG_spektrum = radiogruppe(
        this, "RG_spektrum", rechteck(240, 676, 500, 35),
        QStringLiteral(" Darstellung der Spektraldichtefunktion  zur oben ausgewählten Zeitfunktion  nach "),
        {QStringLiteral("Betrag ( linear ) und Winkel  "), QStringLiteral("Betrag ( in dB ) und Winkel"),
         QStringLiteral("Realteil und Imaginärteil")},
        3, 4);
    B_info = knopf(this, "B_info", rechteck(75, 688, 65, 24), QStringLiteral("Infos"), 5);
    B_mono = knopf(this, "B_mono", rechteck(221, 688, 10, 24), QString(), 6);
    RG_zeitfunktion = radiogruppe(this, "RG_zeitfunktion", rechteck(240, 220, 770, 35),
                                  QStringLiteral(" Auswahl und Anzeige der Zeitfunktion "),
                                  {QStringLiteral(" u1 ( t ) "), QStringLiteral(" u2 ( t )"),
                                   QStringLiteral(" u ges ( t ) = u1 ( t ) + u2 ( t )")},
                                  3, 7);
    // CB_wChange computes the factor from the index and never reads the caption: index 3 gives -3,
    // matching " -3 · wo". Items must stay in steps of one, starting at 0.
    CB_wmin = liste(this, "CB_wmin", rechteck(810, 690, 65, 22),
                    {QStringLiteral("  0"), QStringLiteral(" -1 · wo"), QStringLiteral(" -2 · wo "),
                     QStringLiteral(" -3 · wo"), QStringLiteral(" -4 · wo"), QStringLiteral(" -5 · wo")},
                    6, 8);
    // Here the factor is the index plus one, so index 2 gives 3 and the first item stands for 1,
    // not 0.
    CB_wmax = liste(this, "CB_wmax", rechteck(940, 690, 65, 22),
                    {QStringLiteral(" 1 · wo"), QStringLiteral(" 2 · wo "), QStringLiteral(" 3 · wo"),
                     QStringLiteral(" 4 · wo"), QStringLiteral(" 5 · wo"), QStringLiteral(" 6 · wo"),
                     QStringLiteral(" 7 · wo"), QStringLiteral(" 8 · wo"), QStringLiteral(" 9 · wo"),
                     QStringLiteral("10 · wo")},
                    10, 9);
    // These selections come before the mirroring is connected, so they do not reach `zustand`; its
    // own starting values have to agree with item 0.
    RG_spektrum->item_still_setzen(0);
    RG_zeitfunktion->item_still_setzen(0);
    l_wo = label(this, "l_wo", rechteck(768, 672, 28, 14), QStringLiteral("wo = "));
    L_wmin = label(this, "L_wmin", rechteck(768, 692, 41, 14), QStringLiteral("w min = "));
    L_wmax = label(this, "L_wmax", rechteck(895, 692, 42, 14), QStringLiteral("w max ="));

    // Comes last because it walks the finished widget tree; a control added after this call would
    // not be in the chain.
    tab_reihenfolge_setzen();
}

// `k` must be 1 or 2: it gives the array index k - 1, and any value other than 1 picks the names
// and fields of pulse 2. All positions are relative to the pulse's panel, so both pulses share the
// same coordinates.
void TForm1::impuls_panel_anlegen(int k) {
    const bool erster = k == 1;
    const int i = k - 1;
    QFrame* p = erster ? P_impuls1 : P_Impuls2;
    const QString n = QString::number(k);

    Label_titel[i] = label(p, erster ? "Label14" : "Label18", rechteck(8, 8, 212, 16),
                           QStringLiteral("Impuls %1: Normierte Daten  u%1 ( t )").arg(n));
    // Starts from a copy of the window's font, so the title keeps its family and differs only in
    // size and weight.
    QFont fett = font();
    fett.setPixelSize(13);
    fett.setBold(true);
    Label_titel[i]->setFont(fett);

    RG_polung[i] = radiogruppe(p, erster ? "RG_polung1" : "RG_polung2", rechteck(4, 205, 225, 40),
                               QStringLiteral(" Impuls %1 : Polarität ").arg(n),
                               {QStringLiteral("positiv"), QStringLiteral("negativ")}, 2, 0);
    // Item 0 means +1 and item 1 means -1 in the polarity handlers, so the pulses start with
    // opposite signs; create_form sets the matching factors.
    RG_polung[i]->item_still_setzen(erster ? 0 : 1);

    label(p, erster ? "Label15" : "Label19", rechteck(37, 260, 82, 14), QStringLiteral("Scheitelwert %1  =").arg(n));
    // The edit gets the window twice over: `*this` receives its focus, key and click events, while
    // `p` is the parent that owns it. The field value tells eingabe_bewerten which quantity the
    // text belongs to.
    E_abs[i] = platzieren(new TEingabe(erster ? Eingabefeld::E_U1abs : Eingabefeld::E_U2abs, *this, p),
                          erster ? "E_U1abs" : "E_U2abs", 129, 257, 80, 22, 1);
    if (erster)
        label(p, "Label16", rechteck(10, 288, 110, 14), QStringLiteral("Max. Impulsbreite  T1 ="));
    else
        label(p, "Label20", rechteck(10, 288, 113, 14), QStringLiteral("Max. Impulsbreite T2  = "));
    E_Breite[i] = platzieren(new TEingabe(erster ? Eingabefeld::E_Breite1 : Eingabefeld::E_Breite2, *this, p),
                             erster ? "E_Breite1" : "E_Breite2", 129, 285, 80, 22, 2);
    if (erster)
        label(p, "Label17", rechteck(5, 316, 120, 14), QStringLiteral("Zeitverschiebung  dT1 = "));
    else
        label(p, "Label21", rechteck(5, 316, 117, 14), QStringLiteral("Zeitverschiebung dT2 = "));
    E_Shift[i] = platzieren(new TEingabe(erster ? Eingabefeld::E_Shift1 : Eingabefeld::E_Shift2, *this, p),
                            erster ? "E_Shift1" : "E_Shift2", 129, 313, 80, 22, 3);

    // Frameless and in its parent's colour, so it does not stand out as a panel of its own. Its
    // children count from its corner: RG_form at y = 10 lies at 28 + 10 = 38 in the pulse panel,
    // and for pulse 2 at 342 + 38 = 380 in the window. Tab index 4 puts its groups after the
    // edits, although it sits above them.
    Panel[i] = panel(p, erster ? "Panel1" : "Panel2", rechteck(1, 28, 230, 180),
                     erster ? farben::himmelblau : farben::geldgruen, false, 4);
    // The item order is tied to the switch in RG_formClick: 0 rectangle, 1 triangle, 2 the cosine
    // shape.
    RG_form[i] = radiogruppe(Panel[i], erster ? "RG_form1" : "RG_form2", rechteck(4, 10, 225, 80),
                             QStringLiteral(" Impulsform wählen "),
                             {QStringLiteral("Rechteck, unipolar"), QStringLiteral("Dreieck, unipolar"),
                              QStringLiteral("1 - cos ² ( x ) - Verlauf")},
                             1, 0);
    // Item 0 must remain the unchanged shape, because RG_formClick selects it when the rectangle
    // is chosen.
    RG_einfluss[i] = radiogruppe(Panel[i], erster ? "RG_einfluss1" : "RG_einfluss2", rechteck(4, 105, 225, 60),
                                 QStringLiteral(" Impulsform beeinflussen "),
                                 {QStringLiteral("Impulsform unverändert übernehmen"),
                                  QStringLiteral("Impuls nach der normierten Zeit ableiten")},
                                 1, 1);
    RG_form[i]->item_still_setzen(0);
    RG_einfluss[i]->item_still_setzen(0);
}

void TForm1::tab_reihenfolge_setzen() {
    QList<QWidget*> kette;
    kette_sammeln(this, kette);
    // Each call places the second widget directly after the first, so the pairs must run from
    // front to back: a, b, c needs a-b and then b-c. With no widget or just one the loop does
    // nothing.
    for (qsizetype j = 0; j + 1 < kette.size(); ++j) QWidget::setTabOrder(kette[j], kette[j + 1]);
}
