#pragma once
// The redraw split into the parts its time goes to: the time curve (sampling both pulses and mapping
// the shown row), the spectrum sweep (wo, the densities at every frequency, the display ranges), the
// formula texts u(t) and U(j w), and the rest of the redraw (frames, axes and their number texts, the
// spectrum's curves mapped, the picture's text), which is the whole redraw less the three. Each part
// is run by the same functions the redraw calls, with the drag's kept samples when `vorrat` is given.
#include <string>
#include <utility>

#include "formel_spektrum.h"
#include "formel_zeit.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "spektrum_diagramm.h"
#include "texte.h"
#include "zeitdiagramm.h"

enum Stufe { stufe_zeitkurve, stufe_spektrum, stufe_formeln, stufe_ganz, STUFEN };
inline const char* const STUFENNAMEN[STUFEN] = {"time curve", "spectrum sweep", "formula texts", "whole redraw"};

// Runs part `stufe` of the redraw of e once (in the frozen scales `fest`, with `vorrat`, when given).
inline void stufe_laufen(Stufe stufe, const Einstellungen& e, const Zeitachsen* fest, Ziehvorrat* vorrat, Bild& bild) {
    LeereCanvas c;
    switch (stufe) {
    case stufe_zeitkurve: {
        Zeitdiagramm& d = bild.zeit;
        zeitbereich_bestimmen(e, d);
        if (fest) d.t_min = fest->t_min, d.t_max = fest->t_max;
        zeitfunktion_zeichnen(c, e, d, nullptr, fest, vorrat ? &vorrat->zeit : nullptr);
        break;
    }
    case stufe_spektrum:
        nullstelle_bestimmen(e, bild.spektrum);
        spektrum_abtasten(e, bild.spektrum.spektrum, bild.spektrum.wo, vorrat ? &vorrat->spektrum.kurve : nullptr,
                          spalten_fuer(e.darstellung));
        break;
    case stufe_formeln: {
        std::string s;
        for (std::size_t k = 0; k < 2; ++k) {
            if (!e.zaehlt(k) || e.impulse[k].Uabs == 0) continue;
            const int nr = static_cast<int>(k) + 1;
            s += text_zeit(e.impulse[k], text(Text::formel_titel_zeit, Sprache::de, nr));
            s += text_spektrum(e.impulse[k], text(Text::formel_titel_spektrum, Sprache::de, nr));
        }
        bild.text.kurz = std::move(s);  // kept, so that building the texts is not optimised away
        break;
    }
    case stufe_ganz: neu_zeichnen(e, c, bild, nullptr, fest, {}, vorrat); break;
    case STUFEN: break;
    }
}
