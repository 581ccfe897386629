#pragma once
#include <optional>
#include <string>

#include "extended.h"
#include "canvas.h"
#include "einstellungen.h"
#include "spektrum.h"
#include "spektrum_geometrie.h"
#include "sprache.h"

// What the spectrum diagrams of one redraw hand on from step to step: the reference frequency and the
// sampled spectrum with its display ranges. Where the diagrams stand is their geometry's
// (spektrum_geometrie.h).
struct Spektrumdiagramme {
    Extended wo1 = 0, wo2 = 0, wo = 0;
    Spektrum spektrum;
    // A held reference's spectrum, sampled at the same absolute frequencies as `spektrum`; the display
    // ranges of `spektrum` then cover both.
    std::optional<Spektrum> vergleich;
};

// Kept by a drag for the spectrum diagrams: the densities of the current settings' pulses, and the
// held reference's spectrum with the grid it was sampled on (used only for exactly those bits).
struct Spektrumvorrat {
    Dichtevorrat kurve;
    bool vergleich_gefuellt = false;
    Einstellungen vergleich_von;  // the reference on the current w range
    Extended vergleich_wo = 0;
    Spektrum vergleich;
};

void nullstelle_bestimmen(const Einstellungen& e, Spektrumdiagramme& d);  // wo1, wo2, wo
Extended nullstelle(const Einstellungen& e);                              // wo alone
std::string wo_text(Extended wo, const Schreibweise& sw = {});  // the caption of l_wo
// Reset, sweep, dB normalisation, display ranges; with `vorrat`, the same values, the densities kept
// there taken instead of computed (spektrum_berechnen). The diagrams sweep only the quantities of their
// display mode (`spalten_fuer`).
void spektrum_abtasten(const Einstellungen& e, Spektrum& s, Extended wo, Dichtevorrat* vorrat = nullptr,
                       Spalten spalten = {});
// The last step of the sweep: the extremes of betrag, winkel, realteil and imagteil become the
// display ranges (each with a non-zero span; real and imaginary ranges contain 0).
void anzeigebereiche_bestimmen(Spektrum& s);

// The drawn samples of a (g.n_anfang() .. g.n_ende()) joined in the diagram g, from a move to the first
// one on, each point mapped as g maps it.
void kurvenzug(Canvas& c, const Spektrumgeometrie& g, const Abtastwerte& a);

// Frame, grid and w axis of the diagram g (its values are not drawn).
void frequenzachse_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumgeometrie& g);
// The samples of a in the diagram g, in the colour of the examined function, 3 pixels wide.
void kurve_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumgeometrie& g, const Abtastwerte& a);
// wo, the sweep and both diagrams of the display mode e.darstellung, with their frequency axes; with a
// held reference v also its curves, thin and behind. `sw`: the titles' language and the numbers' separator.
// `vorrat`: a drag's kept densities (the same picture, fewer of them computed).
void spektrum_zeichnen(Canvas& c, const Einstellungen& e, Spektrumdiagramme& d,
                       const Einstellungen* vergleich = nullptr, const Schreibweise& sw = {},
                       Spektrumvorrat* vorrat = nullptr);

// The reference v's spectrum at the frequencies of d (the w grid of e and d.wo) into d.vergleich, and
// the display ranges of d.spektrum widened to cover it. In dB each curve keeps its own maximum as 0 dB.
void vergleich_abtasten(const Einstellungen& e, const Einstellungen& v, Spektrumdiagramme& d,
                        Spektrumvorrat* vorrat = nullptr);
// The reference's two curves of the display mode e.darstellung, thin, in the reference colour.
void vergleichskurven_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d);

// The part of spektrum_zeichnen after the frequency axes: titles, curves and value axes of the display
// mode e.darstellung, from the sample arrays and display ranges of d as they stand.
void darstellung_zeichnen(Canvas& c, const Einstellungen& e, const Spektrumdiagramme& d,
                          const Schreibweise& sw = {});
