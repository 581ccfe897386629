#include "seitenbildschirm.h"

#include <algorithm>
#include <cmath>

#include "anordnung.h"
#include "schrift.h"

namespace {
constexpr int CSS_PIXEL_JE_ZOLL = 96;

double passend(double breite, double hoehe) {
    return std::min(breite / anordnung::FENSTER.breite, hoehe / anordnung::FENSTER.hoehe);
}

bool lesbar(double massstab) { return massstab * FENSTERSCHRIFT.pixel >= KLEINSTE_SCHRIFT; }
}  // namespace

Seitenmass seitenmass(double breite, double hoehe, double pixelverhaeltnis) {
    const double r = pixelverhaeltnis > 0 ? pixelverhaeltnis : 1;
    const double s = passend(std::max(breite, 1.0), std::max(hoehe, 1.0));
    // Whole device pixels across the window; the hair keeps an exact fit (1024 of 1024) from falling
    // a pixel short through rounding.
    const double geraet = std::max(1.0, std::floor(s * anordnung::FENSTER.breite * r + 1e-9));
    Seitenmass m;
    m.massstab = geraet / (anordnung::FENSTER.breite * r);
    m.lesbar = lesbar(m.massstab);
    m.drehen = hoehe > breite && !m.lesbar && passend(hoehe, breite) > s;
    return m;
}

Bildschirmangaben seitenbildschirm(int breite, int hoehe, double pixelverhaeltnis) {
    const bool gross_genug = seitenmass(breite, hoehe, pixelverhaeltnis).lesbar ||
                             seitenmass(hoehe, breite, pixelverhaeltnis).lesbar;
    if (!gross_genug) return {breite, hoehe, CSS_PIXEL_JE_ZOLL, breite, hoehe};
    constexpr Groesse k = anordnung::KLEINSTER_BILDSCHIRM;
    return {std::max(breite, k.breite), std::max(hoehe, k.hoehe), CSS_PIXEL_JE_ZOLL, breite, hoehe};
}
