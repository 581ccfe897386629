#include "seitenbildschirm.h"

namespace {
constexpr double CSS_PIXEL_JE_ZOLL = 96;

struct Browserbildschirm : ScreenFacts {
    int breite, hoehe;
    double verhaeltnis;
    Browserbildschirm(int b, int h, double v) : breite(b), hoehe(h), verhaeltnis(v) {}
    int width() const override { return breite; }
    int height() const override { return hoehe; }
    double logical_dpi_x() const override { return CSS_PIXEL_JE_ZOLL; }
    double device_pixel_ratio() const override { return verhaeltnis; }
};
}  // namespace

Bildschirmangaben seitenbildschirm(int breite, int hoehe, double pixelverhaeltnis) {
    return bildschirmangaben(Browserbildschirm(breite, hoehe, pixelverhaeltnis));
}
