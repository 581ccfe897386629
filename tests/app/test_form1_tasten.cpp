// The picture by keyboard in the real window: Tab reaches the picture after the controls, its keys
// drag a pulse (one redraw a step, Esc back) and move the marker over the picture (an overlay: the
// picture's image stays), the menu key and Shift+F10 open the menu at the picture, whose keys act in
// the menu alone; the colour button's tooltip.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>

#include "test_form1_hilfen.h"

namespace {
class Form1Tasten : public Form1Test {
public:
    QWidget* bild_widget() { return ctl("bild"); }
    // A key where the window system delivers it: to an open menu, else to the focus.
    void taste(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* ziel = QApplication::activePopupWidget();
        if (!ziel) ziel = QApplication::focusWidget() ? QApplication::focusWidget() : form_->focusWidget();
        QTest::keyClick(ziel, k, m);
        QCoreApplication::processEvents();
    }
    // Tab from the last control onto the picture.
    void zum_bild() {
        ctl("CB_wmax")->setFocus(Qt::TabFocusReason);
        taste(Qt::Key_Tab);
        ASSERT_EQ(fokus(), "bild");
    }
    QMenu* offenes_menue() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
};
}  // namespace

TEST_F(Form1Tasten, PfeileZiehenDenImpulsUndEscNimmtEsZurueck) {
    TForm1& f = starten();
    const QImage vorher = f.bild().copy();
    zum_bild();
    EXPECT_EQ(f.bild(), vorher);  // the focus frame is the widget's own, over the image
    const int n = redraws();
    taste(Qt::Key_G);
    ASSERT_TRUE(f.zeiger().sichtbar);
    EXPECT_EQ(f.zeiger().zeilen, (std::vector<std::string>{"Impuls 1 verschieben", "Zeitverschiebung dT1 = +0.000E+000"}));
    EXPECT_EQ(redraws(), n);
    // One pixel of the time axis (3 / 500), then ten more to the left: one redraw each.
    const struct {
        Qt::KeyboardModifiers m;
        Qt::Key k;
        const char* text;
    } schritte[] = {{Qt::NoModifier, Qt::Key_Right, "+6.000E-003"}, {Qt::ShiftModifier, Qt::Key_Left, " -5.400E-002"}};
    for (const auto& s : schritte) {
        taste(s.k, s.m);
        EXPECT_EQ(ctl<QLineEdit>("E_Shift1")->text().toStdString(), s.text);
        EXPECT_EQ(f.zeiger().zeilen.back(), std::string("Zeitverschiebung dT1 = ") + (s.text + (s.text[0] == ' ')));
        EXPECT_TRUE(bild_widget()->accessibleDescription().endsWith(QString::fromUtf8(f.zeiger().zeilen.back())))
            << bild_widget()->accessibleDescription().toStdString();
    }
    EXPECT_EQ(redraws(), n + 2);
    EXPECT_EQ(fokus(), "bild");
    taste(Qt::Key_Escape);
    EXPECT_EQ(ctl<QLineEdit>("E_Shift1")->text(), QStringLiteral("+0.000E+000"));
    EXPECT_EQ(redraws(), n + 3);
    EXPECT_EQ(f.bild(), vorher);
    EXPECT_FALSE(f.zeiger().sichtbar);
    EXPECT_EQ(fokus(), "bild");
    EXPECT_TRUE(boxen.boxen.empty());
}

// The marker reads the values where the arrows put it; Tab away takes it off.
TEST_F(Form1Tasten, MarkeMitDenPfeilen) {
    TForm1& f = starten();
    const QImage vorher = f.bild().copy();
    zum_bild();
    taste(Qt::Key_M);
    EXPECT_EQ(f.zeiger().zeilen, (std::vector<std::string>{"t = 1.000E+000", "u1 ( t ) = 0.000E+000"}));
    EXPECT_TRUE(bild_widget()->accessibleDescription().endsWith(
        QStringLiteral("Werte an der Marke: t = 1.000E+000; u1 ( t ) = 0.000E+000")));
    taste(Qt::Key_Home);
    EXPECT_EQ(f.zeiger().zeilen, (std::vector<std::string>{"t = -5.000E-001", "u1 ( t ) = 1.000E+000"}));
    taste(Qt::Key_Down);
    EXPECT_EQ(f.zeiger().zeilen.front(), "w / wo = -3.000E+000");
    EXPECT_EQ(f.bild(), vorher);
    taste(Qt::Key_Tab);
    EXPECT_EQ(fokus(), "RG_polung1");
    EXPECT_FALSE(f.zeiger().sichtbar);
}

// The menu key and Shift+F10 open the picture's menu, which takes the arrows: pulse 1's polarity,
// behind it, stays; Esc closes it and the picture has the focus again; an entry chosen by Enter runs.
TEST_F(Form1Tasten, MenueVonDerTastatur) {
    starten();
    zum_bild();
    const int n = redraws();
    for (const auto& [k, m] : {std::pair{Qt::Key_Menu, Qt::KeyboardModifiers(Qt::NoModifier)},
                               std::pair{Qt::Key_F10, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        taste(k, m);
        QMenu* menue = offenes_menue();
        ASSERT_NE(menue, nullptr);
        EXPECT_EQ(menue->objectName(), QStringLiteral("Bildmenue"));
        EXPECT_EQ(eintraege(menue).size(), 11);
        taste(Qt::Key_Down);
        taste(Qt::Key_Escape);
        EXPECT_EQ(offenes_menue(), nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fokus(), "bild");
    }
    EXPECT_EQ(einst().impulse[0].polung, Polung::positiv);
    taste(Qt::Key_Menu);
    // Round to the last entry and up to "Als Vergleich festhalten" (nothing to undo or redo: those two
    // entries are disabled and skipped).
    for (int i = 0; i < 5; ++i) taste(Qt::Key_Up);
    taste(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(form_->findChild<QMenu*>() == nullptr || !form_->findChild<QMenu*>()->isVisible());
    EXPECT_EQ(redraws(), n + 1);
    EXPECT_EQ(fokus(), "bild");
}

TEST_F(Form1Tasten, FarbknopfHatTooltipUndBeschreibung) {
    for (Sprache sp : {Sprache::de, Sprache::en}) {
        starten(boxen, sp);
        const QString soll = QString::fromUtf8(sp == Sprache::de ? "Farbig oder schwarz-weiß zeichnen" : "Draw in colour or black and white");
        EXPECT_EQ(ctl("B_mono")->toolTip(), soll);
        EXPECT_EQ(ctl("B_mono")->accessibleDescription(), soll);
        EXPECT_TRUE(ctl("B_hinter")->toolTip().isEmpty());
    }
}
