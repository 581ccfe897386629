// Asking the picture in the real window, driven by pointer events: values under the pointer (an
// overlay: the picture's image stays), dragging a pulse with Esc, the held reference through the
// picture's menu and through a saved example.
#include <QApplication>
#include <QFile>
#include <QLineEdit>

#include "test_form1_hilfen.h"
#include "einstellungen_ausgabe.h"

namespace {
class Form1Zeiger : public Form1Test {
public:
    QImage sichtbar() { return form_->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    static int fuchsia(const QImage& b) {
        int n = 0;
        for (int y = 60; y < 200; ++y)
            for (int x = 400; x < 901; ++x) n += QColor(b.pixel(x, y)) == QColor(255, 0, 255);
        return n;
    }
};
}  // namespace

TEST_F(Form1Zeiger, HovernZeigtStrichUndWerteUndAendertSonstNichts) {
    TForm1& f = starten();
    const QImage bild = f.bild().copy();
    const int n = redraws();
    QTest::mouseMove(&f, QPoint(500, 100));
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.zeiger().sichtbar);
    EXPECT_EQ(f.zeiger().zeilen, (std::vector<std::string>{"t = 1.000E-001", "u1 ( t ) = 1.000E+000"}));
    // The marker on the screen (black below the zero line, where the picture is white), not in the image.
    EXPECT_EQ(QColor(sichtbar().pixel(500, 160)), QColor(Qt::black));
    EXPECT_EQ(QColor(bild.pixel(500, 160)), QColor(Qt::white));
    EXPECT_EQ(f.bild(), bild);

    QTest::mouseMove(&f, QPoint(485, 500));
    QCoreApplication::processEvents();
    ASSERT_TRUE(f.zeiger().sichtbar);
    EXPECT_EQ(f.zeiger().zeilen[0], "w / wo = 5.000E-001");

    QTest::mouseMove(&f, QPoint(650, 400));  // between the spectrum diagrams
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.zeiger().sichtbar);
    EXPECT_EQ(QColor(sichtbar().pixel(500, 160)), QColor(Qt::white));
    EXPECT_EQ(redraws(), n);
    EXPECT_EQ(f.bild(), bild);
}

// Screen readers get the readout with the picture's description, in a line of its own once the pointer
// rests; a redraw under the resting pointer brings the new values at once; leaving takes the line away.
TEST_F(Form1Zeiger, ZeigerwerteInDerBeschreibungDesBildes) {
    const struct {
        Sprache sprache;
        const char *zeit, *invertiert;
    } faelle[] = {
        {Sprache::de, "Werte unter dem Zeiger: t = 1.000E-001; u1 ( t ) = 1.000E+000",
         "Werte unter dem Zeiger: t = 1.000E-001; u1 ( t ) = -1.000E+000"},
        {Sprache::en, "Values under the pointer: t = 1.000E-001; u1 ( t ) = 1.000E+000",
         "Values under the pointer: t = 1.000E-001; u1 ( t ) = -1.000E+000"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(static_cast<int>(fall.sprache));
        TForm1& f = starten(boxen, fall.sprache);
        QWidget* bild = f.findChild<QWidget*>(QStringLiteral("bild"));
        ASSERT_TRUE(bild);
        const QString vorher = bild->accessibleDescription();
        ASSERT_FALSE(vorher.isEmpty());
        QTest::mouseMove(&f, QPoint(480, 100));
        QTest::mouseMove(&f, QPoint(500, 100));
        const QString mit_zeit = vorher + '\n' + QString::fromUtf8(fall.zeit);
        (void)QTest::qWaitFor([&] { return bild->accessibleDescription() == mit_zeit; }, 5000);  // the check follows
        EXPECT_EQ(bild->accessibleDescription(), mit_zeit);
        radio("RG_polung1", 1)->click();  // pulse 1 negative
        QCoreApplication::processEvents();
        const QStringList zeilen = bild->accessibleDescription().split('\n');
        EXPECT_EQ(zeilen.last(), QString::fromUtf8(fall.invertiert));
        QTest::mouseMove(&f, QPoint(650, 400));  // between the spectrum diagrams: no readout
        (void)QTest::qWaitFor([&] { return bild->accessibleDescription().split('\n').size() < zeilen.size(); }, 5000);
        EXPECT_EQ(bild->accessibleDescription().split('\n'), zeilen.mid(0, zeilen.size() - 1));
        form_.reset();
    }
}

TEST_F(Form1Zeiger, ZiehenAendertFeldUndBildEscStelltHer) {
    TForm1& f = starten();
    const QImage bild = f.bild().copy();
    QLineEdit* shift = ctl<QLineEdit>("E_Shift1");
    QTest::mouseMove(&f, QPoint(440, 100));
    EXPECT_EQ(f.cursor().shape(), Qt::SizeHorCursor);
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(440, 100));
    QTest::mouseMove(&f, QPoint(470, 100));
    QTest::mouseMove(&f, QPoint(490, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(shift->text(), QStringLiteral("+3.000E-001"));
    EXPECT_EQ(einst().impulse[0].dT, 0.3L);
    EXPECT_NE(f.bild(), bild);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Escape);
    EXPECT_EQ(shift->text(), QStringLiteral("+0.000E+000"));
    EXPECT_EQ(einst().impulse[0].dT, 0.0L);
    EXPECT_EQ(f.bild(), bild);
    QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(490, 100));

    // A drag to the end: the released picture by the normal rule, the edit's text reads back.
    QTest::mouseMove(&f, QPoint(567, 100));
    EXPECT_EQ(f.cursor().shape(), Qt::SplitHCursor);
    QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(567, 100));
    QTest::mouseMove(&f, QPoint(617, 100));
    QTest::mouseRelease(&f, Qt::LeftButton, {}, QPoint(617, 100));
    QCoreApplication::processEvents();
    EXPECT_EQ(ctl<QLineEdit>("E_Breite1")->text(), QStringLiteral(" 1.600E+000"));
    EXPECT_EQ(einst().impulse[0].T, 1.6L);
}

TEST_F(Form1Zeiger, VergleichKommtUndGehtUndReistImBeispiel) {
    TForm1& f = starten();
    const QImage bild = f.bild().copy();
    QMenu* m = rechtsklick(QPoint(700, 400));
    ASSERT_TRUE(m);
    EXPECT_TRUE(eintraege(m).contains(QStringLiteral("Als Vergleich festhalten")));
    EXPECT_FALSE(eintraege(m).contains(QStringLiteral("Vergleich entfernen")));
    m->close();
    EXPECT_EQ(fuchsia(bild), 0);

    const int vorher = redraws();
    menue_waehlen(QPoint(700, 400), "Als Vergleich festhalten");
    EXPECT_EQ(redraws(), vorher + 1);
    // Pulse 1 a triangle now: the thin old rectangle shows beside it.
    QTest::mouseClick(radio("RG_form1", 1), Qt::LeftButton, {}, QPoint(8, 8));
    ASSERT_EQ(einst().impulse[0].impulsform, Impulsform::dreieck);
    EXPECT_GT(fuchsia(f.bild()), 50);
    const QImage mit = f.bild().copy();

    const QString beispiel = pfad("vergleich.spektron");
    ASSERT_TRUE(f.beispiel_datei_speichern(beispiel));
    QFile datei(beispiel);
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(datei.readAll().startsWith("SPEKTRON-Beispiel 1.1\n"));
    // A saved vector picture is the picture shown, reference and caption included.
    const QString svg = pfad("vergleich.svg");
    ASSERT_TRUE(f.bild_datei_speichern(svg));
    QFile svg_datei(svg);
    ASSERT_TRUE(svg_datei.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg_datei.readAll().contains("festgehaltener Vergleich"));

    m = rechtsklick(QPoint(700, 400));
    EXPECT_TRUE(eintraege(m).contains(QStringLiteral("Vergleich entfernen")));
    m->close();
    menue_waehlen(QPoint(700, 400), "Vergleich entfernen");
    EXPECT_EQ(fuchsia(f.bild()), 0);

    ASSERT_TRUE(f.beispiel_datei_oeffnen(beispiel));
    EXPECT_EQ(f.bild(), mit);
}
