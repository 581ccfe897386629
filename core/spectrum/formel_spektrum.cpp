/*
 * Builds the U(j w) line of one pulse as text, from left to right: title, head with sign and any j
 * or j w, the shape's factor, then the shift. text_spektrum picks the shape's function, and each
 * of these computes its coefficients from U and T before formatting them, so the line must be kept
 * in step with the density formulas in impulsdichte.cpp.
 */
#include "formel_spektrum.h"

#include <cmath>

#include "spektrum_konstanten.h"
#include "zahlformat.h"

namespace {

// The head carries the polarity: "+" for +1, "-" for anything else.
std::string kopf(int polung, const char* plus, const char* minus) { return polung == 1 ? plus : minus; }

std::string kopf_unveraendert(int polung) { return kopf(polung, " ( j w ) = + ", " ( j w ) = - "); }
std::string kopf_j(int polung) { return kopf(polung, " ( j w ) = + j \u00B7 ", " ( j w ) = - j \u00B7 "); }
std::string kopf_jw(int polung) { return kopf(polung, " ( j w ) = + j w \u00B7 ", " ( j w ) = - j w \u00B7 "); }

// The bell's denominator ( 1 - w² · (T / 2π)² ).
std::string nenner(Extended T, char trenner) {
    const auto N = [trenner](Extended v) { return format_exp4(v, trenner); };
    const Extended q = T / ZWEI_PI;
    // The leading bracket closes the sin or si argument that cos2 leaves open, so this text fits
    // only behind such an open argument.
    return " ) / ( 1 - w\u00B2 \u00B7 " + N(q * q) + " )";
}

// exp(-j w dT), written with the sign of the shift; no factor for dT = 0.
std::string verschiebung(Extended dT, char trenner) {
    const auto N = [trenner](Extended v) { return format_exp4(v, trenner); };
    if (dT > 0) return " \u00B7 exp ( - j w \u00B7 " + N(dT) + " )";
    // The sign is already in the text, so the magnitude is printed: dT = -2 gives + j w times 2.
    if (dT < 0) return " \u00B7 exp ( + j w \u00B7 " + N(ext::betrag(dT)) + " )";
    return "";
}

std::string rechteck(int polung, const std::string& titel, Extended U, Extended T, Extended dT, bool abgeleitet, char trenner) {
    const auto N = [trenner](Extended v) { return format_exp4(v, trenner); };
    // Differentiating multiplies by j w, and w · U · T · si(w T / 2) equals 2 U · sin(w T / 2), so
    // the head keeps only j. With U = 3 and T = 2 both forms have the coefficient 6 and the
    // argument w · 1.
    const std::string haupt =
        abgeleitet ? kopf_j(polung) + N(2 * U) + " \u00B7 sin ( w \u00B7 " + N(T / 2) + " )"
                  : kopf_unveraendert(polung) + N(U * T) + " \u00B7 si ( w \u00B7 " + N(T / 2) + " )";
    return titel + haupt + verschiebung(dT, trenner);
}

std::string dreieck(int polung, const std::string& titel, Extended U, Extended T, Extended dT, bool abgeleitet, char trenner) {
    const auto N = [trenner](Extended v) { return format_exp4(v, trenner); };
    // Here w cannot be absorbed into the squared si, so it stays in the head and the coefficient U
    // T / 2 serves both forms.
    const std::string k = abgeleitet ? kopf_jw(polung) : kopf_unveraendert(polung);
    return titel + k + N(U * T / 2) + " \u00B7 si \u00B2 ( w \u00B7 " + N(T / 4) + " )" + verschiebung(dT, trenner);
}

std::string cos2(int polung, const std::string& titel, Extended U, Extended T, Extended dT, bool abgeleitet, char trenner) {
    const auto N = [trenner](Extended v) { return format_exp4(v, trenner); };
    const std::string haupt = abgeleitet ? kopf_j(polung) + N(U) + " \u00B7 sin ( w \u00B7 " + N(T / 2)
                                        : kopf_unveraendert(polung) + N(U * T / 2) + " \u00B7 si ( w \u00B7 " + N(T / 2);
    return titel + haupt + nenner(T, trenner) + verschiebung(dT, trenner);
}

}  // namespace

std::string text_spektrum(const Impuls& p, const std::string& titel, char trenner) {
    const int polung = vorzeichen(p.polung);
    switch (p.impulsform) {
    // The shapes receive Uabs, not the signed U(), because the head already writes the polarity; a
    // signed value would show it twice.
    case Impulsform::rechteck: return rechteck(polung, titel, p.Uabs, p.T, p.dT, p.abgeleitet(), trenner);
    case Impulsform::dreieck: return dreieck(polung, titel, p.Uabs, p.T, p.dT, p.abgeleitet(), trenner);
    case Impulsform::cos2: return cos2(polung, titel, p.Uabs, p.T, p.dT, p.abgeleitet(), trenner);
    }
    return {};
}
