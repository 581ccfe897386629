#pragma once
#include <cmath>

#include "einstellungen.h"
#include "extended.h"
#include "kreiszahl.h"
#include "sinus_kosinus.h"

// The one numerical definition of the pulse shapes in the time domain. `zeitwert` and the sampling of
// the time diagram both add up these summands, so the curve equals `zeitwert` sample for sample.
// Internal to time/; the namespace keeps these names apart from the spectrum's own pulse helpers.
namespace zeit {

// One pulse ready for sampling: shape, form, signed amplitude, width, shift, and the terms that do
// not depend on t, formed once with exactly the operations the formulas name.
struct Impulsterme {
    Impulsform impulsform = Impulsform::rechteck;
    bool abgeleitet = false;  // the derivative with respect to t
    Extended U = 0, T = 1, dT = 0;
    Extended halbe_breite = 0.5;  // T / 2
    Extended anfang = -0.5;       // dT - T / 2
    Extended ende = 0.5;          // dT + T / 2
    Extended halbe_hoehe = 0;      // U / 2
    Extended steigung = 0;         // 2 U / T, the slope of the triangle
    Extended sinus_faktor = 0;     // -(π U / T), the factor of the bell's derivative
};

Impulsterme impulsterme(const Impuls& p);

// The summands that change with t, formed with exactly the operations the formulas name: the triangle
// and the bell of their distance from the centre, the bell's derivative of the signed difference.
inline Extended dreieck_wert(const Impulsterme& p, Extended abstand) { return p.U * (1 - 2 * abstand / p.T); }
inline Extended glocke_wert(const Impulsterme& p, Extended abstand) {
    return p.halbe_hoehe * (1 + kosinus(ZWEI_PI * abstand / p.T));
}
inline Extended glocke_steigung(const Impulsterme& p, Extended t) {
    return p.sinus_faktor * sinus(ZWEI_PI * (t - p.dT) / p.T);
}

// Hands what one pulse adds to the running sum at t to `dazu`: nothing, one summand, or two (the two
// spikes of a differentiated rectangle, the two slopes of a differentiated triangle), in the order
// they are added. dt is the sample step of the time diagram; only the differentiated rectangle uses it.
template <typename Dazu>
inline void beitraege(const Impulsterme& p, Extended t, Extended dt, Dazu&& dazu) {
    switch (p.impulsform) {
    case Impulsform::rechteck:
        if (!p.abgeleitet) {
            if (ext::betrag(t - p.dT) <= p.halbe_breite) dazu(p.U);  // both edges belong to the pulse
        } else {
            // Dirac impulses shown as spikes of height U, within one sample step of each edge.
            if (ext::betrag(t - p.anfang) < dt) dazu(p.U);
            if (ext::betrag(t - p.ende) < dt) dazu(-p.U);
        }
        break;
    case Impulsform::dreieck:
        if (!p.abgeleitet) {
            const Extended abstand = ext::betrag(t - p.dT);
            if (abstand <= p.halbe_breite) dazu(dreieck_wert(p, abstand));
        } else {
            if (p.anfang < t && t <= p.dT) dazu(p.steigung);
            if (p.dT <= t && t < p.ende) dazu(-p.steigung);  // at t = dT the two cancel
        }
        break;
    case Impulsform::cos2:
        if (!p.abgeleitet) {
            const Extended abstand = ext::betrag(t - p.dT);
            if (abstand <= p.halbe_breite) dazu(glocke_wert(p, abstand));
        } else {
            // left edge included, right edge excluded; the sine takes the signed difference
            if (p.anfang <= t && t < p.ende) dazu(glocke_steigung(p, t));
        }
        break;
    }
}

}  // namespace zeit
