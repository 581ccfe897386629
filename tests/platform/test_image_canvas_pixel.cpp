// The image canvas takes short cuts (thinned wide polylines, texts laid out once, one-pixel lines filled
// as bands). Each must leave the picture as the conventions say: here every redraw is painted a second
// time in the plainest way - every one-pixel line pixel by pixel from the rule (its first point painted,
// its last not, whichever way it runs), everything else with one plain QPainter call per operation -
// and the two images must agree in every pixel, unscaled and at pixel ratio 2.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "einstellungen.h"
#include "bildzustaende.h"
#include "einstellungen_ausgabe.h"
#include "farben.h"
#include "image_canvas.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"

namespace {
constexpr int BREITE = 1024, HOEHE = 740;

QColor qfarbe(Farbe c) { return QColor(c.r, c.g, c.b); }

// The canvas conventions in their plainest form: a one-pixel line as its pixels, one by one (pixel i of
// n = max(|dx|, |dy|) lies at a + i · (b - a) / n rounded, halves away from zero, for i = 0 .. n - 1);
// a wide polyline with all its points; every text shaped afresh.
class SchlichteCanvas : public Canvas {
public:
    explicit SchlichteCanvas(qreal dpr) : bild_(qRound(BREITE * dpr), qRound(HOEHE * dpr), QImage::Format_RGB32), ascent_(0) {
        bild_.setDevicePixelRatio(dpr);
        bild_.fill(Qt::white);
        p_.begin(&bild_);
        p_.setRenderHint(QPainter::Antialiasing, false);
        p_.setRenderHint(QPainter::TextAntialiasing, true);
        p_.setFont(ImageCanvas::window_font());
        ascent_ = QFontMetrics(ImageCanvas::window_font()).ascent();
    }
    void set_pen_color(Farbe c) override { zeichnen(), stift_ = c; }
    void set_pen_width(int w) override { zeichnen(), breite_ = w; }
    void set_brush_solid(Farbe c) override { pinsel_ = true, pinsel_farbe_ = c; }
    void set_brush_clear() override { pinsel_ = false; }
    void set_font_color(Farbe c) override { schrift_ = c; }
    void rectangle(int x1, int y1, int x2, int y2) override {
        zeichnen();
        const QRect r(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
        if (r.isEmpty()) return;
        if (pinsel_) p_.fillRect(r, qfarbe(pinsel_farbe_));
        const QColor rand = qfarbe(stift_);
        p_.fillRect(QRect(r.left(), r.top(), r.width(), 1), rand);
        p_.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), rand);
        p_.fillRect(QRect(r.left(), r.top(), 1, r.height()), rand);
        p_.fillRect(QRect(r.right(), r.top(), 1, r.height()), rand);
    }
    void move_to(int x, int y) override { zeichnen(), punkt_ = QPoint(x, y); }
    void line_to(int x, int y) override {
        const QPoint a = punkt_;
        punkt_ = QPoint(x, y);
        if (breite_ > 1) {
            if (zug_.isEmpty()) zug_ << a;
            zug_ << punkt_;
            return;
        }
        const QPoint d = punkt_ - a;
        const int n = std::max(std::abs(d.x()), std::abs(d.y()));
        for (int i = 0; i < n; ++i) {
            const QPoint q(a.x() + static_cast<int>(std::round(double(i) * d.x() / n)),
                           a.y() + static_cast<int>(std::round(double(i) * d.y() / n)));
            p_.fillRect(QRect(q, QSize(1, 1)), qfarbe(stift_));
        }
    }
    void text_out(int x, int y, const std::string& text) override {
        zeichnen();
        p_.setPen(qfarbe(schrift_));
        p_.drawText(x, y + ascent_, QString::fromStdString(text));
    }
    void repaint_now() override { zeichnen(); }

    const QImage& bild() {
        zeichnen();
        if (p_.isActive()) p_.end();
        return bild_;
    }

private:
    void zeichnen() {
        if (zug_.size() >= 2) {
            QPen stift(qfarbe(stift_));
            stift.setWidth(breite_);
            stift.setCapStyle(Qt::RoundCap);
            stift.setJoinStyle(Qt::RoundJoin);
            p_.setPen(stift);
            p_.setBrush(Qt::NoBrush);
            p_.drawPolyline(zug_);
        }
        zug_.clear();
    }

    QImage bild_;
    QPainter p_;
    int ascent_;
    Farbe stift_{}, pinsel_farbe_{}, schrift_{};
    int breite_ = 1;
    bool pinsel_ = false;
    QPoint punkt_;
    QPolygon zug_;
};

// Pixels in which the two images differ, with the first few named.
std::string unterschiede(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size()) return "sizes differ";
    int anzahl = 0;
    std::ostringstream os;
    for (int j = 0; j < x.height(); ++j)
        for (int i = 0; i < x.width(); ++i)
            if (x.pixel(i, j) != y.pixel(i, j) && ++anzahl <= 5) os << "(" << i << ", " << j << ") ";
    if (anzahl == 0) return {};
    os << "- " << anzahl << " pixels differ";
    return os.str();
}

// The same operations on the image canvas (twice, so that anything it keeps from one picture to the
// next is used) and on the plain one, at a device-pixel ratio.
std::string vergleichen(const std::vector<RecordingCanvas::Op>& ops, qreal dpr = 1.0) {
    ImageCanvas schnell(BREITE, HOEHE, dpr);
    RecordingCanvas::replay(ops, schnell);
    schnell.finish();
    RecordingCanvas::replay(ops, schnell);
    schnell.finish();
    SchlichteCanvas schlicht(dpr);
    RecordingCanvas::replay(ops, schlicht);
    return unterschiede(schnell.image(), schlicht.bild());
}

TEST(ImageCanvasPixel, RedrawsPaintWhatThePlainCallsPaint) {
    for (const Bildzustand& f : BILDZUSTAENDE) {
        SCOPED_TRACE(f.name);
        Einstellungen e;
        f.setzen(e);
        RecordingCanvas aufnahme;
        neu_zeichnen(e, aufnahme);
        EXPECT_EQ(vergleichen(aufnahme.ops()), "");
        EXPECT_EQ(vergleichen(aufnahme.ops(), 2.0), "") << "at pixel ratio 2";
    }
}

// Random wide polylines with many points per pixel column: zigzags up and down, repeated points,
// flat and straight stretches, jumps, and columns left out.
TEST(ImageCanvasPixel, ThinnedWidePolylinesPaintTheSamePixels) {
    std::mt19937 zufall(42);
    for (int versuch = 0; versuch < 40; ++versuch) {
        SCOPED_TRACE(versuch);
        const int je_spalte = 1 + versuch % 20;
        std::uniform_int_distribution<int> sprung(-3 - versuch % 7 * 10, 3 + versuch % 7 * 10), art(0, 9);
        RecordingCanvas c;
        c.set_pen_color(Farbe{200, 0, 0});
        c.set_pen_width(3);
        int x = 20, y = 300;
        c.move_to(x, y);
        for (int i = 0; i < 4000 && x < 1000; ++i) {
            const int a = art(zufall);
            if (a == 0) ++x;                                 // next column
            else if (a == 1) x += 1 + art(zufall) % 4;       // columns left out
            else if (a == 2) { /* the same point again */ }
            else if (a == 3) ++x, y += art(zufall) % 3 - 1;  // nearly flat
            else y += sprung(zufall);
            if (i % je_spalte == 0) ++x;
            y = std::clamp(y, 5, HOEHE - 5);
            c.line_to(x, y);
        }
        c.set_pen_width(1);
        EXPECT_EQ(vergleichen(c.ops()), "");
        if (versuch % 4 == 0) {
            EXPECT_EQ(vergleichen(c.ops(), 2.0), "") << "at pixel ratio 2";
        }
    }
}

// One-pixel lines along rows and columns, both ways, single and as polylines, between slanted ones.
TEST(ImageCanvasPixel, OnePixelLinesPaintTheSamePixels) {
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> ort(10, 700), laenge(-40, 40), art(0, 4);
    RecordingCanvas c;
    for (int i = 0; i < 600; ++i) {
        if (i % 50 == 0) c.set_pen_color(Farbe{static_cast<unsigned char>(i / 3), 0, 90});
        int x = ort(zufall), y = ort(zufall);
        c.move_to(x, y);
        for (int k = art(zufall) % 3; k >= 0; --k) {
            const int a = art(zufall);
            if (a <= 1) x += laenge(zufall);
            else if (a <= 3) y += laenge(zufall);
            else x += laenge(zufall), y += laenge(zufall);
            c.line_to(x, y);
        }
    }
    EXPECT_EQ(vergleichen(c.ops()), "");
    EXPECT_EQ(vergleichen(c.ops(), 2.0), "") << "at pixel ratio 2";
}

// The colour of logical pixel (x, y); at a pixel ratio above 1 all its device pixels must agree.
std::string farbe_bei(const QImage& bild, int x, int y) {
    const int r = qRound(bild.devicePixelRatio());
    const QRgb erste = bild.pixel(x * r, y * r);
    for (int j = 0; j < r; ++j)
        for (int i = 0; i < r; ++i)
            if (bild.pixel(x * r + i, y * r + j) != erste) return "mixed";
    std::ostringstream os;
    os << qRed(erste) << "," << qGreen(erste) << "," << qBlue(erste);
    return os.str();
}

// Each one-pixel line of every test picture, painted alone on the real canvas: its first point is in
// the pen colour, its last point is untouched, whichever way it runs.
TEST(ImageCanvasPixel, EveryLineOfThePicturesPaintsItsFirstPointAndNotItsLast) {
    const Farbe weiss{255, 255, 255}, schwarz{0, 0, 0};
    for (const qreal dpr : {1.0, 2.0}) {
        ImageCanvas leinwand(BREITE, HOEHE, dpr);
        for (const Bildzustand& f : BILDZUSTAENDE) {
            SCOPED_TRACE(f.name);
            Einstellungen e;
            f.setzen(e);
            RecordingCanvas aufnahme;
            neu_zeichnen(e, aufnahme);
            int geprueft = 0;
            for (const auto& op : aufnahme.lines()) {
                if (op.pen_width > 1 || (op.x1 == op.x2 && op.y1 == op.y2)) continue;
                const Farbe grund = op.pen_color == weiss ? schwarz : weiss;
                leinwand.set_brush_solid(grund);
                leinwand.set_pen_color(grund);
                leinwand.rectangle(0, 0, BREITE, HOEHE);
                leinwand.set_pen_width(1);
                leinwand.set_pen_color(op.pen_color);
                leinwand.line(op.x1, op.y1, op.x2, op.y2);
                const QImage& bild = leinwand.image();
                const auto text = [](Farbe f) {
                    return std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b);
                };
                std::ostringstream linie;
                linie << "(" << op.x1 << ", " << op.y1 << ") -> (" << op.x2 << ", " << op.y2 << ") at ratio " << dpr;
                EXPECT_EQ(farbe_bei(bild, op.x1, op.y1), text(op.pen_color)) << "first point of " << linie.str();
                EXPECT_EQ(farbe_bei(bild, op.x2, op.y2), text(grund)) << "last point of " << linie.str();
                ++geprueft;
            }
            EXPECT_GT(geprueft, 40);
        }
    }
}

// The line ends the default picture shows: the tip of the t arrow, the start of the u axis and the lower
// ends of the frequency ticks (drawn upwards) are painted; the barbs' ends and the ticks' outer ends are
// not.
TEST(ImageCanvasPixel, LineEndsOfTheDefaultPicture) {
    struct Probe {
        const char* was;
        int x, y;
        const char* farbe;
    };
    const char* SCHWARZ = "0,0,0";
    const char* WEISS = "255,255,255";
    const char* SILBER = "192,192,192";
    const Probe PROBEN[] = {
        {"tip of the t arrow", 921, 130, SCHWARZ},
        {"end of the upper barb of the t arrow", 915, 124, WEISS},
        {"end of the lower barb of the t arrow", 915, 136, WEISS},
        {"start of the u axis", 483, 195, SCHWARZ},
        {"tip of the u arrow", 483, 55, SCHWARZ},
        {"end of the left barb of the u arrow", 477, 61, WEISS},
        {"end of the right barb of the u arrow", 489, 61, WEISS},
        {"outer end of the u max tick", 390, 70, WEISS},
        {"outer end of the u min tick", 390, 190, WEISS},
        {"pixel before it", 391, 190, SILBER},
        {"lower end of the t max tick", 900, 198, WEISS},
        {"start of the frequency tick at w = 0, left", 460, 650, SCHWARZ},
        {"start of the frequency tick at w = 0, right", 850, 650, SCHWARZ},
        {"below it", 850, 651, WEISS},
    };
    RecordingCanvas aufnahme;
    neu_zeichnen(Einstellungen{}, aufnahme);
    for (const qreal dpr : {1.0, 2.0}) {
        ImageCanvas leinwand(BREITE, HOEHE, dpr);
        RecordingCanvas::replay(aufnahme.ops(), leinwand);
        leinwand.finish();
        for (const Probe& p : PROBEN)
            EXPECT_EQ(farbe_bei(leinwand.image(), p.x, p.y), p.farbe) << p.was << " (" << p.x << ", " << p.y
                                                                      << ") at ratio " << dpr;
    }
}

}  // namespace
