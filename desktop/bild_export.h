#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>
#include <optional>

// Pictures of the current state as files: PNG (a pixel image), SVG and PDF (vector pictures drawn by
// the same redraw, lines as lines, texts as text). Each shows the picture's part of the client area
// (BILDBEREICH), not the place of the controls. Needs a QGuiApplication, no window.
enum class Bildformat { png, svg, pdf };

// By the file name's extension (".png", ".svg", ".pdf", any case); nothing for any other.
std::optional<Bildformat> bildformat_fuer(const QString& dateiname);

// The picture of the current state in that format. PNG is drawn at the given device-pixel ratio, pixel
// for pixel as the window draws it. The redraw runs once more on the state as it is (same picture,
// same state).
QByteArray bild_daten(Bildformat format, qreal device_pixel_ratio = 1.0);

// The picture of the current state as an image at that device-pixel ratio (as bild_daten's PNG).
QImage bild_pixel(qreal device_pixel_ratio = 1.0);

// An image as PNG file contents (keeps its device-pixel ratio as the file's resolution).
QByteArray png_daten(const QImage& bild);
