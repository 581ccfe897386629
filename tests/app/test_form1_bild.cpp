// The picture: the off-screen image the window shows, and what the image canvas paints.
#include <QLabel>
#include <QLineEdit>
#include <QRegion>

#include "bild_export.h"
#include "bildbereich.h"
#include "image_canvas.h"
#include "test_form1_hilfen.h"

namespace {
bool gemalt(const QImage& b, int x, int y) { return QColor(b.pixel(x, y)) != QColor(Qt::white); }

// The window's image as the screen shows it, in logical pixels.
QImage sichtbar(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Pixels of a region without child controls: right of the panels, above RG_zeitfunktion.
bool gleich_im_bildbereich(const QImage& a, const QImage& b) {
    for (int y = 0; y < 215; ++y)
        for (int x = 240; x < 1010; ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}
}  // namespace

TEST_F(Form1Test, DasBildUeberstehtJedesNeuMalen) {
    TForm1& f = starten();
    const QImage bild = f.bild().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(bild.size(), f.size() * f.devicePixelRatioF());
    ASSERT_EQ(f.devicePixelRatioF(), 1.0);

    const QImage vorher = sichtbar(f);
    EXPECT_TRUE(gleich_im_bildbereich(vorher, bild)) << "the paint event shows the image";
    // Drawn at all: the picture is more than the cleared background.
    bool etwas = false;
    for (int y = 0; y < 215 && !etwas; ++y)
        for (int x = 240; x < 1010 && !etwas; ++x) etwas = gemalt(bild, x, y);
    EXPECT_TRUE(etwas);

    f.repaint();
    f.hide();
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(gleich_im_bildbereich(sichtbar(f), bild));
    EXPECT_EQ(f.neuzeichnungen(), 1) << "showing again needs no redraw";
}

// At ratio 1 an exported PNG is the window's picture: the pixels of the picture's part of the client
// area as the window shows them, wherever no control stands over the picture (the time-function
// group between the diagrams).
TEST_F(Form1Test, ExportiertesPngIstDerBildbereichDesFensters) {
    TForm1& f = starten();
    ASSERT_EQ(f.devicePixelRatioF(), 1.0);
    const Bildbereich& b = BILDBEREICH;
    const QRect bereich(b.x, b.y, b.breite, b.hoehe);
    ASSERT_TRUE(f.rect().contains(bereich));
    const std::pair<const char*, int> schritte[] = {{"", 0}, {"RG_zeitfunktion", 2}, {"RG_spektrum", 1}, {"RG_spektrum", 2}};
    for (const auto& [gruppe, item] : schritte) {
        SCOPED_TRACE(gruppe);
        if (*gruppe) radio(gruppe, item)->click();
        const QImage fenster = sichtbar(f);
        QImage png;
        ASSERT_TRUE(png.loadFromData(bild_daten(f.einstellungen(), Bildformat::png), "PNG"));
        png = png.convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(png.size(), bereich.size());

        QRegion controls;
        // (the picture's see-through surface for screen readers, "bild", shows nothing of its own)
        for (QWidget* w : f.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (w->isVisible() && w->objectName() != QLatin1String("bild")) controls += w->geometry();
        EXPECT_TRUE(controls.intersects(bereich)) << "the time-function group stands over the picture";
        int verglichen = 0, anders = 0;
        for (int y = bereich.top(); y <= bereich.bottom(); ++y)
            for (int x = bereich.left(); x <= bereich.right(); ++x) {
                if (controls.contains(QPoint(x, y))) continue;
                ++verglichen;
                if (png.pixel(x - b.x, y - b.y) != fenster.pixel(x, y)) ++anders;
            }
        EXPECT_EQ(anders, 0);
        EXPECT_GT(verglichen, bereich.width() * bereich.height() * 9 / 10);
    }
}

// The caption of l_wo follows the settings (with the answer that changes them) and grows to show it whole.
TEST_F(Form1Test, LabelWoWaechstMitSeinemText) {
    starten();
    auto* l = ctl<QLabel>("l_wo");
    EXPECT_EQ(l->text(), QStringLiteral("1. Nullstelle im Spektrum bei   wo = 6.283E+000"));
    EXPECT_EQ(l->pos(), QPoint(768, 672));
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));

    // Half the width, twice the first zero.
    auto* breite = ctl<QLineEdit>("E_Breite1");
    breite->setFocus(Qt::TabFocusReason);
    breite->selectAll();
    QTest::keyClicks(breite, QStringLiteral("0.5"));
    QTest::keyClick(breite, Qt::Key_Tab);
    EXPECT_EQ(l->text(), QStringLiteral("1. Nullstelle im Spektrum bei   wo = 1.257E+001"));
    EXPECT_EQ(l->pos(), QPoint(768, 672));
    EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));

    // A redraw writes no control: a text typed into a peak-value edit and not committed is
    // committed before an action that leaves the focus where it is (a selection by program, as a
    // screen reader's action makes it), not overwritten by the action's redraw.
    auto* scheitel = ctl<QLineEdit>("E_U2abs");
    scheitel->setFocus(Qt::TabFocusReason);
    scheitel->selectAll();
    QTest::keyClicks(scheitel, QStringLiteral("0.5"));
    const int vorher = redraws();
    radio("RG_zeitfunktion", 1)->click();
    EXPECT_EQ(redraws(), vorher + 2);  // the entry's, the selection's
    EXPECT_EQ(scheitel->text(), QStringLiteral(" 5.000E-001"));
    EXPECT_EQ(einst().impulse[1].Uabs, 0.5L);
    EXPECT_EQ(fokus(), "E_U2abs");
}

// The canvas follows the drawing conventions: right and bottom edges of a rectangle one pixel
// inside the second corner, a line's end point left out, a text's position its top-left corner.
TEST(ImageCanvas, Konventionen) {
    for (qreal dpr : {1.0, 2.0}) {
        SCOPED_TRACE(dpr);
        ImageCanvas c(60, 60, dpr);
        c.set_brush_solid(farben::weiss);
        c.set_pen_color(farben::weiss);
        c.rectangle(0, 0, 60, 60);
        c.set_brush_clear();
        c.set_pen_color(farben::schwarz);
        c.rectangle(2, 2, 8, 6);
        c.move_to(10, 20);
        c.line_to(20, 20);
        c.line_to(20, 30);
        c.line(30, 5, 35, 10);
        c.set_font_color(farben::rot);
        c.text_out(30, 40, "Xg");
        c.finish();
        const QImage b = c.image().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(b.size(), QSize(60, 60) * dpr);
        // A logical pixel is painted when all its device pixels are, left alone when none is.
        auto anzahl = [&](int x, int y) {
            int n = 0;
            for (int dy = 0; dy < dpr; ++dy)
                for (int dx = 0; dx < dpr; ++dx) n += gemalt(b, int(x * dpr) + dx, int(y * dpr) + dy);
            return n;
        };
        const int voll = int(dpr * dpr);
        struct Punkt {
            int x, y;
            bool gemalt;
            const char* was;
        } punkte[] = {
            {2, 2, true, "rectangle corner"},   {7, 2, true, "right edge"},     {2, 5, true, "bottom edge"},
            {7, 5, true, "corner inside the second one"}, {8, 2, false, "right of the rectangle"},
            {2, 6, false, "below the rectangle"}, {4, 4, false, "inside the outline"},
            {10, 20, true, "line start"},       {19, 20, true, "line"},          {20, 20, true, "corner of the polyline"},
            {20, 29, true, "last pixel"},       {20, 30, false, "end point"},    {9, 20, false, "before the start"},
            {15, 21, false, "below the line"},  {21, 25, false, "right of the line"},
            {30, 5, true, "diagonal start"},    {34, 9, true, "diagonal's last pixel"},
            {35, 10, false, "diagonal's end point"},
        };
        for (const Punkt& p : punkte)
            EXPECT_EQ(anzahl(p.x, p.y), p.gemalt ? voll : 0) << p.was << " (" << p.x << ", " << p.y << ")";

        int oben = 60, unten = -1, links = 60;
        for (int y = 30; y < 60; ++y)
            for (int x = 25; x < 60; ++x)
                if (QColor(b.pixel(qRound(x * dpr), qRound(y * dpr))).red() > 200 &&
                    QColor(b.pixel(qRound(x * dpr), qRound(y * dpr))).green() < 100) {
                    oben = std::min(oben, y);
                    unten = std::max(unten, y);
                    links = std::min(links, x);
                }
        EXPECT_GE(oben, 40);
        EXPECT_LE(oben, 43) << "the text hangs from its y";
        EXPECT_LE(unten, 40 + 11 + 1);
        EXPECT_GE(links, 30);
        EXPECT_LE(links, 32);
    }
}

TEST(ImageCanvas, GefuelltesRechteckUndBreiterStift) {
    ImageCanvas c(40, 40);
    c.set_brush_solid(farben::weiss);
    c.set_pen_color(farben::weiss);
    c.rectangle(0, 0, 40, 40);
    c.set_brush_solid(farben::blau);
    c.set_pen_color(farben::rot);
    c.rectangle(5, 5, 15, 15);
    c.set_brush_clear();
    c.set_pen_color(farben::schwarz);
    c.set_pen_width(3);
    c.line(20, 30, 35, 30);
    c.set_pen_width(1);
    c.finish();
    const QImage& b = c.image();
    EXPECT_EQ(QColor(b.pixel(10, 10)), QColor(0, 0, 255));
    EXPECT_EQ(QColor(b.pixel(5, 5)), QColor(255, 0, 0)) << "edged in the pen colour";
    EXPECT_EQ(QColor(b.pixel(14, 14)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(b.pixel(15, 15)), QColor(Qt::white));
    EXPECT_EQ(QColor(b.pixel(27, 29)), QColor(Qt::black)) << "three pixels wide";
    EXPECT_EQ(QColor(b.pixel(27, 31)), QColor(Qt::black));
}
