#pragma once
#include <array>

// si(x) = sin(x) / x, and 1 for |x| < 1e-10.
long double si(long double x);

// One sample array of the spectral density, index range -500 .. 1100. An index outside that range
// throws std::out_of_range and touches nothing.
class Abtastwerte {
public:
    static constexpr int N_MIN = -500, N_MAX = 1100;
    long double& operator[](int n);
    long double operator[](int n) const;
    static bool gueltig(int n) { return n >= N_MIN && n <= N_MAX; }
    void fill(long double v) { werte_.fill(v); }

private:
    std::array<long double, N_MAX - N_MIN + 1> werte_{};
};

extern Abtastwerte realteil, imagteil, betrag, betrag_db, winkel;
extern long double betrag_min, betrag_max, winkel_min, winkel_max, db_min, db_max,
    real_min, real_max, imag_min, imag_max;

// Spectral density of the examined time function (zustand.zeitfunktion) at w into element n of the
// five arrays, widening the ten extremes. n outside -500 .. 1100: the extremes are widened, nothing is
// stored, and std::out_of_range is thrown.
void spektrum_berechnen(int n, long double w);
