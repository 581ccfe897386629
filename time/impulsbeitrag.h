#pragma once
#include <cmath>
#include <string>

// The one numerical definition of the pulse shapes in the time domain. `zeitwert` and the sampling of
// the time diagram both add up these summands, so the curve equals `zeitwert` sample for sample.
// Internal to time/; the namespace keeps these names apart from the spectrum's own pulse helpers.
namespace zeit {

constexpr long double ZWEI_PI = 6.283185307179586477L;
constexpr long double PI = 3.14159265358979323846264338327950288L;

enum class Gestalt { rechteck, dreieck, cos2, keine };

// One pulse with its shape text already compared: shape, form, signed amplitude, width, shift.
struct Impuls {
    Gestalt gestalt = Gestalt::keine;
    bool abgeleitet = false;  // form 1: the derivative with respect to t
    long double U = 0, T = 1, dT = 0;
};

// The exact shape text ("RECHTECK", "DREIECK", "1 - cos²"); any other text is no pulse at all.
Impuls impuls_aus(const std::string& impulsform, int form, long double U, long double T, long double dT);

// What one pulse adds to the running sum at t: nothing, one summand, or two (the two spikes of a
// differentiated rectangle, the two slopes of a differentiated triangle), in the order they are added.
struct Summanden {
    int anzahl = 0;
    long double wert[2] = {0, 0};
    void dazu(long double v) { wert[anzahl++] = v; }
};

// dt is the sample step of the time diagram; only the differentiated rectangle uses it.
inline Summanden summanden(const Impuls& p, long double t, long double dt) {
    Summanden s;
    const long double U = p.U, T = p.T, dT = p.dT;
    const long double abstand = std::fabs(t - dT);
    switch (p.gestalt) {
    case Gestalt::rechteck:
        if (!p.abgeleitet) {
            if (abstand <= T / 2) s.dazu(U);  // both edges belong to the pulse
        } else {
            // Dirac impulses shown as spikes of height U, within one sample step of each edge.
            if (std::fabs(t - (dT - T / 2)) < dt) s.dazu(U);
            if (std::fabs(t - (dT + T / 2)) < dt) s.dazu(-U);
        }
        break;
    case Gestalt::dreieck:
        if (!p.abgeleitet) {
            if (abstand <= T / 2) s.dazu(U * (1 - 2 * abstand / T));
        } else {
            const long double steigung = 2 * U / T;
            if (dT - T / 2 < t && t <= dT) s.dazu(steigung);
            if (dT <= t && t < dT + T / 2) s.dazu(-steigung);  // at t = dT the two cancel
        }
        break;
    case Gestalt::cos2:
        if (!p.abgeleitet) {
            if (abstand <= T / 2) s.dazu((U / 2) * (1 + std::cos(ZWEI_PI * abstand / T)));
        } else {
            // left edge included, right edge excluded; the sine takes the signed difference
            if (dT - T / 2 <= t && t < dT + T / 2) s.dazu(-(PI * U / T) * std::sin(ZWEI_PI * (t - dT) / T));
        }
        break;
    case Gestalt::keine:
        break;
    }
    return s;
}

inline void addieren(long double& summe, const Summanden& s) {
    for (int i = 0; i < s.anzahl; ++i) summe += s.wert[i];
}

}  // namespace zeit
