#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "extended.h"
#include "einstellungen.h"

// si(x) = sin(x) / x, and 1 for |x| < 1e-10.
Extended si(Extended x);

// One sample array of the spectral density, index range -500 .. 1100. An index outside that range
// throws std::out_of_range and touches nothing.
class Abtastwerte {
public:
    static constexpr int N_MIN = -500, N_MAX = 1100;
    Extended& operator[](int n);
    Extended operator[](int n) const;
    static bool gueltig(int n) { return n >= N_MIN && n <= N_MAX; }
    void fill(Extended v) { werte_.assign(werte_.size(), v); }

private:
    std::vector<Extended> werte_ = std::vector<Extended>(N_MAX - N_MIN + 1);
};

// Which of the quantities made from the density a sweep computes besides real and imaginary part and
// magnitude: the dB value (a logarithm a sample) and the angle (an arc tangent a sample). A display
// mode draws, scales and reads only its own, so the sweep leaves out the others; every other user of
// a sweep takes all.
struct Spalten {
    bool db = true, winkel = true;
    bool operator==(const Spalten&) const = default;
};
Spalten spalten_fuer(Darstellung d);

// The sampled spectral density of one redraw: five arrays and the extremes of each quantity. A
// quantity the sweep left out (`spalten`) is 0 in every sample; left-out dB values also in their
// extremes and reference (the angle's range is ±180 in any case).
struct Spektrum {
    Abtastwerte realteil, imagteil, betrag, betrag_db, winkel;
    Extended betrag_min = 0, betrag_max = 0, winkel_min = 0, winkel_max = 0, db_min = 0, db_max = 0,
                real_min = 0, real_max = 0, imag_min = 0, imag_max = 0;
    Extended db_bezug = 0;    // the dB value of the largest magnitude, the 0 dB of betrag_db
    Spalten spalten;          // what the sweep computed
};

// The spectral density of the time function the settings examine at one w, in every form the
// diagrams show: real and imaginary part, magnitude (floored), its dB value (not yet related to a
// maximum) and the angle in degrees.
struct Spektralwert {
    Extended re = 0, im = 0, betrag = 0, db = 0, grad = 0;
};
Spektralwert spektralwert(const Einstellungen& e, Extended w, Spalten spalten = {});

// The densities of both pulses at the sample indices of the sweep, in their two factors: the
// amplitude (of everything of the pulse but its shift) and the phase (of the shift alone). While a
// pulse is dragged the frequency grid mostly stays (wo follows the widths only), so the other pulse's
// factors are the same in every frame, and so is the dragged pulse's amplitude while it is shifted
// and its phase while its peak value changes; kept here, they are not computed again. An entry is
// used only for exactly the bits it was computed from: its key and its w.
template <typename Schluessel, int N>
struct Vorratsreihe {
    bool gefuellt = false;
    Schluessel schluessel{};
    std::vector<std::uint8_t> da;  // per sample index: whether w and werte hold computed values
    std::vector<Extended> w;
    std::vector<std::array<Extended, N>> werte;
};

struct Dichtevorrat {
    struct Reihe {
        Vorratsreihe<Impuls, 1> amplituden;  // its key: the pulse with dT = 0
        Vorratsreihe<Extended, 2> phasen;    // its key: dT; sine, cosine
    };
    Reihe reihe[2];
};

// Spectral density of the time function the settings examine (e.zeitfunktion) at w into element n of
// the five arrays of s, widening its ten extremes. n outside -500 .. 1100: the extremes are widened,
// nothing is stored, and std::out_of_range is thrown. With `vorrat` the same values: the factors of a
// pulse's density kept there for n and w are taken, any other is computed and kept.
// Only the quantities of `spalten` beside real part, imaginary part and magnitude; the others stay 0.
void spektrum_berechnen(const Einstellungen& e, Spektrum& s, int n, Extended w, Spalten spalten = {});
void spektrum_berechnen(const Einstellungen& e, Spektrum& s, int n, Extended w, Dichtevorrat& vorrat,
                        Spalten spalten = {});
