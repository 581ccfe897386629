#include "schrift.h"

#include <array>
#include <cstdint>

namespace {
// Advance widths of the font's characters in font units (2048 to the em): ASCII 32 to 126, then the
// other characters the picture's texts use (° ² · ä ö ü ß Ä Ö Ü µ).
constexpr long EINHEITEN_JE_GEVIERT = 2048;
constexpr std::array<int, 95> ASCII = {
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
constexpr std::array<Zeichenbreite, 11> WEITERE = {{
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
constexpr int BREITESTE = 2079;  // '@'

int einheiten(char32_t c) {
    if (c >= 32 && c < 127) return ASCII[c - 32];
    for (const Zeichenbreite& z : WEITERE)
        if (z.zeichen == c) return z.breite;
    return BREITESTE;
}

// The next character of UTF-8 text from position i on; a byte that starts no valid sequence counts
// as one character of its own.
char32_t naechstes(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    int folge = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    char32_t c = folge == 3 ? b & 0x07 : folge == 2 ? b & 0x0F : folge == 1 ? b & 0x1F : b;
    for (; folge > 0 && i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80; --folge)
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return folge == 0 ? c : U'\uFFFD';
}
}  // namespace

int textbreite(std::string_view text) {
    long summe = 0;
    for (std::size_t i = 0; i < text.size();) summe += einheiten(naechstes(text, i));
    return static_cast<int>((summe * FENSTERSCHRIFT.pixel + EINHEITEN_JE_GEVIERT - 1) / EINHEITEN_JE_GEVIERT);
}
