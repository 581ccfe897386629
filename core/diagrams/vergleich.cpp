// A held reference in the spectrum diagrams: sampled where the current spectrum is sampled (the same
// w, not the same w / wo), scaled by ranges that cover both, drawn thin behind the current curves.
#include <algorithm>

#include "farben.h"
#include "gleiche_bits.h"
#include "spektrum_diagramm.h"

void vergleich_abtasten(const Einstellungen& e, const Einstellungen& v, Spektrumdiagramme& d, Spektrumvorrat* vorrat) {
    // The reference's own pulses and time function on the current frequency grid.
    Einstellungen raster = v;
    raster.wmin_faktor = e.wmin_faktor;
    raster.wmax_faktor = e.wmax_faktor;
    // drawn in the current display mode, so its quantities are swept
    const Spalten spalten = spalten_fuer(e.darstellung);
    if (vorrat && vorrat->vergleich_gefuellt && gleiche_bits(vorrat->vergleich_von, raster) &&
        gleiche_bits(vorrat->vergleich_wo, d.wo) && vorrat->vergleich.spalten == spalten) {
        d.vergleich = vorrat->vergleich;
    } else {
        spektrum_abtasten(raster, d.vergleich.emplace(), d.wo, nullptr, spalten);
        if (vorrat) {
            vorrat->vergleich = *d.vergleich;
            vorrat->vergleich_von = raster;
            vorrat->vergleich_wo = d.wo;
            vorrat->vergleich_gefuellt = true;
        }
    }
    const Spektrum& r = *d.vergleich;

    Spektrum& s = d.spektrum;
    // In dB the label "Maximum = " names the current curve's 0 dB, so its magnitude range stays.
    if (e.darstellung != Darstellung::betrag_db) {
        s.betrag_min = std::min(s.betrag_min, r.betrag_min);
        s.betrag_max = std::max(s.betrag_max, r.betrag_max);
    }
    s.real_min = std::min(s.real_min, r.real_min);
    s.real_max = std::max(s.real_max, r.real_max);
    s.imag_min = std::min(s.imag_min, r.imag_min);
    s.imag_max = std::max(s.imag_max, r.imag_max);
}

void vergleichskurven_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d) {
    const Spektrum& s = d.spektrum;
    const Spektrum& r = *d.vergleich;
    c.set_pen_color(farbschema(e).vergleich);
    c.set_pen_width(1);
    // On the display ranges of the current curves, which cover the reference's.
    const auto links = [&](Extended lo, Extended hi) { return Spektrumgeometrie(Spektrumseite::links, e, lo, hi); };
    const auto rechts = [&](Extended lo, Extended hi) { return Spektrumgeometrie(Spektrumseite::rechts, e, lo, hi); };
    switch (e.darstellung) {
    case Darstellung::betrag_linear:
        kurvenzug(c, links(s.betrag_min, s.betrag_max), r.betrag);
        kurvenzug(c, rechts(s.winkel_min, s.winkel_max), r.winkel);
        break;
    case Darstellung::betrag_db:
        kurvenzug(c, links(s.db_min, s.db_max), r.betrag_db);
        kurvenzug(c, rechts(s.winkel_min, s.winkel_max), r.winkel);
        break;
    case Darstellung::real_imag:
        kurvenzug(c, links(s.real_min, s.real_max), r.realteil);
        kurvenzug(c, rechts(s.imag_min, s.imag_max), r.imagteil);
        break;
    }
}
