/*
 * Prepares text from outside for display in a box. The bytes are decoded into code points, which
 * fremdtext replaces, measures and, if needed, shortens before schreiben encodes them again; so a
 * cut cannot fall inside a byte sequence. spalten and the shortening share breite and therefore
 * count alike.
 */
#include "fremdtext.h"

#include <cstdint>
#include <vector>

namespace {
constexpr std::uint32_t ERSATZ = 0xFFFD;

// One character of s at i, or ERSATZ for a byte that does not start a valid sequence (then one byte).
std::uint32_t zeichen_lesen(std::string_view s, std::size_t& i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int folge;
    std::uint32_t wert, min;
    // folge is the number of continuation bytes, min the smallest value that needs this length.
    // C0, C1 and F5 upwards are left out, as no valid sequence starts with them.
    if (c >= 0xC2 && c <= 0xDF) folge = 1, wert = c & 0x1F, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) folge = 2, wert = c & 0x0F, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) folge = 3, wert = c & 0x07, min = 0x10000;
    else {
        ++i;
        return ERSATZ;
    }
    // The last continuation byte would stand at i + folge. A text ending in E2 82 gives ERSATZ
    // twice, once for each byte.
    if (i + static_cast<std::size_t>(folge) >= s.size()) {
        ++i;
        return ERSATZ;
    }
    for (int k = 1; k <= folge; ++k) {
        const auto f = static_cast<unsigned char>(s[i + k]);
        if ((f & 0xC0) != 0x80) {
            // Skips the first byte only, so that what follows is read afresh: C3 41 gives ERSATZ
            // and then "A".
            ++i;
            return ERSATZ;
        }
        // Six bits per byte: E2 82 AC runs through 0x2 and 0x82 to 0x20AC.
        wert = (wert << 6) | (f & 0x3F);
    }
    // Refuses values written longer than needed, such as E0 80 80, those above Unicode's range and
    // the surrogates.
    if (wert < min || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) {
        ++i;
        return ERSATZ;
    }
    i += static_cast<std::size_t>(folge) + 1;
    return wert;
}

void schreiben(std::string& aus, std::uint32_t z) {
    if (z < 0x80) {
        aus += static_cast<char>(z);
    } else if (z < 0x800) {
        aus += static_cast<char>(0xC0 | (z >> 6));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else if (z < 0x10000) {
        aus += static_cast<char>(0xE0 | (z >> 12));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (z >> 18));
        aus += static_cast<char>(0x80 | ((z >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (z & 0x3F));
    }
}

bool zwischen(std::uint32_t z, std::uint32_t a, std::uint32_t b) { return z >= a && z <= b; }

bool richtungszeichen(std::uint32_t z) {
    return zwischen(z, 0x202A, 0x202E) || zwischen(z, 0x2066, 0x2069) || z == 0x200E || z == 0x200F || z == 0x061C;
}

// Letters written from right to left (Hebrew, Arabic, Syriac, Thaana, N'Ko ... and their presentation forms).
bool rechts_nach_links(std::uint32_t z) {
    return zwischen(z, 0x0590, 0x08FF) || zwischen(z, 0xFB1D, 0xFDFF) || zwischen(z, 0xFE70, 0xFEFF) ||
           zwischen(z, 0x10800, 0x10FFF) || zwischen(z, 0x1E800, 0x1EFFF);
}

int breite(std::uint32_t z) {
    // Combining marks and the invisible format characters (the isolates put around a piece among them).
    if (zwischen(z, 0x0300, 0x036F) || zwischen(z, 0x1AB0, 0x1AFF) || zwischen(z, 0x1DC0, 0x1DFF) ||
        zwischen(z, 0x20D0, 0x20FF) || zwischen(z, 0xFE20, 0xFE2F) || zwischen(z, 0x200B, 0x200F) ||
        zwischen(z, 0x202A, 0x202E) || zwischen(z, 0x2060, 0x206F) || z == 0xFEFF)
        return 0;
    if (zwischen(z, 0x1100, 0x115F) || zwischen(z, 0x2E80, 0xA4CF) || zwischen(z, 0xAC00, 0xD7A3) ||
        zwischen(z, 0xF900, 0xFAFF) || zwischen(z, 0xFE30, 0xFE4F) || zwischen(z, 0xFF00, 0xFF60) ||
        zwischen(z, 0xFFE0, 0xFFE6) || zwischen(z, 0x1F300, 0x1F64F) || zwischen(z, 0x1F900, 0x1F9FF) ||
        zwischen(z, 0x20000, 0x3FFFD))
        return 2;
    return 1;
}

std::vector<std::uint32_t> zeichen(std::string_view s) {
    std::vector<std::uint32_t> z;
    // zeichen_lesen moves i on by at least one byte in every case, which ends the loop.
    for (std::size_t i = 0; i < s.size();) z.push_back(zeichen_lesen(s, i));
    return z;
}
}  // namespace

int spalten(std::string_view utf8) {
    int n = 0;
    for (std::uint32_t z : zeichen(utf8)) n += breite(z);
    return n;
}

std::string fremdtext(std::string_view s, int hoechstens, Steuerzeichen steuer) {
    std::vector<std::uint32_t> z = zeichen(s);
    bool rtl = false;
    int gesamt = 0;
    for (std::uint32_t& c : z) {
        // Replaced before the width is added up: the "?" takes a column, while a directional
        // control counts none.
        if (richtungszeichen(c) || (steuer == Steuerzeichen::als_fragezeichen && (c < 0x20 || c == 0x7F)))
            c = '?';
        rtl = rtl || rechts_nach_links(c);
        gesamt += breite(c);
    }
    // The start and the end, each about half of the width, with "…" between them.
    std::size_t vorn = z.size(), hinten = z.size();
    if (gesamt > hoechstens) {
        // One column is kept for the "…". With hoechstens 40, platz is 39: up to 20 columns for
        // the start and 19 for the end.
        const int platz = hoechstens - 1;
        int b = 0;
        vorn = 0;
        while (vorn < z.size() && b + breite(z[vorn]) <= platz / 2 + platz % 2) b += breite(z[vorn++]);
        // The end is gathered backwards and stops at vorn, so no character is written twice.
        b = 0;
        hinten = z.size();
        while (hinten > vorn && b + breite(z[hinten - 1]) <= platz / 2) b += breite(z[--hinten]);
        // A combining mark belongs to the character before it.
        while (hinten < z.size() && breite(z[hinten]) == 0) ++hinten;
    }
    std::string aus;
    // The isolates are added after replacing and cutting, so they neither become "?" nor lose
    // their partner. rtl comes from the whole piece, even if its right-to-left letters fell into
    // the gap.
    if (rtl) schreiben(aus, 0x2068);
    for (std::size_t i = 0; i < vorn; ++i) schreiben(aus, z[i]);
    // Without shortening both equal z.size(), and the loop above has written everything.
    if (vorn < hinten) {
        aus += "\u2026";
        for (std::size_t i = hinten; i < z.size(); ++i) schreiben(aus, z[i]);
    }
    if (rtl) schreiben(aus, 0x2069);
    return aus;
}
