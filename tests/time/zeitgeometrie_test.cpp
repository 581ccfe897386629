// The time diagram's geometry on its own: instants and values to pixels (halves to the even pixel),
// columns back to instants, what a pixel is worth, and the reach of the readout and of a grip.
#include <gtest/gtest.h>

#include <string>

#include "naehe.h"
#include "zeitdiagramm.h"
#include "zeitgeometrie.h"

namespace {
struct Bereich {
    long double min, max;
};

TEST(Zeitgeometrie, ZeitZuSpalteHalbeZurGeraden) {
    struct Fall {
        Bereich t;
        long double wert;
        int x;
    } faelle[] = {
        {{0, 1}, 0, 400},           // t_min on the left edge
        {{0, 1}, 1, 900},           // t_max on the right edge
        {{0, 1}, 0.125L, 462},      // 62.5 -> 62
        {{0, 1}, 0.375L, 588},      // 187.5 -> 188
        {{0, 1}, 0.625L, 712},      // 312.5 -> 312
        {{0, 1}, 0.875L, 838},      // 437.5 -> 438
        {{0, 1}, -0.125L, 338},     // -62.5 -> -62: left of the frame
        {{0, 1}, -0.375L, 212},     // -187.5 -> -188
        {{-0.5L, 2.5L}, 0, 483},    // 83.33
        {{-0.5L, 2.5L}, 2.5L, 900},
        {{-1e-10L, 1e-10L}, 0, 650},
        {{10, 10.000001L}, 10.0000005L, 650},
        {{0, 1}, 1e300L, 400 + 1000000},  // absurd values are held, not overflowed
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.wert) << " on " << static_cast<double>(f.t.min)
                                        << " .. " << static_cast<double>(f.t.max));
        EXPECT_EQ(Zeitgeometrie(f.t.min, f.t.max, -1, 1).x(f.wert), f.x);
        EXPECT_EQ(zeit_zu_x(f.wert, f.t.min, f.t.max), f.x);
    }
}

TEST(Zeitgeometrie, WertZuZeileHalbeZurGeraden) {
    struct Fall {
        Bereich u;
        long double wert;
        int y;
    } faelle[] = {
        {{-1, 1}, -1, 190},         // u_min on the bottom edge
        {{-1, 1}, 1, 70},           // u_max on the top edge
        {{-1, 1}, 0, 130},
        {{0, 16}, 1, 182},          // 7.5 -> 8
        {{0, 16}, 3, 168},          // 22.5 -> 22
        {{0, 16}, 5, 152},          // 37.5 -> 38
        {{0, 16}, 7, 138},          // 52.5 -> 52
        {{1, 2}, 0, 310},           // the zero line below the frame
        {{-2, -1}, 0, -50},         // and above it
        {{-1e-10L, 1e-10L}, 0, 130},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(f.wert) << " on " << static_cast<double>(f.u.min)
                                        << " .. " << static_cast<double>(f.u.max));
        EXPECT_EQ(Zeitgeometrie(0, 1, f.u.min, f.u.max).y(f.wert), f.y);
        EXPECT_EQ(wert_zu_y(f.wert, f.u.min, f.u.max), f.y);
    }
}

// The readout's inverse: the edges are t_min and t_max, the columns between them linear.
TEST(Zeitgeometrie, SpalteZuZeit) {
    struct Fall {
        Bereich t;
        int x;
        long double zeit;
    } faelle[] = {
        {{-0.5L, 2.5L}, 400, -0.5L}, {{-0.5L, 2.5L}, 900, 2.5L}, {{-0.5L, 2.5L}, 650, 1},
        {{-0.5L, 2.5L}, 500, 0.1L},  {{0, 500}, 401, 1},         {{0, 500}, 899, 499},
        {{0, 500}, 390, -10},  // beyond the edges the line goes on
        {{-50, 50}, 650, 0},         {{1e-5L, 2e-5L}, 525, 1.25e-5L},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << "column " << f.x << " of " << static_cast<double>(f.t.min) << " .. "
                                        << static_cast<double>(f.t.max));
        Zeitdiagramm d;
        d.t_min = f.t.min, d.t_max = f.t.max;
        EXPECT_TRUE(nahe(Zeitgeometrie(f.t.min, f.t.max, -1, 1).zeit(f.x), f.zeit));
        EXPECT_TRUE(nahe(zeit_der_spalte(d, f.x), f.zeit));
    }
}

// Every column of the frame reads as an instant whose own column it is, on ranges from the narrowest
// to the widest the edits allow, centred and shifted.
TEST(Zeitgeometrie, JedeSpalteLiestSichZurueck) {
    const Bereich bereiche[] = {{-0.5L, 2.5L}, {0, 1e-10L}, {-5e-11L, 5e-11L}, {-50.000000005L, -49.999999995L},
                                {-55, 55},     {0, 3},      {-1.7L, 0},         {49.99L, 55}};
    for (const Bereich& b : bereiche) {
        SCOPED_TRACE(testing::Message() << static_cast<double>(b.min) << " .. " << static_cast<double>(b.max));
        const Zeitgeometrie g(b.min, b.max, -1, 1);
        int fehler = 0;
        for (int x = 400; x <= 900 && fehler < 5; ++x)
            if (g.x(g.zeit(x)) != x) ++fehler, ADD_FAILURE() << "column " << x << " maps to " << g.x(g.zeit(x));
    }
}

TEST(Zeitgeometrie, WertEinesPixels) {
    const Zeitgeometrie g(-250, 750, -60, 60);  // 1000 on 500 columns, 120 on 120 rows
    EXPECT_EQ(g.zeit_je_pixel(), 2.0L);
    EXPECT_EQ(g.wert_je_pixel(), 1.0L);
    // a column further is that much later, a row further up that much more
    EXPECT_EQ(g.zeit(601) - g.zeit(600), g.zeit_je_pixel());
    EXPECT_EQ(g.y(10 + g.wert_je_pixel()), g.y(10) - 1);
}

// The readout reads on the frame and inside it; a grip reaches 4 pixels beyond it, and 4 pixels beyond
// an edge or a peak, not 5.
TEST(Zeitgeometrie, ReichweiteVonAnzeigeUndGriff) {
    struct Fall {
        int x, y;
        bool im_rahmen, in_reichweite;
    } faelle[] = {
        {400, 70, true, true},    {900, 190, true, true},   {650, 130, true, true},  {399, 130, false, true},
        {396, 130, false, true},  {395, 130, false, false}, {904, 130, false, true}, {905, 130, false, false},
        {650, 66, false, true},   {650, 65, false, false},  {650, 194, false, true}, {650, 195, false, false},
        {396, 66, false, true},   {395, 66, false, false},  {904, 194, false, true}, {904, 195, false, false},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Zeitgeometrie::im_rahmen(f.x, f.y), f.im_rahmen) << f.x << ", " << f.y;
        EXPECT_EQ(Zeitgeometrie::in_reichweite(f.x, f.y), f.in_reichweite) << f.x << ", " << f.y;
    }
    struct Griffall {
        int v, von, bis;
        bool greift;
    } griffe[] = {
        {100, 100, 100, true}, {104, 100, 100, true},  {96, 100, 100, true},  {105, 100, 100, false},
        {95, 100, 100, false}, {150, 100, 200, true},  {96, 100, 200, true},  {204, 100, 200, true},
        {95, 100, 200, false}, {205, 100, 200, false},
    };
    for (const Griffall& f : griffe) {
        EXPECT_EQ(Zeitgeometrie::greift(f.v, f.von, f.bis), f.greift) << f.v << " on " << f.von << " .. " << f.bis;
        if (f.von == f.bis) {
            EXPECT_EQ(Zeitgeometrie::greift(f.v, f.von), f.greift) << f.v << " at " << f.von;
        }
    }
}
}  // namespace
