// Pictures as files, each the picture's part of the client area (BILDBEREICH): the SVG holds every text
// of the picture byte for byte at its place and every line as vector lines; the PDF's page has the
// part's size and its text (pdftotext) holds the formula lines; the PNG is the image canvas's picture,
// cut out. The window font's facts in the core agree with the font.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <set>
#include <string>

#include "beispiel.h"
#include "einstellungen_ausgabe.h"
#include "bild_export.h"
#include "bildbereich.h"
#include "einstellungen.h"
#include "farben.h"
#include "image_canvas.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "schrift.h"
#include "zahlformat.h"

namespace {
struct Einstellungsfall {
    const char* name;
    void (*setzen)(Einstellungen&);
};

const Einstellungsfall FAELLE[] = {
    {"standard", [](Einstellungen&) {}},
    {"summe_cos2_abgeleitet_schwarz",
     [](Einstellungen& z) {
         z.impulse[0].impulsform = Impulsform::cos2, z.impulse[0].einfluss = Einfluss::abgeleitet, z.impulse[1].impulsform = Impulsform::dreieck, z.zeitfunktion = Zeitfunktion::uges;
         z.darstellung = Darstellung::betrag_db, z.weiss_hintergrund = false, z.impulse[1].dT = -1.5L, z.impulse[0].T = 2.5L;
     }},
    {"real_imag_mono",
     [](Einstellungen& z) {
         z.darstellung = Darstellung::real_imag, z.farbig = false, z.zeitfunktion = Zeitfunktion::u2, z.impulse[1].impulsform = Impulsform::dreieck, z.impulse[1].einfluss = Einfluss::abgeleitet;
         z.wmin_faktor = 0, z.wmax_faktor = 10;
     }},
};

class BildExport : public testing::TestWithParam<Einstellungsfall> {
protected:
    void SetUp() override {
        GetParam().setzen(e);
    }

    RecordingCanvas aufgezeichnet(char trenner = '.') const {
        RecordingCanvas c;
        neu_zeichnen(e, c, nullptr, nullptr, Schreibweise(Sprache::de, trenner));
        return c;
    }

    Einstellungen e;
};

struct SvgText {
    double x, y;
    std::string text;
};

struct SvgInhalt {
    QString breite, hoehe, view_box;
    std::vector<SvgText> texte;
    std::set<std::pair<double, double>> linienpunkte;  // all points of all polylines
    int bilder = 0;                                    // embedded pixel images
    std::set<std::string> schriften;
};

SvgInhalt svg_lesen(const QByteArray& daten) {
    SvgInhalt s;
    QXmlStreamReader xml(daten);
    QString schrift;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement()) continue;
        const auto a = xml.attributes();
        if (a.hasAttribute(QStringLiteral("font-family"))) schrift = a.value(QStringLiteral("font-family")).toString();
        if (xml.name() == QLatin1String("svg")) {
            s.breite = a.value(QStringLiteral("width")).toString();
            s.hoehe = a.value(QStringLiteral("height")).toString();
            s.view_box = a.value(QStringLiteral("viewBox")).toString();
        } else if (xml.name() == QLatin1String("text")) {
            const double x = a.value(QStringLiteral("x")).toDouble(), y = a.value(QStringLiteral("y")).toDouble();
            s.schriften.insert(schrift.toStdString());
            s.texte.push_back({x, y, xml.readElementText().toStdString()});
        } else if (xml.name() == QLatin1String("polyline")) {
            const QStringList punkte = a.value(QStringLiteral("points")).toString().simplified().split(QLatin1Char(' '));
            for (const QString& p : punkte) {
                const QStringList xy = p.split(QLatin1Char(','));
                if (xy.size() == 2) s.linienpunkte.insert({xy[0].toDouble(), xy[1].toDouble()});
            }
        } else if (xml.name() == QLatin1String("image")) {
            ++s.bilder;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return s;
}

TEST_P(BildExport, SvgHaeltJedenTextAnSeinerStelleUndJedeLinieAlsLinie) {
    const RecordingCanvas soll = aufgezeichnet();
    const SvgInhalt svg = svg_lesen(bild_daten(e, Bildformat::svg));

    // The picture's part of the client area, in window pixels.
    EXPECT_EQ(svg.breite, QString::number(BILDBEREICH.breite));
    EXPECT_EQ(svg.hoehe, QString::number(BILDBEREICH.hoehe));
    EXPECT_EQ(svg.view_box, QStringLiteral("%1 %2 %3 %4")
                                .arg(BILDBEREICH.x)
                                .arg(BILDBEREICH.y)
                                .arg(BILDBEREICH.breite)
                                .arg(BILDBEREICH.hoehe));

    // Every text once, at its top-left corner (SVG places the baseline).
    std::multiset<std::tuple<double, double, std::string>> erwartet, gefunden;
    for (const auto& op : soll.texts()) erwartet.insert({op.x1, op.y1 + FENSTERSCHRIFT.oberlaenge, op.text});
    for (const SvgText& t : svg.texte) gefunden.insert({t.x, t.y, t.text});
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_EQ(svg.schriften, std::set<std::string>{FENSTERSCHRIFT.svg_familie});
    EXPECT_GT(soll.texts().size(), 20u);

    // The lines: every point the redraw draws a line through is a point of a vector polyline, at the
    // centre of its pixel (a wide line's on the grid), and no pixel image stands in for them.
    std::set<std::pair<double, double>> punkte;
    for (const auto& op : soll.lines()) {
        const double d = op.pen_width <= 1 ? 0.5 : 0.0;
        punkte.insert({op.x1 + d, op.y1 + d});
        punkte.insert({op.x2 + d, op.y2 + d});
    }
    EXPECT_EQ(svg.linienpunkte, punkte);
    EXPECT_EQ(svg.bilder, 0);
}

// Blanks inside a line may come out as one or several in pdftotext's layout.
std::string ohne_mehrfache_blanks(const std::string& s) {
    std::string aus;
    for (char c : s) {
        if (c == '\n') c = ' ';
        if (c == ' ' && (aus.empty() || aus.back() == ' ')) continue;
        aus += c;
    }
    while (!aus.empty() && aus.back() == ' ') aus.pop_back();
    return aus;
}

TEST_P(BildExport, PdfTextHaeltDieFormelzeilen) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const RecordingCanvas soll = aufgezeichnet();
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("bild.pdf"));
    QFile datei(pdf);
    const QByteArray daten = bild_daten(e, Bildformat::pdf);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(daten), daten.size());
    datei.close();

    // The page: the picture's part at 96 pixels per inch, in whole points.
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString seite = QStringLiteral("Page size:       %1 x %2 pts")
                              .arg(qRound(BILDBEREICH.breite * 0.75))
                              .arg(qRound(BILDBEREICH.hoehe * 0.75));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(seite)) << seite.toStdString();

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const std::string text = ohne_mehrfache_blanks(p.readAllStandardOutput().toStdString());

    int formeln = 0;
    for (const auto& op : soll.texts()) {
        if (op.text.rfind("Impuls ", 0) != 0) continue;  // the u(t) and U(j w) lines
        ++formeln;
        EXPECT_NE(text.find(ohne_mehrfache_blanks(op.text)), std::string::npos) << op.text << "\n---\n" << text;
    }
    EXPECT_GE(formeln, 2);
}

TEST_P(BildExport, PngIstDasBildDesFenstersBeiSeinemPixelverhaeltnis) {
    for (const qreal dpr : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(dpr);
        ImageCanvas fenster(1024, 716, dpr);  // the client area
        neu_zeichnen(e, fenster);
        fenster.finish();
        // The part's edges in device pixels, where the canvas puts a logical pixel's edges.
        const Bildbereich& b = BILDBEREICH;
        const QRect teil(QPoint(qRound(b.x * dpr), qRound(b.y * dpr)),
                         QPoint(qRound(b.rechts() * dpr) - 1, qRound(b.unten() * dpr) - 1));
        const QImage soll = fenster.image().copy(teil).convertToFormat(QImage::Format_RGB32);

        QImage gelesen;
        ASSERT_TRUE(gelesen.loadFromData(bild_daten(e, Bildformat::png, dpr), "PNG"));
        EXPECT_EQ(gelesen.size(), teil.size());
        EXPECT_EQ(gelesen.convertToFormat(QImage::Format_RGB32), soll);
        EXPECT_NEAR(gelesen.dotsPerMeterX() * 0.0254, 96 * dpr, 0.5);
    }
}

// The core measures and places texts by its own facts of the window's font: its ascent is the font's,
// and no text of the picture is wider or higher in the font than the core takes it to be.
TEST_P(BildExport, SchriftangabenDesKernsPassenZurSchriftDesFensters) {
    const QFontMetrics fm(ImageCanvas::window_font());
    EXPECT_EQ(fm.ascent(), FENSTERSCHRIFT.oberlaenge);
    EXPECT_LE(fm.height(), FENSTERSCHRIFT.hoehe);
    EXPECT_EQ(QFontInfo(ImageCanvas::window_font()).pixelSize(), FENSTERSCHRIFT.pixel);
    for (const char dezimal : {'.', ','}) {
        for (const auto& op : aufgezeichnet(dezimal).texts()) {
            const QString t = QString::fromStdString(op.text);
            const QRect tinte = fm.boundingRect(t).translated(0, fm.ascent());
            EXPECT_LE(fm.horizontalAdvance(t), textbreite(op.text)) << op.text;
            EXPECT_LE(tinte.right() + 1, textbreite(op.text)) << op.text;
            EXPECT_GE(tinte.left(), 0) << op.text;
            EXPECT_LE(tinte.bottom() + 1, FENSTERSCHRIFT.hoehe) << op.text;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Einstellungen, BildExport, testing::ValuesIn(FAELLE),
                         [](const testing::TestParamInfo<Einstellungsfall>& i) { return std::string(i.param.name); });

TEST(Bildformat, NachDerEndung) {
    EXPECT_EQ(bildformat_fuer(std::string_view("a/b.png")), Bildformat::png);
    EXPECT_EQ(bildformat_fuer(std::string_view("B.SVG")), Bildformat::svg);
    EXPECT_EQ(bildformat_fuer(std::string_view("x.Pdf")), Bildformat::pdf);
    EXPECT_EQ(bildformat_fuer(std::string_view("x.pdf.txt")), std::nullopt);
    EXPECT_EQ(bildformat_fuer(std::string_view("png")), std::nullopt);
    EXPECT_EQ(bildformat_fuer(std::string_view("bild.jpeg")), std::nullopt);
}

}  // namespace
