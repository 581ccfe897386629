/*
 * Reduces a key press with its modifiers to Enter or other.
 */
#include "tasten.h"

Taste taste_aus(const Tastendruck& d) {
    const bool andere = d.strg || d.alt || d.meta || d.sonstige;
    return d.enter && !andere ? Taste::enter : Taste::andere;
}
