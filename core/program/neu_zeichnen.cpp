#include "neu_zeichnen.h"

#include "anordnung.h"
#include "formel_spektrum.h"
#include "formel_zeit.h"
#include "spektrum_diagramm.h"
#include "farben.h"
#include "texte.h"
#include "zahlformat.h"

namespace {
// The u(t) line at y_zeit and the U(j w) line 260 pixels below it, for one shown pulse; both lines are
// kept for the picture's text.
void formeln_schreiben(Canvas& c, const Impuls& p, int y_zeit, const std::string& titel_zeit,
                       const std::string& titel_spektrum, const Schreibweise& sw, std::vector<std::string>& formeln) {
    formeln.push_back(text_zeit(p, titel_zeit, sw));
    c.text_out(260, y_zeit, formeln.back());
    formeln.push_back(text_spektrum(p, titel_spektrum, sw.trenner));
    c.text_out(260, y_zeit + 260, formeln.back());
}

const Text SPEKTRUM_UNTERSCHRIFT[3] = {Text::spektrum_unterschrift_u1, Text::spektrum_unterschrift_u2,
                                      Text::spektrum_unterschrift_uges};
const Text ZEIT_UNTERSCHRIFT[3] = {Text::zeit_unterschrift_u1, Text::zeit_unterschrift_u2,
                                   Text::zeit_unterschrift_uges};

// Beside the time caption, clear of the formula lines above it and the time diagram below.
constexpr int VERGLEICH_X = 760, VERGLEICH_Y = 35;
}  // namespace

std::vector<Textaenderung> begleittexte(const Einstellungen& e, const Schreibweise& sw) {
    return {{"E_U1abs", std::string(1, ' ').append(format_exp4(e.impulse[0].Uabs, sw.trenner))},
            {"E_U2abs", std::string(1, ' ').append(format_exp4(e.impulse[1].Uabs, sw.trenner))},
            {"l_wo", wo_text(nullstelle(e), sw)}};
}

Bild neu_zeichnen(const Einstellungen& e, Canvas& c, const Einstellungen* vergleich, const Zeitachsen* fest,
                  const Schreibweise& sw, bool nur_spektrum) {
    Bild bild;
    neu_zeichnen(e, c, bild, vergleich, fest, sw, nullptr, nur_spektrum);
    return bild;
}

void neu_zeichnen(const Einstellungen& z, Canvas& c, Bild& bild, const Einstellungen* vergleich,
                  const Zeitachsen* fest, const Schreibweise& sw, Ziehvorrat* vorrat, bool nur_spektrum) {
    const Sprache sprache = sw.sprache;
    // A reference shown in the spectrum alone leaves the time diagram to the settings.
    const Einstellungen* zeitvergleich = nur_spektrum ? nullptr : vergleich;
    // Only the storage of the samples stays; all the rest starts as a fresh Bild's.
    Zeitdiagramm zeit;
    for (int k = 0; k < 3; ++k) zeit.u_werte[k] = std::move(bild.zeit.u_werte[k]);
    bild.zeit = std::move(zeit);
    bild.spektrum.wo1 = bild.spektrum.wo2 = bild.spektrum.wo = 0;  // the diagrams' places are set anew

    const Farbschema farben = farbschema(z);
    const int i = static_cast<int>(z.zeitfunktion);

    // Clear the client area (child controls are not part of the picture).
    c.set_brush_solid(farben.fenster);
    c.set_pen_color(farben.fenster);
    c.rectangle(0, 0, anordnung::KLEINSTER_BILDSCHIRM.breite, anordnung::KLEINSTER_BILDSCHIRM.hoehe);
    c.set_brush_clear();
    c.set_pen_color(farben.text);
    c.repaint_now();

    zeitrahmen_zeichnen(c, z);
    zeitbereich_bestimmen(z, bild.zeit);
    if (zeitvergleich) zeitbereich_vereinen(*zeitvergleich, bild.zeit);
    if (fest) {
        bild.zeit.t_min = fest->t_min;
        bild.zeit.t_max = fest->t_max;
    }
    zeitbereich_beschriften(c, z, bild.zeit, sw.trenner);

    // Formula lines of the shown pulses; a pulse with peak value 0 gets none.
    std::vector<std::string> formeln;  // the formula lines, quoted in the picture's text
    for (std::size_t k = 0; k < 2; ++k) {
        const Impuls& p = z.impulse[k];
        if (!z.zaehlt(k) || p.Uabs == 0) continue;
        const int nr = static_cast<int>(k) + 1;
        formeln_schreiben(c, p, 15 * static_cast<int>(k), text(Text::formel_titel_zeit, sprache, nr),
                          text(Text::formel_titel_spektrum, sprache, nr), sw, formeln);
    }

    c.text_out(z.zeitfunktion == Zeitfunktion::uges ? 410 : 460, 295, std::string(text(SPEKTRUM_UNTERSCHRIFT[i], sprache)));

    zeitfunktion_zeichnen(c, z, bild.zeit, zeitvergleich, fest, vorrat ? &vorrat->zeit : nullptr);

    const std::string zeit_unterschrift(text(ZEIT_UNTERSCHRIFT[i], sprache));
    c.text_out(260, 35, zeit_unterschrift);
    zeitachsen_zeichnen(c, z, bild.zeit);

    amplituden_beschriften(c, bild.zeit, sw.trenner);
    spektrum_zeichnen(c, z, bild.spektrum, vergleich, sw, vorrat ? &vorrat->spektrum : nullptr);
    if (vergleich) {
        c.set_font_color(farben.vergleich);
        c.text_out(VERGLEICH_X, VERGLEICH_Y,
                   std::string(text(nur_spektrum ? Text::uebung_vergleich_unterschrift : Text::vergleich_unterschrift, sprache)));
        c.set_font_color(farben.text);
    }
    bild.text = bild_beschreiben(z, bild.zeit, bild.spektrum, zeit_unterschrift, formeln, sw);
}
