// The window and its 35 controls as they stand after start-up.
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <map>

#include "test_form1_hilfen.h"
#include "einstellungen_ausgabe.h"

namespace {
// Checks the started window against a hand-written table in which one row describes one control:
// kind, parent, geometry, captions, initial choice and tab place. The main test walks the table,
// finds a control by its object name, checks what the kinds have in common and then switches on
// the kind for the rest. The tab places are worked out once, before that loop, from Qt's real
// focus chain. Further tests cover panel colours and frames, the window's size, fonts and title,
// and the client size under several frames. The fixture tests call starten() first, and only then
// look up controls.
enum class Art { panel, label, knopf, radio, liste, edit };

// One expected control. The coordinates count from the parent's corner, because they are compared
// with pos() and geometry(): RG_form1 at 4, 10 lies inside Panel1, not at that place in the
// window. Fields that do not apply to a kind hold "", {}, 0 or -1.
struct Soll {
    const char* name;
    Art art;
    const char* eltern;
    int x, y, breite, hoehe;
    const char* text;                 // caption of a label, button or radio group ("" none)
    std::vector<const char*> items;   // radio items or list rows
    // Divides the item count when the rows are worked out, so it must be at least 1 for a radio
    // group.
    int spalten;                      // radio groups
    int auswahl;                      // initial item / row, -1 none
    int tab;                          // place in the parent's tab order, -1 none
};

// The order of the rows is free, since controls are found by name. The tab values are not: among
// the children of one parent they run from 0 without gaps, because they are compared with ranks. A
// new control in the middle of the tab order therefore shifts the values of its later siblings,
// and the expected count of 35 changes with it.
const std::vector<Soll> STEUERELEMENTE = {
    {"P_impuls1", Art::panel, "Form1", 0, 1, 232, 340, "", {}, 0, -1, 0},
    {"P_Impuls2", Art::panel, "Form1", 0, 342, 232, 340, "", {}, 0, -1, 1},
    {"Bende", Art::knopf, "Form1", 2, 688, 65, 24, "Beenden", {}, 0, -1, 2},
    {"B_hinter", Art::knopf, "Form1", 150, 688, 65, 24, "Invertieren", {}, 0, -1, 3},
    {"RG_spektrum", Art::radio, "Form1", 240, 676, 500, 35,
     " Darstellung der Spektraldichtefunktion  zur oben ausgewählten Zeitfunktion  nach ",
     {"Betrag ( linear ) und Winkel  ", "Betrag ( in dB ) und Winkel", "Realteil und Imaginärteil"}, 3, 0, 4},
    {"B_info", Art::knopf, "Form1", 75, 688, 65, 24, "Infos", {}, 0, -1, 5},
    {"B_mono", Art::knopf, "Form1", 221, 688, 10, 24, "", {}, 0, -1, 6},
    {"RG_zeitfunktion", Art::radio, "Form1", 240, 220, 770, 35, " Auswahl und Anzeige der Zeitfunktion ",
     {" u1 ( t ) ", " u2 ( t )", " u ges ( t ) = u1 ( t ) + u2 ( t )"}, 3, 0, 7},
    {"CB_wmin", Art::liste, "Form1", 810, 690, 65, 22, "",
     {"  0", " -1 · wo", " -2 · wo ", " -3 · wo", " -4 · wo", " -5 · wo"}, 0, 3, 8},
    {"CB_wmax", Art::liste, "Form1", 940, 690, 65, 22, "",
     {" 1 · wo", " 2 · wo ", " 3 · wo", " 4 · wo", " 5 · wo", " 6 · wo", " 7 · wo", " 8 · wo", " 9 · wo", "10 · wo"},
     0, 2, 9},
    {"l_wo", Art::label, "Form1", 768, 672, 28, 14, "wo = ", {}, 0, -1, -1},
    {"L_wmin", Art::label, "Form1", 768, 692, 41, 14, "w min = ", {}, 0, -1, -1},
    {"L_wmax", Art::label, "Form1", 895, 692, 42, 14, "w max =", {}, 0, -1, -1},

    {"Label14", Art::label, "P_impuls1", 8, 8, 212, 16, "Impuls 1: Normierte Daten  u1 ( t )", {}, 0, -1, -1},
    {"RG_polung1", Art::radio, "P_impuls1", 4, 205, 225, 40, " Impuls 1 : Polarität ", {"positiv", "negativ"}, 2, 0, 0},
    {"Label15", Art::label, "P_impuls1", 37, 260, 82, 14, "Scheitelwert 1  =", {}, 0, -1, -1},
    {"E_U1abs", Art::edit, "P_impuls1", 129, 257, 80, 22, " 1.000E+000", {}, 0, -1, 1},
    {"Label16", Art::label, "P_impuls1", 10, 288, 110, 14, "Max. Impulsbreite  T1 =", {}, 0, -1, -1},
    {"E_Breite1", Art::edit, "P_impuls1", 129, 285, 80, 22, " 1.000E+000", {}, 0, -1, 2},
    {"Label17", Art::label, "P_impuls1", 5, 316, 120, 14, "Zeitverschiebung  dT1 = ", {}, 0, -1, -1},
    {"E_Shift1", Art::edit, "P_impuls1", 129, 313, 80, 22, " 0.000E+000", {}, 0, -1, 3},
    {"Panel1", Art::panel, "P_impuls1", 1, 28, 230, 180, "", {}, 0, -1, 4},
    {"RG_form1", Art::radio, "Panel1", 4, 10, 225, 80, " Impulsform wählen ",
     {"Rechteck, unipolar", "Dreieck, unipolar", "1 - cos ² ( x ) - Verlauf"}, 1, 0, 0},
    {"RG_einfluss1", Art::radio, "Panel1", 4, 105, 225, 60, " Impulsform beeinflussen ",
     {"Impulsform unverändert übernehmen", "Impuls nach der normierten Zeit ableiten"}, 1, 0, 1},

    {"Label18", Art::label, "P_Impuls2", 8, 8, 212, 16, "Impuls 2: Normierte Daten  u2 ( t )", {}, 0, -1, -1},
    {"RG_polung2", Art::radio, "P_Impuls2", 4, 205, 225, 40, " Impuls 2 : Polarität ", {"positiv", "negativ"}, 2, 1, 0},
    {"Label19", Art::label, "P_Impuls2", 37, 260, 82, 14, "Scheitelwert 2  =", {}, 0, -1, -1},
    {"E_U2abs", Art::edit, "P_Impuls2", 129, 257, 80, 22, " 1.000E+000", {}, 0, -1, 1},
    {"Label20", Art::label, "P_Impuls2", 10, 288, 113, 14, "Max. Impulsbreite T2  = ", {}, 0, -1, -1},
    {"E_Breite2", Art::edit, "P_Impuls2", 129, 285, 80, 22, " 1.000E+000", {}, 0, -1, 2},
    {"Label21", Art::label, "P_Impuls2", 5, 316, 117, 14, "Zeitverschiebung dT2 = ", {}, 0, -1, -1},
    {"E_Shift2", Art::edit, "P_Impuls2", 129, 313, 80, 22, " 2.000E+000", {}, 0, -1, 3},
    {"Panel2", Art::panel, "P_Impuls2", 1, 28, 230, 180, "", {}, 0, -1, 4},
    {"RG_form2", Art::radio, "Panel2", 4, 10, 225, 80, " Impulsform wählen ",
     {"Rechteck, unipolar", "Dreieck, unipolar", "1 - cos ² ( x ) - Verlauf"}, 1, 0, 0},
    {"RG_einfluss2", Art::radio, "Panel2", 4, 105, 225, 60, " Impulsform beeinflussen ",
     {"Impulsform unverändert übernehmen", "Impuls nach der normierten Zeit ableiten"}, 1, 0, 1},
};

// Reads the table's bytes as UTF-8, so that captions with signs such as ä, ² or · compare equal to
// the widget's text.
QString q(const char* s) { return QString::fromUtf8(s); }

// Each control's place in its parent's tab order, read from the window's focus chain: the order in
// which Tab first reaches the control or anything inside it.
std::map<std::string, int> tab_plaetze(QWidget* fenster) {
    std::map<std::string, int> erster;  // control -> position of its first tab stop in the chain
    int pos = 0;
    // The chain is a ring, so the walk ends when it is back at the window. Skipped widgets advance
    // pos too; the gaps do no harm, as only the order of the positions is used.
    for (QWidget* w = fenster->nextInFocusChain(); w && w != fenster; w = w->nextInFocusChain(), ++pos) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(fenster)) continue;
        // Credits the stop to the widget and to its named ancestors below the window. emplace
        // keeps an existing entry, so a panel holds the position of the first stop inside it: the
        // stop in RG_polung1 may also set that of P_impuls1.
        for (QWidget* a = w; a && a != fenster; a = a->parentWidget())
            if (!a->objectName().isEmpty()) erster.emplace(a->objectName().toStdString(), pos);
    }
    // Turns positions in the chain into ranks among siblings.
    std::map<std::string, int> platz;
    for (const Soll& s : STEUERELEMENTE) {
        // A control that Tab never reaches gets no entry, which the caller reports. Testing
        // count() first also matters because operator[] would add a missing name at position 0.
        if (s.tab < 0 || !erster.count(s.name)) continue;
        // The rank is the number of siblings reached earlier. With RG_polung1, E_U1abs and
        // E_Breite1 at positions 3, 7 and 9 the ranks are 0, 1 and 2.
        int vorher = 0;
        for (const Soll& t : STEUERELEMENTE)
            if (std::string(t.eltern) == s.eltern && t.tab >= 0 && erster.count(t.name) &&
                erster[t.name] < erster[s.name])
                ++vorher;
        platz[s.name] = vorher;
    }
    return platz;
}
}  // namespace

TEST_F(Form1Test, AlleSteuerelementeWieEntworfen) {
    TForm1& f = starten();
    // The loop checks only what the table lists, so this catches a row that was lost from it.
    ASSERT_EQ(STEUERELEMENTE.size(), 35u);
    const auto tab = tab_plaetze(&f);

    for (const Soll& s : STEUERELEMENTE) {
        // Names the control in every failure message below. A failing ASSERT leaves the whole
        // test, so the rows after it are then not checked.
        SCOPED_TRACE(s.name);
        QWidget* w = ctl(s.name);
        ASSERT_NE(w, nullptr);
        ASSERT_NE(w->parentWidget(), nullptr);
        EXPECT_EQ(w->parentWidget()->objectName(), q(s.eltern));
        // True only if all ancestors are shown as well, so the window must already be on screen.
        EXPECT_TRUE(w->isVisible());
        // Every control lies whole inside its parent.
        EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << "cut off by its parent";

        if (s.art == Art::label) {
            // A label fits its caption (the redraw rewrites that of l_wo): it may only grow to the right.
            EXPECT_EQ(w->pos(), QPoint(s.x, s.y));
            EXPECT_EQ(w->height(), s.hoehe);
            auto* l = static_cast<QLabel*>(w);
            EXPECT_GE(l->width(), l->sizeHint().width()) << "caption clipped";
            EXPECT_GE(l->width(), s.breite);
            // The labels of the edits stay clear of them.
            if (w->parentWidget()->objectName().startsWith(QStringLiteral("P_")) && s.y > 250) {
                // 129 is the x of the edits in the table. right() is x + width - 1: Label17 at 5
                // with width 120 ends at 124. The limit on y leaves out the headings at y 8, which
                // have no edit beside them and reach to 8 + 212 - 1 = 219.
                EXPECT_LT(l->geometry().right(), 129);
            }
        } else {
            EXPECT_EQ(w->geometry(), QRect(s.x, s.y, s.breite, s.hoehe));
        }

        switch (s.art) {
        case Art::panel: {
            auto* p = qobject_cast<QFrame*>(w);
            ASSERT_NE(p, nullptr);
            // Without this flag a plain child widget does not fill itself with its palette's
            // window colour, and the parent would show through.
            EXPECT_TRUE(p->autoFillBackground());
            break;
        }
        case Art::label: {
            auto* l = qobject_cast<QLabel*>(w);
            ASSERT_NE(l, nullptr);
            // The start has already drawn once, so l_wo need not show the table's caption any
            // more.
            if (std::string(s.name) != "l_wo") {
                EXPECT_EQ(l->text(), q(s.text));
            }
            break;
        }
        case Art::knopf: {
            auto* b = qobject_cast<QPushButton*>(w);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->text(), q(s.text));
            break;
        }
        case Art::edit: {
            auto* e = qobject_cast<QLineEdit*>(w);
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->text(), q(s.text));
            break;
        }
        case Art::liste: {
            auto* cb = qobject_cast<QComboBox*>(w);
            ASSERT_NE(cb, nullptr);
            EXPECT_FALSE(cb->isEditable());
            // Must hold before the loop, which uses the combo box's row numbers as indices into
            // the table's items.
            ASSERT_EQ(cb->count(), static_cast<int>(s.items.size()));
            for (int i = 0; i < cb->count(); ++i) EXPECT_EQ(cb->itemText(i), q(s.items[i])) << "row " << i;
            EXPECT_EQ(cb->currentIndex(), s.auswahl);
            EXPECT_EQ(cb->maxVisibleItems(), cb->count());  // 6 and 10: every row shown
            break;
        }
        case Art::radio: {
            auto* g = qobject_cast<QGroupBox*>(w);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->title(), q(s.text));
            auto* bg = g->findChild<QButtonGroup*>();
            ASSERT_NE(bg, nullptr);
            EXPECT_TRUE(bg->exclusive());
            const int n = static_cast<int>(s.items.size());
            ASSERT_EQ(bg->buttons().size(), n);
            // The button ids are the item indices from 0, which button(i) below relies on too.
            EXPECT_EQ(bg->checkedId(), s.auswahl);
            auto* raster = qobject_cast<QGridLayout*>(g->layout());
            ASSERT_NE(raster, nullptr);
            // Division rounded up: 3 items in 3 columns give (3 + 3 - 1) / 3 = 1 row, 3 items in 1
            // column give 3 rows.
            const int zeilen = (n + s.spalten - 1) / s.spalten;
            for (int i = 0; i < n; ++i) {
                QAbstractButton* b = bg->button(i);
                ASSERT_NE(b, nullptr);
                EXPECT_EQ(b->text(), q(s.items[i])) << "item " << i;
                int zeile = -1, spalte = -1, zs = 0, ss = 0;
                raster->getItemPosition(raster->indexOf(b), &zeile, &spalte, &zs, &ss);
                // Items run down a column before the next one begins. With one row, items 0, 1, 2
                // land in columns 0, 1, 2; with three rows they all stay in column 0.
                EXPECT_EQ(zeile, i % zeilen) << "item " << i;
                EXPECT_EQ(spalte, i / zeilen) << "item " << i;
                EXPECT_TRUE(g->rect().contains(b->geometry())) << "item " << i << " cut off";
                QStyleOptionButton opt;
                opt.initFrom(b);
                opt.text = b->text();
                // Asks the style for the room left to the caption beside the round indicator,
                // since being inside the group does not yet mean that the text fits its button.
                const QRect text = b->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
                EXPECT_GE(text.width(), b->fontMetrics().horizontalAdvance(b->text())) << "item " << i << " clipped";
                // The group is one tab stop: its checked button.
                EXPECT_EQ(bool(b->focusPolicy() & Qt::TabFocus), i == s.auswahl) << "item " << i;
            }
            break;
        }
        }

        // A panel or radio group takes its place from the stops inside it. The rows with -1 are
        // the labels, which must not take the focus by Tab.
        if (s.tab >= 0) {
            ASSERT_TRUE(tab.count(s.name)) << "not reached by Tab";
            EXPECT_EQ(tab.at(s.name), s.tab);
        } else {
            EXPECT_FALSE(w->focusPolicy() & Qt::TabFocus);
        }
    }
}

// Looks at the palette and at painted pixels, because a palette entry alone does not show that the
// colour is drawn.
TEST_F(Form1Test, PanelsFarbenUndRaender) {
    starten();
    struct Panel {
        const char* name;
        QColor farbe;
        bool erhaben;
    };
    const Panel panels[] = {{"P_impuls1", QColor(166, 202, 240), true},
                            {"P_Impuls2", QColor(192, 220, 192), true},
                            {"Panel1", QColor(166, 202, 240), false},
                            {"Panel2", QColor(192, 220, 192), false}};
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.name);
        auto* fr = ctl<QFrame>(p.name);
        ASSERT_NE(fr, nullptr);
        EXPECT_EQ(fr->palette().color(QPalette::Window), p.farbe);
        // Compares two truth values, so a flat panel only has to differ from a raised one here;
        // the next check then demands that it has no frame at all.
        EXPECT_EQ(fr->frameShape() == QFrame::Panel && fr->frameShadow() == QFrame::Raised, p.erhaben);
        if (!p.erhaben) {
            EXPECT_EQ(fr->frameShape(), QFrame::NoFrame);
        }
        // What is on screen: a pixel inside the panel, away from its controls.
        const QImage bild = fr->grab().toImage();
        // The point must clear both the raised edge and the controls. In the 232 x 340 panel it is
        // 229, 337, below the last edit, which ends at y 334.
        EXPECT_EQ(QColor(bild.pixel(fr->width() - 3, fr->height() - 3)), p.farbe);
    }
}

TEST_F(Form1Test, FensterGroesseSchriftUndTitel) {
    TForm1& f = starten();
    EXPECT_EQ(f.objectName(), QStringLiteral("Form1"));
    EXPECT_TRUE(f.isWindow());
    // No window manager here: the client area is the whole window.
    EXPECT_EQ(f.frameGeometry().size(), QSize(1024, 740));
    // Equal limits are how Qt expresses a fixed size.
    EXPECT_EQ(f.minimumSize(), f.maximumSize()) << "the user must not resize it";
    EXPECT_EQ(f.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(f.font().pixelSize(), 11);
    EXPECT_FALSE(f.font().bold());
    for (const char* name : {"Label14", "Label18"}) {
        SCOPED_TRACE(name);
        const QFont fett = ctl(name)->font();
        EXPECT_EQ(fett.pixelSize(), 13);
        EXPECT_TRUE(fett.bold());
        EXPECT_EQ(fett.family(), QStringLiteral("Arial"));
    }
    // An ordinary label shows that the window's font is inherited; the two headings above are the
    // exceptions.
    EXPECT_EQ(ctl("Label15")->font().pixelSize(), 11);
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(Qt::white));

    const QString titel = f.windowTitle();
    EXPECT_TRUE(titel.startsWith(QStringLiteral("    PROGRAMM    SPEKTRON     "))) << titel.toStdString();
    EXPECT_TRUE(titel.endsWith(QStringLiteral("    Version 05.01    Stand 06.09.15"))) << titel.toStdString();
    // The start and end checks would also pass with nothing between them. More than 68 characters
    // leaves room for the text in the middle.
    EXPECT_GT(titel.size(), 29 + 34 + 5) << "the makers' notice is missing";
}

// The outer size stays 1024 x 740 under any frame, but the client never shrinks below the controls.
TEST(ClientGroesse, FolgtDemRahmen) {
    // Width and height are limited separately. For the frame 20 x 60 the rest would be 1004 x 680,
    // and both are raised to 1010 x 712; for 8 x 27 the rest of 1016 x 713 is large enough and
    // stays.
    struct Fall {
        QSize rahmen, client;
    } faelle[] = {
        {{0, 0}, {1024, 740}},      // no window manager
        {{8, 27}, {1016, 713}},     // a usual frame
        {{2, 28}, {1022, 712}},     // client exactly as high as the controls need
        {{20, 60}, {1010, 712}},    // a heavy frame: the controls win
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.rahmen.width() << "x" << f.rahmen.height());
        EXPECT_EQ(client_groesse(f.rahmen), f.client);
    }
}
