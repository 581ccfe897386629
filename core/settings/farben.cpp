/*
 * Returns one of three fixed schemes; the values follow Farbschema's field order, so reordering
 * its colour fields would silently swap colours.
 */
#include "farben.h"

Farbschema farbschema(bool farbig, bool weiss_hintergrund) {
    using namespace farben;
    if (!farbig) return {schwarz, schwarz, schwarz, weiss, schwarz, grau, true, silber};
    if (weiss_hintergrund) return {blau, gruen, rot, weiss, schwarz, silber, true, fuchsia};
    return {aqua, lime, rot, schwarz, weiss, grau, false, fuchsia};
}
