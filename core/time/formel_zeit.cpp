#include "formel_zeit.h"

#include <cmath>

#include "impulsbeitrag.h"
#include "texte.h"
#include "zahlformat.h"

namespace {
// The lines' words in the language ("für", "sonst 0"); the blanks around them stay as they are.
std::string fuer(Sprache s) { return std::string(text(Text::formel_fuer, s)); }
std::string sonst(Sprache s) { return "        " + std::string(text(Text::formel_sonst, s)); }


// Sign in front of the first number: "+ " for polarity +1, "- " for -1.
std::string vorzeichen(int polung) { return polung < 0 ? "- " : "+ "; }

// One impulse of a differentiated rectangle at the edge e.
std::string delta_term(Extended e, char trenner) {
    const auto N = [trenner](Extended v) { return format_exp4(v, trenner); };
    if (e > 0) return " \u00B7 delta ( t - " + N(e) + " )";
    if (e < 0) return " \u00B7 delta ( t + " + N(ext::betrag(e)) + " )";
    return " \u00B7 delta ( t )";
}

std::string rechteck(int polung, const std::string& titel, Extended U, Extended T, Extended dT, bool abgeleitet,
                     const Schreibweise& sw) {
    const auto N = [&sw](Extended v) { return format_exp4(v, sw.trenner); };
    if (abgeleitet) {
        // rising edge first, the falling edge with the opposite sign
        const std::string plus = " + ", minus = " - ";
        return titel + (polung < 0 ? minus : plus) + N(U) + delta_term(dT - T / 2, sw.trenner) + (polung < 0 ? plus : minus) +
               N(U) + delta_term(dT + T / 2, sw.trenner);
    }
    return titel + vorzeichen(polung) + N(U) + "    " + fuer(sw.sprache) + "  -" + N(T / 2) + (dT >= 0 ? " < t - " : " < t + ") +
           N(ext::betrag(dT)) + " < +" + N(T / 2) + sonst(sw.sprache);
}

std::string dreieck(int polung, const std::string& titel, Extended U, Extended T, Extended dT, bool abgeleitet,
                    const Schreibweise& sw) {
    const auto N = [&sw](Extended v) { return format_exp4(v, sw.trenner); };
    const std::string anfang = titel + vorzeichen(polung);
    if (abgeleitet) {  // 2U/T · sgn(dT - t)
        if (dT >= 0)
            return anfang + N(2 * U / T) + " \u00B7 sgn [ " + N(dT) + " - t ]    " + fuer(sw.sprache) + "  | t - " + N(dT) + " | < " +
                   N(T / 2) + sonst(sw.sprache);
        return anfang + N(2 * U / T) + " \u00B7 sgn [ -" + N(ext::betrag(dT)) + " - t ]   " + fuer(sw.sprache) + "  | t + " +
               N(ext::betrag(dT)) + " | < " + N(T / 2) + sonst(sw.sprache);
    }
    if (dT >= 0)
        return anfang + N(U) + " \u00B7 [ 1 - | t - " + N(dT) + " | / " + N(T / 2) + " ]   " + fuer(sw.sprache) + "  | t - " + N(dT) +
               " | < " + N(T / 2) + sonst(sw.sprache);
    return anfang + N(U) + " \u00B7 [ 1 - | t + " + N(ext::betrag(dT)) + " | / " + N(T / 2) + " ]   " + fuer(sw.sprache) + "  | t + " +
           N(ext::betrag(dT)) + " | < " + N(T / 2) + sonst(sw.sprache);
}

std::string cos2(int polung, const std::string& titel, Extended U, Extended T, Extended dT, bool abgeleitet,
                 const Schreibweise& sw) {
    const auto N = [&sw](Extended v) { return format_exp4(v, sw.trenner); };
    if (abgeleitet) {
        // The derivative starts with a minus, so the sign is reversed; dT keeps its own sign.
        return titel + vorzeichen(-polung) + N(PI * U / T) + " \u00B7 sin ( 2 \u00B7 pi \u00B7 " + N(1 / T) +
               "  \u00B7 ( t - " + N(dT) + " ) )   " + fuer(sw.sprache) + "   | t - " + N(dT) + " | < " + N(T / 2) + sonst(sw.sprache);
    }
    // In the cosine a negative dT is written with its own minus sign.
    return titel + vorzeichen(polung) + N(U / 2) + " \u00B7 [ 1 + cos ( " + N(2 / T) + " \u00B7 pi \u00B7 | t - " +
           N(dT) + (dT >= 0 ? " | ) ]   " + fuer(sw.sprache) + "   | t - " : " | ) ]   " + fuer(sw.sprache) + "   | t + ") + N(ext::betrag(dT)) +
           " | < " + N(T / 2) + sonst(sw.sprache);
}

}  // namespace

std::string text_zeit(const Impuls& p, const std::string& titel, const Schreibweise& sw) {
    const int polung = vorzeichen(p.polung);
    switch (p.impulsform) {
    case Impulsform::rechteck: return rechteck(polung, titel, p.Uabs, p.T, p.dT, p.abgeleitet(), sw);
    case Impulsform::dreieck: return dreieck(polung, titel, p.Uabs, p.T, p.dT, p.abgeleitet(), sw);
    case Impulsform::cos2: return cos2(polung, titel, p.Uabs, p.T, p.dT, p.abgeleitet(), sw);
    }
    return {};
}
