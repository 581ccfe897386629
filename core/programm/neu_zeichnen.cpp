/*
 * Draws the whole picture of one set of settings on a canvas. The time range is settled first,
 * then come the formula lines, the time curves with their axes, and the spectrum. A Bild is handed
 * through these steps and collects their data, so their order matters. At the end the text for
 * screen readers is made from that data and from the captions and formulas as drawn.
 */
#include "neu_zeichnen.h"

#include "formel_spektrum.h"
#include "formel_zeit.h"
#include "spektrum_diagramm.h"
#include "farben.h"
#include "texte.h"
#include "zahlformat.h"

namespace {
using Formel = void (*)(Canvas&, int, int, int, const std::string&, Extended, Extended, Extended, int);
using Zeitformel = void (*)(Canvas&, int, int, int, const std::string&, Extended, Extended, Extended, int,
                            Sprache);

// Both pointers are set or both are null; formeln_schreiben relies on this and tests only the
// first.
struct Formelpaar {
    Zeitformel zeit;
    Formel spektrum;
};

// A pulse shape that matches none of the three names gets no formula lines; the rest of the
// picture is still drawn.
Formelpaar formeln_fuer(const std::string& impulsform) {
    if (impulsform == FORM_RECHTECK) return {formel_zeit_rechteck, formel_spektrum_rechteck};
    if (impulsform == FORM_DREIECK) return {formel_zeit_dreieck, formel_spektrum_dreieck};
    if (impulsform == FORM_COS2) return {formel_zeit_cos2, formel_spektrum_cos2};
    return {nullptr, nullptr};
}

// The u(t) line at y_zeit and the U(j w) line 260 pixels below it, for one shown pulse.
void formeln_schreiben(Canvas& c, const std::string& impulsform, int y_zeit, const std::string& titel_zeit,
                       const std::string& titel_spektrum, int polung, Extended U, Extended T, Extended dT,
                       int form, Sprache sprache) {
    // The callers pass 0 and 15 for y_zeit, so the spectrum lines land at 260 and 275 and the two
    // pulses never share a line.
    const Formelpaar f = formeln_fuer(impulsform);
    if (!f.zeit) return;
    f.zeit(c, 260, y_zeit, polung, titel_zeit, U, T, dT, form, sprache);
    f.spektrum(c, 260, y_zeit + 260, polung, titel_spektrum, U, T, dT, form);
}

// Indexed by the chosen time function: 0 for u1, 1 for u2, 2 for the sum.
const Text SPEKTRUM_UNTERSCHRIFT[3] = {Text::spektrum_unterschrift_u1, Text::spektrum_unterschrift_u2,
                                      Text::spektrum_unterschrift_uges};
const Text ZEIT_UNTERSCHRIFT[3] = {Text::zeit_unterschrift_u1, Text::zeit_unterschrift_u2,
                                   Text::zeit_unterschrift_uges};

// Beside the time caption, clear of the formula lines above it and the time diagram below.
constexpr int VERGLEICH_X = 760, VERGLEICH_Y = 35;
}  // namespace

// The peak values get the same leading blank that eingabe_anzeige puts there, so an edit looks
// alike after an entry and after a redraw.
std::vector<Textaenderung> begleittexte(const Einstellungen& e, Sprache sprache) {
    return {{"E_U1abs", std::string(1, ' ').append(format_exp4(e.U1abs))},
            {"E_U2abs", std::string(1, ' ').append(format_exp4(e.U2abs))},
            {"l_wo", wo_text(nullstelle(e), sprache)}};
}

// Starts from an empty Bild each time; a caller that redraws often can keep one and use the form
// below to reuse its sample storage.
Bild neu_zeichnen(const Einstellungen& e, Canvas& c, const Einstellungen* vergleich, const Zeitachsen* fest,
                  Sprache sprache) {
    Bild bild;
    neu_zeichnen(e, c, bild, vergleich, fest, sprache);
    return bild;
}

void neu_zeichnen(const Einstellungen& z, Canvas& c, Bild& bild, const Einstellungen* vergleich,
                  const Zeitachsen* fest, Sprache sprache) {
    // Only the storage of the samples stays; all the rest starts as a fresh Bild's.
    Zeitdiagramm zeit;
    // Must run before bild.zeit is overwritten, which would otherwise discard the storage to be
    // kept.
    for (int k = 0; k < 3; ++k) zeit.u_werte[k] = std::move(bild.zeit.u_werte[k]);
    bild.zeit = std::move(zeit);
    bild.spektrum.wo1 = bild.spektrum.wo2 = bild.spektrum.wo = 0;  // the diagrams' places are set anew

    const Farbschema farben = farbschema(z);
    // Keeps the index inside the caption tables: a time function of 7 is captioned and given
    // formulas like 0, that is u1.
    const int i = (z.zeitfunktion >= 0 && z.zeitfunktion <= 2) ? z.zeitfunktion : 0;

    // Clear the client area (child controls are not part of the picture).
    c.set_brush_solid(farben.fenster);
    // The pen takes the fill's colour, so the cleared area shows no outline.
    c.set_pen_color(farben.fenster);
    c.rectangle(0, 0, 1024, 768);
    c.set_brush_clear();
    c.set_pen_color(farben.text);
    c.repaint_now();

    zeitrahmen_zeichnen(c, z);
    zeitbereich_bestimmen(z, bild.zeit);
    // The fixed axes come after the union and replace both ends, so with them the comparison no
    // longer widens the range. Labelling has to wait until the range is final.
    if (vergleich) zeitbereich_vereinen(*vergleich, bild.zeit);
    if (fest) {
        bild.zeit.t_min = fest->t_min;
        bild.zeit.t_max = fest->t_max;
    }
    zeitbereich_beschriften(c, z, bild.zeit);

    // Formula lines of the shown pulses; a pulse with peak value 0 gets none.
    Textmitschrift formeln(c);  // the formula lines, quoted in the picture's text
    // Pulse 1 is shown alone or in the sum. Writing through the recording canvas keeps the formula
    // lines for the description; the captions go straight to c and are not recorded.
    if ((i == 0 || i == 2) && z.U1abs != 0)
        formeln_schreiben(formeln, z.impulsform1, 0, text(Text::formel_titel_zeit, sprache, 1),
                          text(Text::formel_titel_spektrum, sprache, 1), z.polung1, z.U1abs,
                          z.T1, z.dT1, z.einfluss1, sprache);
    if ((i == 1 || i == 2) && z.U2abs != 0)
        formeln_schreiben(formeln, z.impulsform2, 15, text(Text::formel_titel_zeit, sprache, 2),
                          text(Text::formel_titel_spektrum, sprache, 2), z.polung2, z.U2abs,
                          z.T2, z.dT2, z.einfluss2, sprache);

    c.text_out(i == 2 ? 410 : 460, 295, std::string(text(SPEKTRUM_UNTERSCHRIFT[i], sprache)));

    // The curve number counts from 1, the index from 0.
    zeitfunktion_zeichnen(c, z, bild.zeit, i + 1, vergleich, fest);

    const std::string zeit_unterschrift(text(ZEIT_UNTERSCHRIFT[i], sprache));
    c.text_out(260, 35, zeit_unterschrift);
    zeitachsen_zeichnen(c, z, bild.zeit);

    amplituden_beschriften(c, bild.zeit);
    spektrum_zeichnen(c, z, bild.spektrum, vergleich, sprache);
    // The font colour is put back at the end, so the comparison's colour does not carry over to
    // later texts.
    if (vergleich) {
        c.set_font_color(farben.vergleich);
        c.text_out(VERGLEICH_X, VERGLEICH_Y, std::string(text(Text::vergleich_unterschrift, sprache)));
        c.set_font_color(farben.text);
    }
    // Comes last because it reads the time and spectrum data that the steps above have filled in.
    bild.text = bild_beschreiben(z, bild.zeit, bild.spektrum, zeit_unterschrift, formeln.texte, sprache);
}
