// The spectrum diagrams' geometry on its own: where the frames stand, frequency and value to pixels
// (halves to the even pixel), columns back to w / wo, and which points lie in a diagram.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "einstellungen.h"
#include "naehe.h"
#include "spektrum_geometrie.h"

namespace {
Einstellungen mit_bereich(int wmin, int wmax) {
    Einstellungen e;
    e.wmin_faktor = wmin;
    e.wmax_faktor = wmax;
    return e;
}

constexpr Spektrumseite SEITEN[] = {Spektrumseite::links, Spektrumseite::rechts};

TEST(Spektrumgeometrie, RahmenBeiderDiagramme) {
    const Einstellungen e;
    const Spektrumgeometrie l(Spektrumseite::links, e), r(Spektrumseite::rechts, e);
    EXPECT_EQ(std::vector<int>({l.links(), l.oben(), l.rechts(), l.unten()}), std::vector<int>({310, 335, 610, 645}));
    EXPECT_EQ(std::vector<int>({r.links(), r.oben(), r.rechts(), r.unten()}), std::vector<int>({700, 335, 1000, 645}));
    EXPECT_EQ(std::vector<int>({l.n_anfang(), l.n_ende()}), std::vector<int>({-300, 300}));
}

TEST(Spektrumgeometrie, AbtastwerteZwischenGitterlinienHalbeZurGeraden) {
    const Einstellungen e = mit_bereich(-3, 5);  // 800 samples on 300 pixels: 3/8 pixel a sample
    struct Fall {
        int n, dx;
    };
    const Fall faelle[] = {
        {-300, 0}, {-299, 0}, {-298, 1}, {-296, 2}, {-288, 4}, {-280, 8}, {-250, 19}, {500, 300},
        // The quotient is rounded before it is scaled, which puts these just off the half; scaling
        // first would give 32, 80, 160 and 178.
        {-216, 31}, {-88, 79}, {128, 161}, {176, 179},
    };
    for (const auto& [seite, X] : {std::pair{Spektrumseite::links, 310}, std::pair{Spektrumseite::rechts, 700}}) {
        const Spektrumgeometrie g(seite, e);
        for (const Fall& f : faelle) EXPECT_EQ(g.x_abtastung(f.n), X + f.dx) << "n = " << f.n << ", X = " << X;
    }
}

TEST(Spektrumgeometrie, Wertabbildung) {
    struct Fall {
        Extended v, lo, hi;
        int y;
    };
    const Fall faelle[] = {
        {0, 0, 1, 645},            // lower end on the bottom edge
        {1, 0, 1, 335},            // upper end on the top edge
        {1, 0, 620, 645},          // 0.5 pixel: to the even 0
        {3, 0, 620, 643},          // 1.5 pixels: to the even 2
        {-1e-10L, -1e-10L, 1e-10L, 645},
        {0, -1e-10L, 1e-10L, 490},  // mid-height
        {0, -180, 180, 490},
        {45, -180, 180, 451},       // 38.75 pixels above the middle
        {0, 5, 6, 645 + 1550},      // a range above 0: its zero lies below the frame
        {1e300L, 0, 1, 645 - 1000000},  // absurd values are held, not overflowed
    };
    for (const Spektrumseite seite : SEITEN)
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << "v = " << static_cast<double>(f.v));
            const Spektrumgeometrie g(seite, Einstellungen{}, f.lo, f.hi);
            EXPECT_EQ(g.y(f.v), f.y);
            EXPECT_EQ(g.lo(), f.lo);
            EXPECT_EQ(g.hi(), f.hi);
        }
}

// The readout's inverse: the edges are w min and w max, the columns between them linear.
TEST(Spektrumgeometrie, SpalteZuFrequenz) {
    struct Fall {
        int wmin, wmax, dx;
        Extended q;
    };
    const Fall faelle[] = {
        {-3, 3, 0, -3}, {-3, 3, 150, 0}, {-3, 3, 300, 3}, {-3, 3, 50, -2}, {-3, 3, 1, -2.98L},
        {-3, 5, 75, -1}, {-3, 5, 300, 5},  {0, 1, 0, 0},   {0, 1, 150, 0.5L}, {-5, 10, 20, -4},
        {-5, 10, 299, 9.95L},
        {-3, 3, -10, -3.2L},  // beyond the edges the line goes on
    };
    for (const Spektrumseite seite : SEITEN)
        for (const Fall& f : faelle) {
            const Spektrumgeometrie g(seite, mit_bereich(f.wmin, f.wmax));
            SCOPED_TRACE(testing::Message() << f.wmin << " .. " << f.wmax << ", column " << g.links() + f.dx);
            EXPECT_TRUE(nahe(g.frequenz(g.links() + f.dx), f.q));
        }
}

// Every drawn sample's column reads back as a frequency within half a pixel of the sample's, and every
// multiple of wo's grid line as well, on every w range the lists offer.
TEST(Spektrumgeometrie, SpaltenLesenSichZurueck) {
    for (int wmin = 0; wmin >= -5; --wmin)
        for (int wmax = 1; wmax <= 10; ++wmax) {
            SCOPED_TRACE(std::to_string(wmin) + " .. " + std::to_string(wmax));
            const Spektrumgeometrie g(Spektrumseite::rechts, mit_bereich(wmin, wmax));
            const long double halbes_pixel = 0.5L * (wmax - wmin) / 300 * (1 + 1e-15L);
            int fehler = 0;
            for (int n = g.n_anfang(); n <= g.n_ende() && fehler < 5; ++n) {
                const int x = g.x_abtastung(n);
                const long double q = ext::als_long_double(g.frequenz(x));
                if (x < g.links() || x > g.rechts() || std::abs(q - n / 100.0L) > halbes_pixel)
                    ++fehler, ADD_FAILURE() << "sample " << n << " at column " << x << " reads " << q;
            }
            for (int k = wmin; k <= wmax; ++k)
                EXPECT_LE(std::abs(ext::als_long_double(g.frequenz(g.x_vielfaches(k))) - k), halbes_pixel) << k;
        }
}

TEST(Spektrumgeometrie, PunkteImRahmen) {
    struct Fall {
        int dx, dy;
        bool drin;
    };
    const Fall faelle[] = {
        {0, 0, true},    {300, 0, true},   {0, 310, true},  {300, 310, true}, {150, 155, true},
        {-1, 0, false},  {301, 0, false},  {0, -1, false},  {0, 311, false},  {-1, -1, false},
        {301, 311, false},
    };
    for (const auto& [seite, X] : {std::pair{Spektrumseite::links, 310}, std::pair{Spektrumseite::rechts, 700}}) {
        const Spektrumgeometrie g(seite, Einstellungen{});
        for (const Fall& f : faelle)
            EXPECT_EQ(g.enthaelt(X + f.dx, 335 + f.dy), f.drin) << "X = " << X << ", " << f.dx << ", " << f.dy;
    }
    // The gap between the diagrams belongs to neither.
    for (int x = 611; x < 700; ++x)
        for (const Spektrumseite seite : SEITEN) EXPECT_FALSE(Spektrumgeometrie(seite, Einstellungen{}).enthaelt(x, 400));
}
}  // namespace
