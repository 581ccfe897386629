#include "seitenbildschirm.h"

namespace {
constexpr int CSS_PIXEL_JE_ZOLL = 96;
}  // namespace

Bildschirmangaben seitenbildschirm(int breite, int hoehe, double /*pixelverhaeltnis*/) {
    return {breite, hoehe, CSS_PIXEL_JE_ZOLL, breite, hoehe};
}
