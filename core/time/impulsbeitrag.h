#pragma once
#include <cmath>
#include <string>

#include "kreiszahl.h"
#include "winkelfunktionen.h"

// The one numerical definition of the pulse shapes in the time domain. `zeitwert` and the sampling of
// the time diagram both add up these summands, so the curve equals `zeitwert` sample for sample.
// Internal to time/; the namespace keeps these names apart from the spectrum's own pulse helpers.
namespace zeit {

enum class Gestalt { rechteck, dreieck, cos2, keine };

// One pulse with its shape text already compared: shape, form, signed amplitude, width, shift, and
// the terms that do not depend on t, formed once with exactly the operations the formulas name.
struct Impuls {
    Gestalt gestalt = Gestalt::keine;
    bool abgeleitet = false;  // form 1: the derivative with respect to t
    long double U = 0, T = 1, dT = 0;
    long double halbe_breite = 0.5L;  // T / 2
    long double anfang = -0.5L;       // dT - T / 2
    long double ende = 0.5L;          // dT + T / 2
    long double halbe_hoehe = 0;      // U / 2
    long double steigung = 0;         // 2 U / T, the slope of the triangle
    long double sinus_faktor = 0;     // -(π U / T), the factor of the bell's derivative
};

// The exact shape text ("RECHTECK", "DREIECK", "1 - cos²"); any other text is no pulse at all.
Impuls impuls_aus(const std::string& impulsform, int form, long double U, long double T, long double dT);

// Hands what one pulse adds to the running sum at t to `dazu`: nothing, one summand, or two (the two
// spikes of a differentiated rectangle, the two slopes of a differentiated triangle), in the order
// they are added. dt is the sample step of the time diagram; only the differentiated rectangle uses it.
template <typename Dazu>
inline void beitraege(const Impuls& p, long double t, long double dt, Dazu&& dazu) {
    switch (p.gestalt) {
    case Gestalt::rechteck:
        if (!p.abgeleitet) {
            if (std::fabs(t - p.dT) <= p.halbe_breite) dazu(p.U);  // both edges belong to the pulse
        } else {
            // Dirac impulses shown as spikes of height U, within one sample step of each edge.
            if (std::fabs(t - p.anfang) < dt) dazu(p.U);
            if (std::fabs(t - p.ende) < dt) dazu(-p.U);
        }
        break;
    case Gestalt::dreieck:
        if (!p.abgeleitet) {
            const long double abstand = std::fabs(t - p.dT);
            if (abstand <= p.halbe_breite) dazu(p.U * (1 - 2 * abstand / p.T));
        } else {
            if (p.anfang < t && t <= p.dT) dazu(p.steigung);
            if (p.dT <= t && t < p.ende) dazu(-p.steigung);  // at t = dT the two cancel
        }
        break;
    case Gestalt::cos2:
        if (!p.abgeleitet) {
            const long double abstand = std::fabs(t - p.dT);
            if (abstand <= p.halbe_breite) dazu(p.halbe_hoehe * (1 + kosinus(ZWEI_PI * abstand / p.T)));
        } else {
            // left edge included, right edge excluded; the sine takes the signed difference
            if (p.anfang <= t && t < p.ende) dazu(p.sinus_faktor * sinus(ZWEI_PI * (t - p.dT) / p.T));
        }
        break;
    case Gestalt::keine:
        break;
    }
}

}  // namespace zeit
