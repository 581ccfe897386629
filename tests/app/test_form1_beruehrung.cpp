// The real window under fingers: Qt makes a mouse of an unhandled touch, from the touch screen; the
// window hands the core a finger's press, so a tap changes nothing, a drag past the threshold moves
// the pulse from where it touched, and a finger held still opens the picture's menu there.
#include <QApplication>
#include <QLineEdit>
#include <QPointingDevice>

#include "test_form1_hilfen.h"
#include "ziehschwelle.h"

namespace {
class Form1Beruehrung : public Form1Test {
public:
    QPointingDevice* finger_ = QTest::createTouchDevice();
    // One finger: down at `weg`'s first point, through the others, lifted at the last.
    void streichen(TForm1& f, const std::vector<QPoint>& weg) {
        QTest::touchEvent(&f, finger_).press(0, weg.front(), &f);
        for (std::size_t i = 1; i < weg.size(); ++i) QTest::touchEvent(&f, finger_).move(0, weg[i], &f);
        QCoreApplication::processEvents();
        QTest::touchEvent(&f, finger_).release(0, weg.back(), &f);
        QCoreApplication::processEvents();
    }
};
}  // namespace

TEST_F(Form1Beruehrung, TippenAendertNichtsZiehenSchon) {
    const struct {
        const char* was;
        std::vector<QPoint> weg;
        const char* shift;
    } faelle[] = {
        {"a tap", {{440, 100}}, " 0.000E+000"},
        {"a tap that wavers 5 px", {{440, 100}, {443, 102}, {445, 100}}, " 0.000E+000"},
        {"a drag of 50 px", {{440, 100}, {443, 100}, {470, 100}, {490, 100}}, "+3.000E-001"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        TForm1& form = starten();
        const QImage bild = form.bild().copy();
        const int n = redraws();
        streichen(form, f.weg);
        EXPECT_EQ(ctl<QLineEdit>("E_Shift1")->text(), QString::fromLatin1(f.shift));
        if (f.weg.size() < 4) {
            EXPECT_EQ(redraws(), n);
            EXPECT_EQ(form.bild(), bild);
        }
        EXPECT_EQ(form.findChild<QMenu*>(QStringLiteral("Bildmenue")), nullptr);
        EXPECT_TRUE(form.zeiger().sichtbar) << "the readout where the finger left";
    }
}

// A second finger while the first drags: back to the values of the press, and the rest of the
// gesture moves nothing.
TEST_F(Form1Beruehrung, ZweiFingerZiehenNie) {
    TForm1& f = starten();
    const QImage bild = f.bild().copy();
    QTest::touchEvent(&f, finger_).press(0, QPoint(440, 100), &f);
    QTest::touchEvent(&f, finger_).move(0, QPoint(470, 100), &f);
    QCoreApplication::processEvents();
    ASSERT_EQ(ctl<QLineEdit>("E_Shift1")->text(), QStringLiteral("+1.800E-001"));
    QTest::touchEvent(&f, finger_).move(0, QPoint(470, 100), &f).press(1, QPoint(520, 160), &f);
    QTest::touchEvent(&f, finger_).move(0, QPoint(490, 100), &f).move(1, QPoint(560, 180), &f);
    QCoreApplication::processEvents();
    QTest::touchEvent(&f, finger_).release(0, QPoint(490, 100), &f).release(1, QPoint(560, 180), &f);
    QCoreApplication::processEvents();
    EXPECT_EQ(ctl<QLineEdit>("E_Shift1")->text(), QStringLiteral("+0.000E+000"));
    EXPECT_EQ(einst().impulse[0].dT, 0.0L);
    EXPECT_EQ(f.bild(), bild);
}

TEST_F(Form1Beruehrung, LangesDrueckenOeffnetDasMenue) {
    TForm1& f = starten();
    const QImage bild = f.bild().copy();
    QTest::touchEvent(&f, finger_).press(0, QPoint(440, 100), &f);  // on pulse 1's body: held, it moves nothing
    QCoreApplication::processEvents();
    EXPECT_EQ(f.findChild<QMenu*>(QStringLiteral("Bildmenue")), nullptr);
    QTest::qWait(LANGES_DRUECKEN_MS + 300);
    QMenu* m = f.findChild<QMenu*>(QStringLiteral("Bildmenue"));
    ASSERT_TRUE(m);
    EXPECT_TRUE(eintraege(m).contains(QStringLiteral("Als Vergleich festhalten")));
    QTest::touchEvent(&f, finger_).release(0, QPoint(440, 100), &f);
    QCoreApplication::processEvents();
    m->close();
    EXPECT_EQ(ctl<QLineEdit>("E_Shift1")->text(), QStringLiteral(" 0.000E+000"));
    EXPECT_EQ(f.bild(), bild);
}
