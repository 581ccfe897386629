#include "bild_export.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "image_canvas.h"
#include "neu_zeichnen.h"
#include "vector_canvas.h"

namespace {
constexpr qreal PIXEL_JE_ZOLL = 96.0;  // the window is laid out for 96 dots per inch

// The picture alone: the texts the redraw gives to controls have nowhere to go.
void vektorbild(const Einstellungen& e, QPaintDevice& geraet, const Einstellungen* vergleich) {
    QPainter p(&geraet);
    VectorCanvas canvas(p);
    neu_zeichnen(e, canvas, vergleich);
    canvas.finish();
}
}  // namespace

QSize bild_standardgroesse() { return QSize(1024, 740); }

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

QByteArray bild_daten(const Einstellungen& e, Bildformat format, QSize groesse, qreal device_pixel_ratio,
                      const Einstellungen* vergleich) {
    switch (format) {
        case Bildformat::png: {
            ImageCanvas canvas(groesse.width(), groesse.height(), device_pixel_ratio);
            neu_zeichnen(e, canvas, vergleich);
            canvas.finish();
            return png_daten(canvas.image());
        }
        case Bildformat::svg: {
            QByteArray daten;
            QBuffer puffer(&daten);
            QSvgGenerator svg;
            svg.setOutputDevice(&puffer);
            svg.setSize(groesse);
            svg.setViewBox(QRect(QPoint(0, 0), groesse));
            svg.setResolution(qRound(PIXEL_JE_ZOLL));
            svg.setTitle(QStringLiteral("SPEKTRON"));
            vektorbild(e, svg, vergleich);
            return daten;
        }
        case Bildformat::pdf: {
            QByteArray daten;
            QBuffer puffer(&daten);
            puffer.open(QIODevice::WriteOnly);
            {
                QPdfWriter pdf(&puffer);
                pdf.setResolution(qRound(PIXEL_JE_ZOLL));
                pdf.setCreator(QStringLiteral("SPEKTRON"));
                pdf.setTitle(QStringLiteral("SPEKTRON"));
                const QSizeF punkte = QSizeF(groesse) * 72.0 / PIXEL_JE_ZOLL;
                pdf.setPageLayout(QPageLayout(QPageSize(punkte, QPageSize::Point, QString(), QPageSize::ExactMatch),
                                              QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
                vektorbild(e, pdf, vergleich);
            }
            return daten;
        }
    }
    return {};
}
