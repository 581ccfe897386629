/*
 * Holds a colour as three 8-bit channels, compared channel by channel and black by default, with
 * named compile-time constants built from it.
 */
#pragma once
#include <cstdint>

// An RGB colour as the colour schemes name them.
struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Farbe&) const = default;
};

namespace farben {
constexpr Farbe weiss{255, 255, 255};
constexpr Farbe schwarz{0, 0, 0};
constexpr Farbe blau{0, 0, 255};
// Green at 128, not full intensity: 255 is lime, so the two compare unequal.
constexpr Farbe gruen{0, 128, 0};
constexpr Farbe rot{255, 0, 0};
constexpr Farbe silber{192, 192, 192};
constexpr Farbe grau{128, 128, 128};
constexpr Farbe aqua{0, 255, 255};
constexpr Farbe lime{0, 255, 0};
constexpr Farbe himmelblau{166, 202, 240};
constexpr Farbe geldgruen{192, 220, 192};
constexpr Farbe fuchsia{255, 0, 255};
}  // namespace farben
