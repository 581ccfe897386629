#pragma once
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include "bildformate.h"

// Pictures of the current state as files: PNG (a pixel image), SVG and PDF (vector pictures drawn by
// the same redraw, lines as lines, texts as text). Needs a QGuiApplication, no window.

// The picture of the current state in that format, `groesse` window pixels large. PNG is drawn at the
// given device-pixel ratio. The redraw runs once more on the state as it is (same picture, same state).
QByteArray bild_daten(Bildformat format, QSize groesse, qreal device_pixel_ratio = 1.0);

// An image as PNG file contents (keeps its device-pixel ratio as the file's resolution).
QByteArray png_daten(const QImage& bild);

// The size of the picture when no window gives one: the window's client area without a frame.
QSize bild_standardgroesse();
