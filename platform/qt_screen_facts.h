#pragma once
#include "oberflaeche.h"

// The primary screen as Qt reports it (logical pixels and logical dots per inch).
class QtScreenFacts : public ScreenFacts {
public:
    int width() const override;
    int height() const override;
    int logical_dpi_x() const override;
};
