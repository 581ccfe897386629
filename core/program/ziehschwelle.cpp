/*
 * Turns picture distance into screen pixels and compares squares, so no root is needed.
 */
#include "ziehschwelle.h"

bool ueber_ziehschwelle(const Druck& d, int x0, int y0, int x, int y) {
    if (d.art == Zeigerart::maus) return true;
    const double s = d.massstab > 0 ? d.massstab : 1;
    const double dx = (x - x0) * s, dy = (y - y0) * s;
    return dx * dx + dy * dy >= ZIEHSCHWELLE * ZIEHSCHWELLE;
}
