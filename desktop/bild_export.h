#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "bildformate.h"

#include "einstellungen.h"

// Pictures of settings as files: PNG (a pixel image), SVG and PDF (vector pictures drawn by
// the same redraw, lines as lines, texts as text). Needs a QGuiApplication, no window.

// The picture of the settings e (with the held reference `vergleich`, if any) in that format, `groesse`
// window pixels large. PNG is drawn at the given device-pixel ratio.
QByteArray bild_daten(const Einstellungen& e, Bildformat format, QSize groesse, qreal device_pixel_ratio = 1.0,
                      const Einstellungen* vergleich = nullptr);

// An image as PNG file contents (keeps its device-pixel ratio as the file's resolution).
QByteArray png_daten(const QImage& bild);

// The size of the picture when no window gives one: the window's client area without a frame.
QSize bild_standardgroesse();
