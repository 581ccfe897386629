/*
 * Trims, checks and quotes raw text for the example reader and its error messages. Trimming gives
 * back a view into the caller's text, so that text must outlive it, while quoting builds a new
 * string. The UTF-8 check decodes each sequence in full; the quoting looks only at lead bytes and
 * relies on the text being valid to cut between characters.
 */
#include "beispiel_texthilfen.h"

#include "fremdtext.h"
#include "texte.h"

std::string_view ohne_raender(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::size_t utf8_fehler(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int folge;
        // The smallest code point that needs this many bytes; a smaller result is an overlong
        // form. The lead bytes C0 and C1 could only start such forms and are left out of the
        // ranges.
        unsigned min;
        unsigned wert;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            folge = 1, min = 0x80, wert = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            folge = 2, min = 0x800, wert = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            folge = 3, min = 0x10000, wert = c & 0x07;
        } else {
            return i;
        }
        // The last byte needed is at i + folge, so a sequence cut off by the end of the text is
        // reported at its lead byte, before anything past the end is read.
        if (i + folge >= s.size()) return i;
        for (int k = 1; k <= folge; ++k) {
            const auto f = static_cast<unsigned char>(s[i + k]);
            if ((f & 0xC0) != 0x80) return i;
            wert = (wert << 6) | (f & 0x3F);
        }
        // ED A0 80, for example, has well-formed bytes but gives D800, a surrogate, and is
        // refused.
        if (wert < min || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return i;
        i += folge + 1;
    }
    return std::string_view::npos;
}

std::string zitat(std::string_view s, int hoechstens, Sprache sprache) {
    int zeichen = 0;
    std::size_t i = 0;
    while (i < s.size() && zeichen < hoechstens) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t laenge = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        // Keeps i within the text if the last character is cut off, so the comparison with the
        // size below still tells whether something was left out.
        if (i + laenge > s.size()) laenge = s.size() - i;
        i += laenge;
        ++zeichen;
    }
    // Control characters and directional controls as "?", so that none breaks or reorders the box.
    std::string aus(text(Text::zitat_auf, sprache));
    aus += fremdtext(s.substr(0, i), 1 << 30, Steuerzeichen::als_fragezeichen);
    if (i < s.size()) aus += "…";
    return aus + std::string(text(Text::zitat_zu, sprache));
}

std::string zeile_text(int nr, Sprache sprache) { return text_mit(Text::beispiel_zeile, sprache, {std::to_string(nr)}); }
