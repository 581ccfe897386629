// The closed forms against the Fourier integral itself: each pulse's time function (and its derivative) is
// written out here on its own and integrated numerically, ∫ u(t) e^{-j w t} dt, with composite
// Gauss–Legendre quadrature in extended precision, split at the pulse's kinks.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <sstream>
#include <vector>

#include "erweitert_ausgabe.h"
#include "einstellungen_ausgabe.h"
#include "spektrum.h"
#include "spektrum_test_hilfe.h"

namespace {
// The reference is computed in the build's long double, independently of the program's arithmetic.
long double ld(Extended x) { return ext::als_long_double(x); }
const long double PI_R = ld(spektrum_test::PI_L), ZWEI_PI_R = ld(spektrum_test::ZWEI_PI_L);

using namespace spektrum_test;
using Komplex = std::complex<long double>;
using Verlauf = std::function<long double(long double)>;

// Nodes and weights of the m-point Gauss–Legendre rule on [-1, 1], by Newton's method on P_m.
struct GaussLegendre {
    std::vector<long double> x, g;
    explicit GaussLegendre(int m) {
        for (int i = 1; i <= m; ++i) {
            long double z = std::cos(PI_R * (i - 0.25L) / (m + 0.5L)), pp = 0;
            for (int schritt = 0; schritt < 100; ++schritt) {
                long double p1 = 1, p2 = 0;
                for (int j = 1; j <= m; ++j) {
                    const long double p3 = p2;
                    p2 = p1;
                    p1 = ((2 * j - 1) * z * p2 - (j - 1) * p3) / j;
                }
                pp = m * (z * p1 - p2) / (z * z - 1);
                const long double dz = p1 / pp;
                z -= dz;
                if (std::fabs(dz) < 1e-20L) break;
            }
            x.push_back(z);
            g.push_back(2 / ((1 - z * z) * pp * pp));
        }
    }
};

// ∫_a^b u(t) e^{-j w t} dt over pieces on which u is smooth (the kinks are the piece ends).
Komplex fourier_integral(const Verlauf& u, const std::vector<long double>& stuecke, long double w) {
    static const GaussLegendre regel(20);
    constexpr int PANELE = 32;
    Komplex summe = 0;
    for (size_t s = 0; s + 1 < stuecke.size(); ++s) {
        const long double h = (stuecke[s + 1] - stuecke[s]) / PANELE;
        for (int p = 0; p < PANELE; ++p) {
            const long double mitte = stuecke[s] + (p + 0.5L) * h;
            for (size_t i = 0; i < regel.x.size(); ++i) {
                const long double t = mitte + regel.x[i] * h / 2;
                summe += regel.g[i] * h / 2 * u(t) * Komplex(std::cos(w * t), -std::sin(w * t));
            }
        }
    }
    return summe;
}

// The transform of a pulse, unchanged or differentiated, computed independently of the program's closed forms.
Komplex referenz(const Puls& p, long double w) {
    const long double U = ld(p.U), T = ld(p.T), dT = ld(p.dT), a = dT - T / 2, b = dT + T / 2;
    const bool abgeleitet = p.einfluss == 1;
    if (p.form == Impulsform::rechteck) {
        if (!abgeleitet) return fourier_integral([&](long double) { return U; }, {a, b}, w);
        // the derivative is U δ(t - a) - U δ(t - b)
        return U * (Komplex(std::cos(w * a), -std::sin(w * a)) - Komplex(std::cos(w * b), -std::sin(w * b)));
    }
    if (p.form == Impulsform::dreieck) {
        if (!abgeleitet)
            return fourier_integral([&](long double t) { return U * (1 - std::fabs(t - dT) / (T / 2)); }, {a, dT, b},
                                    w);
        return fourier_integral([&](long double t) { return t < dT ? 2 * U / T : -2 * U / T; }, {a, dT, b}, w);
    }
    // the bell U cos²(π (t - dT) / T) and its derivative -U (π / T) sin(2π (t - dT) / T)
    if (!abgeleitet) {
        return fourier_integral(
            [&](long double t) {
                const long double k = std::cos(PI_R * (t - dT) / T);
                return U * k * k;
            },
            {a, b}, w);
    }
    return fourier_integral([&](long double t) { return -U * PI_R / T * std::sin(2 * PI_R * (t - dT) / T); }, {a, b},
                            w);
}

struct Ergebnis {
    Komplex wert;
    long double betrag_wert;
};

Ergebnis berechnet(const Einstellungen& e, Spektrum& s, long double w) {
    spektrum_berechnen(e, s, 11, w);
    return {Komplex(ld(s.realteil[11]), ld(s.imagteil[11])), ld(s.betrag[11])};
}

std::string beschreibung(const Puls& p, long double faktor, long double w, int zeitfunktion) {
    std::ostringstream os;
    os.precision(10);
    os << p.form << (p.einfluss == 1 ? " differentiated" : " unchanged") << ", U " << ld(p.U) << ", T " << ld(p.T) << ", dT "
       << ld(p.dT) << ", w = " << faktor << " · 2π/T = " << w << ", zeitfunktion " << zeitfunktion;
    return os.str();
}

class FourierTest : public testing::Test {
protected:
    void SetUp() override { extreme_zuruecksetzen(s); }

    Spektrum s;
};

// The other pulse of each check, so that each slot's selection and the sum are tested too.
const Puls ANDERER = {Impulsform::dreieck, 1, 0.8L, 0.6L, -0.4L};

TEST_F(FourierTest, ClosedFormsEqualTheFourierIntegral) {
    const struct {
        long double U, T, dT;
    } parameter[] = {{1.7L, 1, -1.3L}, {-0.6L, 0.37L, 0}, {2.5L, 2, 2.2L}};
    // Multiples of 2π/T: zero, low, the zeros of the rectangle (2π/T) and of the triangle (4π/T) and their
    // neighbours, the bell's removable pole at ±2π/T, high frequencies, both signs.
    const long double faktoren[] = {0,        1e-9L,   0.31L, -0.31L,      1 - 1e-3L, 1,    1 + 1e-5L, -1 + 1e-4L,
                                    -1,       -1 - 1e-5L, 2 - 1e-3L, 2, 2 + 1e-6L, 3.7L, -7.25L};
    for (Impulsform form : {Impulsform::rechteck, Impulsform::dreieck, Impulsform::cos2}) {
        for (const auto& par : parameter) {
            // w = ±2π/T hits the bell's removable pole exactly only when T is a power of two; a few ulps
            // off it the closed form divides two rounding errors, so such points are left out.
            const bool exakt = std::ldexp(1.0L, std::ilogb(ld(par.T))) == ld(par.T);
            for (const long double f : faktoren) {
                if (form == Impulsform::cos2 && std::fabs(f) == 1 && !exakt) continue;
                const long double w = f * ZWEI_PI_R / ld(par.T);
                const Puls unveraendert = {form, 0, par.U, par.T, par.dT};
                const Puls abgeleitet = {form, 1, par.U, par.T, par.dT};
                const long double skala = std::fabs(ld(par.U)) * ld(par.T);
                const long double skala_ab = std::fabs(ld(par.U)) * std::fmax(1, std::fabs(w) * ld(par.T));

                for (const int zeitfunktion : {0, 1, 2}) {
                    SCOPED_TRACE(beschreibung(unveraendert, f, w, zeitfunktion));
                    Einstellungen e;
                    e.zeitfunktion = static_cast<::Zeitfunktion>(zeitfunktion);
                    setze_impuls(e, zeitfunktion == 1 ? 1 : 0, unveraendert);
                    setze_impuls(e, zeitfunktion == 1 ? 0 : 1, ANDERER);
                    const Komplex dazu = zeitfunktion == 2 ? referenz(ANDERER, w) : Komplex(0);

                    const Ergebnis u = berechnet(e, s, w);
                    const Komplex u_ref = referenz(unveraendert, w) + dazu;
                    EXPECT_LE(std::abs(u.wert - u_ref), 1e-14L * (skala + 2)) << "got " << u.wert << ", integral " << u_ref;
                    EXPECT_LE(std::fabs(u.betrag_wert - std::fmax(std::abs(u_ref), 1e-100L)), 1e-14L * (skala + 2));

                    setze_impuls(e, zeitfunktion == 1 ? 1 : 0, abgeleitet);
                    const Ergebnis d = berechnet(e, s, w);
                    const Komplex d_ref = referenz(abgeleitet, w) + dazu;
                    EXPECT_LE(std::abs(d.wert - d_ref), 1e-14L * (skala_ab + 2))
                        << "got " << d.wert << ", integral of the derivative " << d_ref;
                    // Differentiation multiplies the pulse's own density by j w.
                    const Komplex j_w_u = Komplex(0, w) * (u.wert - dazu);
                    EXPECT_LE(std::abs(d.wert - dazu - j_w_u), 1e-15L * (skala_ab + 2))
                        << "differentiated " << d.wert - dazu << ", j w times unchanged " << j_w_u;
                }
            }
        }
    }
}

// The quadrature itself must be trusted: a check against transforms known exactly.
TEST_F(FourierTest, QuadratureReproducesKnownTransforms) {
    // ∫_0^1 e^{-j w t} dt = (1 - e^{-j w}) / (j w)
    for (const long double w : {0.5L, 3.0L, 40.0L}) {
        const Komplex exakt = (Komplex(1) - Komplex(std::cos(w), -std::sin(w))) / Komplex(0, w);
        EXPECT_LE(std::abs(fourier_integral([](long double) { return 1.0L; }, {0, 1}, w) - exakt), 1e-18L);
    }
    // ∫_0^1 t dt = 1/2, ∫_0^π sin t dt = 2
    EXPECT_LE(std::abs(fourier_integral([](long double t) { return t; }, {0, 1}, 0) - Komplex(0.5L)), 1e-18L);
    EXPECT_LE(std::abs(fourier_integral([](long double t) { return std::sin(t); }, {0, PI_R}, 0) - Komplex(2)), 1e-18L);
}
}  // namespace
