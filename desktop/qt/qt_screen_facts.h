#pragma once
#include "oberflaeche.h"

// The primary screen as Qt reports it: logical pixels and logical dots per inch, and the pixel ratio
// by which Qt scales on a screen set to more than 96 dots per inch.
class QtScreenFacts : public ScreenFacts {
public:
    int width() const override;
    int height() const override;
    double logical_dpi_x() const override;
    double device_pixel_ratio() const override;
};
