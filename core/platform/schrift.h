#pragma once
#include <array>
#include <cstddef>
#include <string_view>

// The window's font, in which every text of the picture is drawn: "Arial" at 11 pixels (Liberation
// Sans where Arial is missing; both have the same metrics). Both faces and every picture file place
// texts by these facts.
struct Fensterschrift {
    const char* familie;      // what the window asks its toolkit for
    const char* svg_familie;  // a vector picture's font-family: the same font, and its stand-ins
    int pixel;                // the font's size in pixels
    int oberlaenge;           // ascent: from a text's top (its position) to its baseline, whole pixels
    int hoehe;                // ascent and descent: the height of a text line, whole pixels
};

inline constexpr Fensterschrift FENSTERSCHRIFT{"Arial", "Arial, 'Liberation Sans', sans-serif", 11, 10, 12};

namespace schrift_detail {
// Advance widths of the font's characters in font units (2048 to the em): ASCII 32 to 126, then the
// other characters the picture's texts use (° ² · ä ö ü ß Ä Ö Ü µ).
inline constexpr long EINHEITEN_JE_GEVIERT = 2048;
inline constexpr std::array<int, 95> ASCII = {
    569, 569, 727, 1139, 1139, 1821, 1366, 391, 682, 682, 797, 1196, 569, 682, 569, 569,
    1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 1139, 569, 569, 1196, 1196, 1196, 1139,
    2079, 1366, 1366, 1479, 1479, 1366, 1251, 1593, 1479, 569, 1024, 1366, 1139, 1706, 1479, 1593,
    1366, 1593, 1479, 1366, 1251, 1479, 1366, 1933, 1366, 1366, 1251, 569, 569, 569, 961, 1139,
    682, 1139, 1139, 1024, 1139, 1139, 569, 1139, 1139, 455, 455, 1024, 455, 1706, 1139, 1139,
    1139, 1139, 682, 1024, 569, 1139, 1024, 1479, 1024, 1024, 1024, 684, 532, 684, 1196,
};

struct Zeichenbreite {
    char32_t zeichen;
    int breite;
};
inline constexpr std::array<Zeichenbreite, 11> WEITERE = {{
    {0x00B0, 819},
    {0x00B2, 682},
    {0x00B7, 682},
    {0x00E4, 1139},
    {0x00F6, 1139},
    {0x00FC, 1139},
    {0x00DF, 1251},
    {0x00C4, 1366},
    {0x00D6, 1593},
    {0x00DC, 1479},
    {0x00B5, 1180},
}};
inline constexpr int BREITESTE = 2079;  // '@'

constexpr int einheiten(char32_t c) {
    if (c >= 32 && c < 127) return ASCII[c - 32];
    for (const Zeichenbreite& z : WEITERE)
        if (z.zeichen == c) return z.breite;
    return BREITESTE;
}

// The next character of UTF-8 text from position i on; a byte that starts no valid sequence counts
// as one character of its own.
constexpr char32_t naechstes(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int folge = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = folge == 3 ? b & 0x07 : folge == 2 ? b & 0x0F : folge == 1 ? b & 0x1F : b;
    for (; folge > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --folge)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return folge == 0 ? c : U'\uFFFD';
}
}  // namespace schrift_detail

// The width of a UTF-8 text in the window's font in pixels, rounded up: the advances of its
// characters, kerning left out (it only ever narrows a text in this font). A character outside the
// table counts as wide as the widest one, so the width is never too small. A constant expression for
// a constant text: the picture's rectangle is derived from the width of a label.
constexpr int textbreite(std::string_view text) {
    using namespace schrift_detail;
    long summe = 0;
    for (std::size_t i = 0; i < text.size();) summe += einheiten(naechstes(text, i));
    return static_cast<int>((summe * FENSTERSCHRIFT.pixel + EINHEITEN_JE_GEVIERT - 1) / EINHEITEN_JE_GEVIERT);
}
