#include "bild_export.h"

#include <algorithm>

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

#include "bildbereich.h"
#include "image_canvas.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "svg_schreiber.h"
#include "vector_canvas.h"

namespace {
constexpr qreal PIXEL_JE_ZOLL = 96.0;  // the window is laid out for 96 dots per inch

// The picture's part of the client area as vectors, in the painter's units of window pixels: the
// same drawing for the PDF file and the printer. The texts the redraw gives to controls have nowhere
// to go.
void vektorbild(QPainter& p, const Einstellungen& e, const Einstellungen* vergleich, const Schreibweise& sw) {
    const Bildbereich& b = BILDBEREICH;
    p.translate(-b.x, -b.y);
    p.setClipRect(QRect(b.x, b.y, b.breite, b.hoehe));
    VectorCanvas canvas(p);
    neu_zeichnen(e, canvas, vergleich, nullptr, sw);
    canvas.finish();
}

// The picture's size in points, before it is rounded to a page's whole points.
QSizeF bild_punkte() { return QSizeF(BILDBEREICH.breite, BILDBEREICH.hoehe) * 72.0 / PIXEL_JE_ZOLL; }

// The picture alone: the texts the redraw gives to controls have nowhere to go.
QByteArray pdf_daten(const Einstellungen& e, const Einstellungen* vergleich, const Schreibweise& sw) {
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&puffer);
        pdf.setResolution(qRound(PIXEL_JE_ZOLL));
        pdf.setCreator(QStringLiteral("SPEKTRON"));
        pdf.setTitle(QStringLiteral("SPEKTRON"));
        pdf.setPageLayout(QPageLayout(bild_seite(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter p(&pdf);
        pdf_bild_malen(p, [&](Canvas& c) { neu_zeichnen(e, c, vergleich, nullptr, sw); });
    }
    return daten;
}
}  // namespace

// As large as the printable part of the page allows, centred, in the picture's proportions.
bool bild_drucken(QPrinter& drucker, const Einstellungen& e, const Einstellungen* vergleich, const Schreibweise& sw) {
    const Bildbereich& b = BILDBEREICH;
    QPainter p;
    if (!p.begin(&drucker)) return false;
    const QRectF platz = drucker.pageLayout().paintRectPixels(drucker.resolution());
    const qreal massstab = std::min(platz.width() / b.breite, platz.height() / b.hoehe);
    p.translate((platz.width() - b.breite * massstab) / 2, (platz.height() - b.hoehe * massstab) / 2);
    p.scale(massstab, massstab);
    vektorbild(p, e, vergleich, sw);
    return p.end();
}

QPageSize bild_seite() { return QPageSize(bild_punkte(), QPageSize::Point, QString(), QPageSize::ExactMatch); }

void pdf_bild_malen(QPainter& p, const std::function<void(Canvas&)>& zeichnen) {
    const Bildbereich& b = BILDBEREICH;
    // A page measures whole points: the picture is stretched to fill it, by less than a thousandth.
    const QSizeF punkte = bild_punkte();
    const QSizeF seite = bild_seite().sizePoints();
    p.save();
    p.scale(seite.width() / punkte.width(), seite.height() / punkte.height());
    p.translate(-b.x, -b.y);
    p.setClipRect(QRect(b.x, b.y, b.breite, b.hoehe));
    VectorCanvas canvas(p);
    zeichnen(canvas);
    canvas.finish();
    p.restore();
}

QByteArray png_daten(const QImage& bild) {
    QImage mit_aufloesung = bild;
    const int punkte_je_meter = qRound(PIXEL_JE_ZOLL * bild.devicePixelRatio() / 0.0254);
    mit_aufloesung.setDotsPerMeterX(punkte_je_meter);
    mit_aufloesung.setDotsPerMeterY(punkte_je_meter);
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    mit_aufloesung.save(&puffer, "PNG");
    return daten;
}

// Drawn as the window draws its client area, as far as the picture reaches, and cut out.
QImage bild_pixel(const Einstellungen& e, qreal device_pixel_ratio, const Einstellungen* vergleich, const Schreibweise& sw) {
    const Bildbereich& b = BILDBEREICH;
    ImageCanvas canvas(b.rechts(), b.unten(), device_pixel_ratio);
    neu_zeichnen(e, canvas, vergleich, nullptr, sw);
    canvas.finish();
    const auto geraet = [device_pixel_ratio](int v) { return qRound(v * device_pixel_ratio); };
    QImage bild = canvas.image().copy(QRect(QPoint(geraet(b.x), geraet(b.y)), QPoint(geraet(b.rechts()) - 1, geraet(b.unten()) - 1)));
    bild.setDevicePixelRatio(device_pixel_ratio);
    return bild;
}

QByteArray bild_daten(const Einstellungen& e, Bildformat format, qreal device_pixel_ratio,
                      const Einstellungen* vergleich, const Schreibweise& sw) {
    switch (format) {
        case Bildformat::png: return png_daten(bild_pixel(e, device_pixel_ratio, vergleich, sw));
        case Bildformat::svg: {
            RecordingCanvas aufnahme;
            neu_zeichnen(e, aufnahme, vergleich, nullptr, sw);
            return QByteArray::fromStdString(svg_bild(aufnahme.ops(), BILDBEREICH));
        }
        case Bildformat::pdf: return pdf_daten(e, vergleich, sw);
    }
    return {};
}
