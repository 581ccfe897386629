/*
 * Puts the drawn picture into words: a name, a description of several lines and a one-line
 * summary. The ranges and extremes are taken from the diagrams handed in and only formatted, so
 * the text agrees with the drawing if both get the same data. The display mode picks which pair of
 * curves is described. Language and decimal separator come from the one Schreibweise, which is
 * passed down to the helpers.
 */
#include "bild_text.h"

#include "texte.h"
#include "zahlformat.h"

namespace {
std::string vielfaches(int k) { return k == 0 ? "0" : format_int(k) + " \u00B7 wo"; }

// Starts with the line break instead of ending with one, so calls can follow each other and the
// description doesn't end in an empty line.
void extreme(std::string& aus, const Schreibweise& sw, Text titel, Extended lo, Extended hi) {
    const Sprache sp = sw.sprache;
    aus += '\n';
    aus += text(titel, sp);
    aus += ": ";
    aus += text(Text::bild_minimum, sp);
    aus += format_exp4(lo, sw.trenner) + ", ";
    aus += text(Text::bild_maximum, sp);
    aus += format_exp4(hi, sw.trenner);
}
}  // namespace

Bildtext bild_beschreiben(const Einstellungen& e, const Zeitdiagramm& zeit, const Spektrumdiagramme& spektrum,
                          const std::string& zeit_unterschrift, const std::vector<std::string>& formeln,
                          const Schreibweise& sw) {
    const Sprache sp = sw.sprache;
    Bildtext b;
    b.name = text(Text::bild_name, sp);
    const Darstellung modus = e.darstellung;
    // Indexed by the numeric value of Darstellung, so the order here must follow that enum, and a
    // further mode needs an entry here or the access runs past the end.
    const Text modi[3] = {Text::darstellung_linear, Text::darstellung_db, Text::darstellung_real};
    const std::string darstellung = gefaltet(text(modi[static_cast<int>(modus)], sp));
    const std::string wo = wo_text(spektrum.wo, sw);

    // Refers to the member of b itself; whatever is appended to d is already in the result.
    std::string& d = b.beschreibung;
    d = gefaltet(zeit_unterschrift);
    for (const std::string& f : formeln) d += '\n' + f;
    // Without formulas this sentence takes their place, so a listener hears why none is read out.
    if (formeln.empty()) {
        d += '\n';
        d += text(Text::bild_kein_impuls, sp);
    }
    d += "\nt min = " + format_exp4(zeit.t_min, sw.trenner) + ", t max = " + format_exp4(zeit.t_max, sw.trenner);
    d += "\nu min = " + format_exp4(zeit.u_min, sw.trenner) + ", u max = " + format_exp4(zeit.u_max, sw.trenner);
    d += '\n' + gefaltet(wo);
    d += '\n';
    d += text(Text::bild_frequenzbereich, sp);
    // Given as the multiples from the settings; the value of wo itself stands in the line before
    // the range.
    d += "w min = " + vielfaches(e.wmin_faktor) + ", w max = " + vielfaches(e.wmax_faktor);
    d += '\n';
    d += text(Text::bild_darstellung, sp);
    d += darstellung;
    const Spektrum& s = spektrum.spektrum;
    if (modus == Darstellung::betrag_linear) {
        extreme(d, sw, Text::titel_betrag, s.betrag_min, s.betrag_max);
        extreme(d, sw, Text::titel_winkel, s.winkel_min, s.winkel_max);
    } else if (modus == Darstellung::betrag_db) {
        extreme(d, sw, Text::titel_betrag_db, s.db_min, s.db_max);
        // The angle has the same values in the linear and the dB mode; only the title differs.
        extreme(d, sw, Text::titel_winkel_db, s.winkel_min, s.winkel_max);
    } else {
        // Also taken by any mode not named above, so a new one would be described as real and
        // imaginary part until it gets its own branch.
        extreme(d, sw, Text::titel_realteil, s.real_min, s.real_max);
        extreme(d, sw, Text::titel_imagteil, s.imag_min, s.imag_max);
    }

    // Reuses the pieces of the description, joined by points and not line breaks, so that it can
    // be announced in one go.
    b.kurz = gefaltet(zeit_unterschrift) + ". " + std::string(text(Text::bild_darstellung, sp)) + darstellung + ". " +
             gefaltet(wo) + ".";
    return b;
}
