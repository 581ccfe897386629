/*
 * Each call asks Qt anew for the primary screen, so no pointer is kept; without a screen the size
 * is 0 and the resolution 96.
 */
#include "qt_screen_facts.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace {
QScreen* primary() { return QGuiApplication::primaryScreen(); }
}  // namespace

int QtScreenFacts::width() const { return primary() ? primary()->geometry().width() : 0; }
int QtScreenFacts::height() const { return primary() ? primary()->geometry().height() : 0; }
int QtScreenFacts::logical_dpi_x() const {
    return primary() ? static_cast<int>(std::lround(primary()->logicalDotsPerInchX())) : 96;
}
