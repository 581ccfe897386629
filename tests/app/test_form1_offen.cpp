// A text typed into an edit and left there (no Enter, no Tab) meets every action of the window: a
// drag in the picture, a selection and a button by click (the focus change commits it) and without
// the focus moving (as a screen reader's action makes them), the picture's menu, an example dropped
// or opened with Ctrl+O. Accepted, it is committed first and the action follows; refused, one box,
// the focus and the text stay in the edit, and the action does not happen.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "beispiel.h"
#include "test_form1_hilfen.h"

namespace {
class Form1Offen : public Form1Test {
public:
    TForm1& starten() {
        TForm1& f = Form1Test::starten();
        f.set_dateiwahl(wahl);
        return f;
    }
    // The menu's entry of that text, chosen at a point of the picture.
    void menue_waehlen(const char* text) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QPoint p(700, 400);
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, form_->mapToGlobal(p));
        QApplication::sendEvent(form_.get(), &e);
        QMenu* m = form_->findChild<QMenu*>(QStringLiteral("Bildmenue"));
        ASSERT_TRUE(m);
        for (QAction* a : m->actions())
            if (a->text() == QString::fromUtf8(text)) {
                a->trigger();
                m->close();
                QCoreApplication::processEvents();  // the entry runs once the menu is gone
                return;
            }
        ADD_FAILURE() << "no menu entry " << text;
    }
    bool vergleich_gehalten() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QPoint p(700, 400);
        QContextMenuEvent e(QContextMenuEvent::Mouse, p, form_->mapToGlobal(p));
        QApplication::sendEvent(form_.get(), &e);
        QMenu* m = form_->findChild<QMenu*>(QStringLiteral("Bildmenue"));
        bool gehalten = false;
        for (QAction* a : m->actions()) gehalten |= a->text() == QStringLiteral("Vergleich entfernen");
        m->close();
        return gehalten;
    }
    // An example with u2 examined and its peak value 3, as a file.
    QString beispiel() {
        Einstellungen z;
        z.zeitfunktion = Zeitfunktion::u2;
        z.impulse[1].Uabs = 3;
        const QString pfad = ordner.filePath(QStringLiteral("u2.spektron"));
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(beispiel_schreiben(z)));
        return pfad;
    }
    void fallen_lassen(const QString& datei) {
        QMimeData daten;
        daten.setUrls({QUrl::fromLocalFile(datei)});
        const QPoint p(700, 400);
        QDragEnterEvent hinein(p, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &hinein);
        ASSERT_TRUE(hinein.isAccepted());
        QDropEvent fallen(p, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(form_.get(), &fallen);
        QCoreApplication::processEvents();
    }

    FakeDateiwahl wahl;
    QTemporaryDir ordner;
};

struct Fall {
    const char* name;
    std::function<void(Form1Offen&)> tun;
    std::function<bool(Form1Offen&)> geschehen;
    int redraws;             // the action's own
    const char* fokus;       // where the focus is after an accepted entry and the action
    bool beispiel = false;   // the action opens the example (its peak value 3 replaces the entry's)
};

const Fall FAELLE[] = {
    {"Ziehen",
     [](Form1Offen& t) {
         QTest::mousePress(t.form_.get(), Qt::LeftButton, {}, QPoint(440, 100));  // pulse 1's body
         QTest::mouseMove(t.form_.get(), QPoint(490, 100));
         QTest::mouseRelease(t.form_.get(), Qt::LeftButton, {}, QPoint(490, 100));
         QCoreApplication::processEvents();
     },
     [](Form1Offen& t) { return t.einst().impulse[0].dT == 0.3L; }, 2, "E_U2abs"},
    {"Klick_auf_Radio",
     [](Form1Offen& t) {
         QAbstractButton* b = t.radio("RG_zeitfunktion", 2);
         QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
     },
     [](Form1Offen& t) { return t.einst().zeitfunktion == Zeitfunktion::uges; }, 1, "RG_zeitfunktion"},
    {"Liste_ohne_Fokuswechsel", [](Form1Offen& t) { t.ctl<QComboBox>("CB_wmax")->setCurrentIndex(9); },
     [](Form1Offen& t) { return t.einst().wmax_faktor == 10; }, 1, "E_U2abs"},
    {"Klick_auf_Knopf", [](Form1Offen& t) { QTest::mouseClick(t.ctl("B_hinter"), Qt::LeftButton); },
     [](Form1Offen& t) { return !t.einst().weiss_hintergrund; }, 1, "B_hinter"},
    {"Knopf_ohne_Fokuswechsel", [](Form1Offen& t) { t.ctl<QPushButton>("B_hinter")->click(); },
     [](Form1Offen& t) { return !t.einst().weiss_hintergrund; }, 1, "E_U2abs"},
    {"Menue_Vergleich_festhalten", [](Form1Offen& t) { t.menue_waehlen("Als Vergleich festhalten"); },
     [](Form1Offen& t) { return t.vergleich_gehalten(); }, 1, "E_U2abs"},
    {"Beispiel_fallen_lassen", [](Form1Offen& t) { t.fallen_lassen(t.beispiel()); },
     [](Form1Offen& t) { return t.einst().zeitfunktion == Zeitfunktion::u2; }, 1, "E_U2abs", true},
    {"Beispiel_mit_Strg_O",
     [](Form1Offen& t) {
         t.wahl.antwort = t.beispiel();
         QTest::keyClick(t.ctl("E_U2abs"), Qt::Key_O, Qt::ControlModifier);
     },
     [](Form1Offen& t) { return t.einst().zeitfunktion == Zeitfunktion::u2 && !t.wahl.titel.empty(); }, 1, "E_U2abs", true},
};

void PrintTo(const Fall& f, std::ostream* os) { *os << f.name; }
class OffeneEingabeTest : public Form1Offen, public testing::WithParamInterface<Fall> {};

// Focus into E_U2abs as by Tab and type over its text, without leaving.
QLineEdit* tippen(Form1Offen& t, const char* text) {
    auto* e = t.ctl<QLineEdit>("E_U2abs");
    e->setFocus(Qt::TabFocusReason);
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(text));
    return e;
}
}  // namespace

TEST_P(OffeneEingabeTest, AngenommenZuerst) {
    const Fall& fall = GetParam();
    starten();
    QLineEdit* e = tippen(*this, "5");
    const int vorher = redraws();
    fall.tun(*this);
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_TRUE(fall.geschehen(*this));
    EXPECT_EQ(e->text(), fall.beispiel ? QStringLiteral(" 3.000E+000") : QStringLiteral(" 5.000E+000"));
    EXPECT_EQ(einst().impulse[1].Uabs, fall.beispiel ? 3.0L : 5.0L);
    EXPECT_EQ(redraws() - vorher, 1 + fall.redraws) << "the entry's redraw, then the action's";
    EXPECT_EQ(fokus(), fall.fokus);
}

TEST_P(OffeneEingabeTest, AbgelehntEineBoxUndKeineAktion) {
    const Fall& fall = GetParam();
    starten();
    const Einstellungen anfang = einst();
    QLineEdit* e = tippen(*this, "abc");
    const int vorher = redraws();
    fall.tun(*this);
    ASSERT_EQ(boxen.boxen.size(), 1u);
    EXPECT_EQ(boxen.boxen[0].art, BoxKind::error);
    EXPECT_EQ(boxen.boxen[0].text, "Ihre Eingabe   abc\nenthält unzulässige Zeichen !");
    EXPECT_EQ(fokus(), "E_U2abs");
    EXPECT_EQ(e->text(), QStringLiteral("abc"));
    EXPECT_EQ(e->selectedText(), e->text()) << "ready to be typed over";
    EXPECT_FALSE(fall.geschehen(*this));
    EXPECT_TRUE(einst() == anfang);
    EXPECT_EQ(redraws(), vorher);
    // The controls show the settings: the list its row, the radio group its item.
    EXPECT_EQ(ctl<QComboBox>("CB_wmax")->currentIndex(), 2);
    EXPECT_EQ(ausgewaehlt("RG_zeitfunktion"), 0);
    // Mended, the same action goes through.
    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("5"));
    boxen.boxen.clear();
    fall.tun(*this);
    EXPECT_TRUE(boxen.boxen.empty());
    EXPECT_TRUE(fall.geschehen(*this));
}

INSTANTIATE_TEST_SUITE_P(Aktionen, OffeneEingabeTest, testing::ValuesIn(FAELLE),
                         [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// Enter commits and moves on once: the focus change it asks for checks nothing again (one redraw), and
// an edit that only shows what the program wrote is not committed by a later action.
TEST_F(Form1Offen, EnterUebernimmtEinmalUndDanachIstNichtsOffen) {
    starten();
    QLineEdit* e = tippen(*this, "1.23456");
    const int vorher = redraws();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_EQ(redraws() - vorher, 1);
    EXPECT_EQ(fokus(), "E_Breite2");
    EXPECT_EQ(e->text(), QStringLiteral(" 1.235E+000"));
    EXPECT_EQ(einst().impulse[1].Uabs, 1.23456L);
    // Back into it by program, then a button without the focus moving: the shown, rounded text is
    // not taken for the exact value.
    e->setFocus(Qt::OtherFocusReason);
    ctl<QPushButton>("B_hinter")->click();
    EXPECT_EQ(einst().impulse[1].Uabs, 1.23456L);
    EXPECT_TRUE(boxen.boxen.empty());
}
