#pragma once
#include <cmath>
#include <string>

#include "sprache.h"

// Modal message boxes with one button "OK". Kind information has the title "Informationen",
// kind error the title "Fehler" (in English "Information", "Error"). Lines of the text are separated
// by '\n'.
enum class BoxKind { information, error };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void show(BoxKind kind, const std::string& text) = 0;
};

const char* box_title(BoxKind kind, Sprache sprache = Sprache::de);
inline constexpr const char* box_knopf_text = "OK";  // the box's one button

// Facts of the primary screen. A toolkit that scales for high resolutions reports its own (logical)
// units; the pixel ratio turns them back into the screen's own pixels and the resolution the desktop
// is set to.
class ScreenFacts {
public:
    virtual ~ScreenFacts() = default;
    virtual int width() const = 0;    // logical units
    virtual int height() const = 0;
    virtual double logical_dpi_x() const = 0;
    virtual double device_pixel_ratio() const { return 1.0; }
    // The size in the screen's own pixels.
    virtual int device_width() const { return static_cast<int>(std::lround(width() * device_pixel_ratio())); }
    virtual int device_height() const { return static_cast<int>(std::lround(height() * device_pixel_ratio())); }
};
