#pragma once
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QPageSize>
#include <QString>
#include <functional>

#include "canvas.h"

#include "bildformate.h"
#include "einstellungen.h"
#include "sprache.h"

// Pictures of settings as files: PNG (a pixel image), SVG and PDF (vector pictures drawn by the same
// redraw, lines as lines, texts as text). Each shows the picture's part of the client area
// (BILDBEREICH), not the place of the controls. Needs a QGuiApplication, no window.

// The picture of the settings e (with the held reference `vergleich`, if any) in that format, its
// captions, titles and numbers written as `sw` says, as the window shows them. PNG is drawn at the given device-pixel
// ratio, pixel for pixel as the window draws it.
QByteArray bild_daten(const Einstellungen& e, Bildformat format, qreal device_pixel_ratio = 1.0,
                      const Einstellungen* vergleich = nullptr, const Schreibweise& sw = {});

// The picture of the settings e as an image at that device-pixel ratio (as bild_daten's PNG).
QImage bild_pixel(const Einstellungen& e, qreal device_pixel_ratio = 1.0, const Einstellungen* vergleich = nullptr,
                  const Schreibweise& sw = {});

class QPrinter;

// Prints the picture (as bild_daten's PDF: vectors, the picture's part of the client area) on one
// page of a printer already set up, as large as the page allows. False: the printer refused.
bool bild_drucken(QPrinter& drucker, const Einstellungen& e, const Einstellungen* vergleich = nullptr,
                  const Schreibweise& sw = {});

// An image as PNG file contents (keeps its device-pixel ratio as the file's resolution).
QByteArray png_daten(const QImage& bild);

// The page of a PDF picture: the picture's part of the client area at 96 dots per inch, in whole points.
QPageSize bild_seite();
// Paints the picture that `zeichnen` draws as the PDF export does, with its top-left corner at the
// painter's origin (a device at 96 dots per inch; the same stretch to whole points, the same clip),
// so that a picture placed on a larger page at a whole number of pixels matches the exported one.
void pdf_bild_malen(QPainter& p, const std::function<void(Canvas&)>& zeichnen);
