/*
 * Asks Qt for the primary screen anew on each call; while there is none, the size is 0 x 0, the
 * density 96 dots per inch and the ratio 1.
 */
#include "qt_screen_facts.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
QScreen* primary() { return QGuiApplication::primaryScreen(); }
}  // namespace

int QtScreenFacts::width() const { return primary() ? primary()->geometry().width() : 0; }
int QtScreenFacts::height() const { return primary() ? primary()->geometry().height() : 0; }
double QtScreenFacts::logical_dpi_x() const { return primary() ? primary()->logicalDotsPerInchX() : 96.0; }
double QtScreenFacts::device_pixel_ratio() const { return primary() ? primary()->devicePixelRatio() : 1.0; }
