// The sampling finds where each pulse's summands start and end by searching the grid, forms the rows
// once per stretch where nothing changes and maps the curve's pixels by runs. Each of these must give
// exactly, bit for bit, what asking every sample gives: zeitwert at t_j, the extremes widened sample by
// sample, and every sample mapped through the geometry. The cases put edges on samples and between
// them, make pulses of width 0 and NaN summands, signed zeros, spikes closer than a step, degenerate
// and non-finite ranges, in every shape and form.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "amplitude.h"
#include "extended.h"
#include "gleiche_bits.h"
#include "recording_canvas.h"
#include "zeitdiagramm.h"
#include "zeitwert.h"

namespace {

struct Puls {
    Impulsform form;
    Einfluss einfluss;
    Polung polung;
    Extended Uabs, T, dT;
};

struct Fall {
    const char* name;
    Puls p1, p2;
    Zeitfunktion zeigen = Zeitfunktion::uges;
    bool eigener_bereich = false;  // the range below instead of the pulses' own (as a drag freezes it)
    Extended t_min = 0, t_max = 0;
};

constexpr Impulsform R = Impulsform::rechteck, D = Impulsform::dreieck, C = Impulsform::cos2;
constexpr Einfluss U = Einfluss::unveraendert, A = Einfluss::abgeleitet;
constexpr Polung P = Polung::positiv, N = Polung::negativ;

const Extended NULL_NEG = -Extended(0);
const Extended UNENDLICH = INFINITY;
const Extended NAN_WERT = NAN;
// t_j = j / 1024 - 3750 / 1024 exactly: 1/2, 1/4, ... and 0 lie on samples.
const Extended GITTER_MIN = Extended(-3750) / 1024, GITTER_MAX = Extended(3750) / 1024;
const Extended SCHRITT = Extended(1) / 1024;

const Fall FAELLE[] = {
    {"edges on samples, rectangle and triangle", {R, U, P, 1, 1, 0}, {D, U, N, 2, 2, Extended(1) / 4}, Zeitfunktion::uges,
     true, GITTER_MIN, GITTER_MAX},
    {"edges on samples, differentiated: spikes one step from the edges", {R, A, P, 1, 1, 0}, {D, A, P, 3, 1, Extended(1) / 2},
     Zeitfunktion::uges, true, GITTER_MIN, GITTER_MAX},
    {"edges on samples, bells and a derivative in u1", {C, U, P, 1, 2, NULL_NEG}, {C, A, N, 1, 1, -Extended(1) / 2},
     Zeitfunktion::u1, true, GITTER_MIN, GITTER_MAX},
    {"spikes closer than a step overlap", {R, A, N, 1, SCHRITT / 2, 0}, {D, A, P, 1, SCHRITT, 0}, Zeitfunktion::uges, true,
     GITTER_MIN, GITTER_MAX},
    {"width 0 on a sample: one sample of the rectangle, NaN of triangle and bell", {R, U, P, 1, 0, 0}, {D, U, P, 1, 0, 0},
     Zeitfunktion::u2, true, GITTER_MIN, GITTER_MAX},
    {"infinite spikes closer than a step: +inf, -inf and NaN in the rows", {R, A, P, UNENDLICH, SCHRITT / 2, 0},
     {C, U, P, 1, 1, 0}, Zeitfunktion::u1, true, GITTER_MIN, GITTER_MAX},
    {"width 0 bell and its derivative", {C, U, P, 1, 0, SCHRITT}, {C, A, P, 1, 0, SCHRITT}, Zeitfunktion::uges, true,
     GITTER_MIN, GITTER_MAX},
    {"signed zeros: -0 amplitudes in both, u ges", {R, U, N, 0, 1, 0}, {D, A, N, 0, 1, 0}, Zeitfunktion::uges},
    {"a -0 amplitude beside a positive one", {C, U, N, 0, 1, 0}, {R, U, P, 1, 1, NULL_NEG}, Zeitfunktion::u1},
    {"differentiated first in u ges: pulse 2 added before pulse 1", {D, A, P, 100, Extended(1e-10L), 0},
     {R, U, P, Extended(1e-10L), 1, 0}, Zeitfunktion::uges, true, -Extended(1e-10L), Extended(1e-10L)},
    {"needles between the samples", {R, U, P, 1, Extended(1e-10L), Extended(0.3L)}, {C, A, P, 1, Extended(1e-10L), 0},
     Zeitfunktion::uges},
    {"far apart, extreme shifts", {D, U, P, 100, 10, -50}, {C, A, N, 100, 10, 50}, Zeitfunktion::uges},
    {"tiny beside large", {C, U, P, Extended(1e-300L), 1, 0}, {R, A, P, 100, 1, Extended(0.123L)}, Zeitfunktion::uges},
    {"negative width", {R, U, P, 1, -1, 0}, {D, A, P, 1, -1, 0}, Zeitfunktion::uges},
    {"infinite width", {R, U, P, 1, UNENDLICH, 0}, {C, U, P, 1, 1, 0}, Zeitfunktion::uges, true, -1, 1},
    {"NaN shift", {D, U, P, 1, 1, NAN_WERT}, {R, A, P, 1, 1, 0}, Zeitfunktion::uges, true, -1, 1},
    {"an empty range: every sample at 0", {R, U, P, 1, 1, 0}, {C, A, P, 1, 1, 0}, Zeitfunktion::uges, true, 0, 0},
    {"a subnormal step", {R, U, P, 1, 1, 0}, {R, A, P, 1, 1, 0}, Zeitfunktion::uges, true, 0,
     ext::mal_zweihoch(7500, -16440)},
    {"an infinite range", {R, U, P, 1, 1, 0}, {D, U, P, 1, 1, 0}, Zeitfunktion::uges, true, -UNENDLICH, 1},
    {"a range that overflows", {R, U, P, 1, 1, 0}, {C, U, P, 1, 1, 0}, Zeitfunktion::uges, true, -ext::GROESSTE,
     ext::GROESSTE},
};

Einstellungen einstellungen(const Fall& f) {
    Einstellungen e;
    const Puls* p[2] = {&f.p1, &f.p2};
    for (int k = 0; k < 2; ++k) {
        Impuls& i = e.impulse[k];
        i.impulsform = p[k]->form, i.einfluss = p[k]->einfluss, i.polung = p[k]->polung;
        i.Uabs = p[k]->Uabs, i.T = p[k]->T, i.dT = p[k]->dT;
    }
    e.zeitfunktion = f.zeigen;
    return e;
}

Zeitdiagramm bereich(const Fall& f, const Einstellungen& e) {
    Zeitdiagramm d;
    zeitbereich_bestimmen(e, d);
    if (f.eigener_bereich) d.t_min = f.t_min, d.t_max = f.t_max;
    return d;
}

// The plain definition, sample by sample: zeitwert at every t_j of every row, and the extremes widened
// in the order row 1, row 2, row 3 with the format's comparisons (before an empty range is widened).
struct Schlicht {
    std::vector<Extended> zeilen[3];
    Extended u_min, u_max;
};

Schlicht schlicht(const Einstellungen& e, const Zeitdiagramm& d) {
    Schlicht s;
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j <= ZEIT_SCHRITTE; ++j)
            s.zeilen[k].push_back(zeitwert(e, d, static_cast<Zeitfunktion>(k), abtastzeit(j, d.t_min, d.t_max)));
    s.u_min = s.u_max = s.zeilen[0][0];
    for (const auto& zeile : s.zeilen) {
        Extended hoch = -INFINITY, tief = INFINITY;
        for (const Extended v : zeile) {
            if (v > hoch) hoch = v;
            if (v < tief) tief = v;
        }
        if (hoch > s.u_max) s.u_max = hoch;
        if (tief < s.u_min) s.u_min = tief;
    }
    return s;
}

std::string bits(Extended v) {
    const ext::Bits b = ext::bits(v);
    char p[40];
    std::snprintf(p, sizeof p, "%04x:%016llx", b.se & 0xffff, static_cast<unsigned long long>(b.m));
    return p;
}

void expect_rows(const Schlicht& s, const Zeitdiagramm& d) {
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(d.u_werte[k].size(), s.zeilen[k].size());
        int falsch = 0;
        for (int j = 0; j <= ZEIT_SCHRITTE; ++j)
            if (!gleiche_bits(d.u_werte[k][j], s.zeilen[k][j]) && ++falsch <= 3)
                ADD_FAILURE() << "row " << k + 1 << " sample " << j << ": " << bits(d.u_werte[k][j]) << " instead of "
                              << bits(s.zeilen[k][j]);
        EXPECT_EQ(falsch, 0) << "row " << k + 1;
    }
    if (s.u_max - s.u_min > 0) {  // else widened around the one value, checked by the drawn curve below
        EXPECT_EQ(bits(d.u_min), bits(s.u_min));
        EXPECT_EQ(bits(d.u_max), bits(s.u_max));
    }
}

TEST(AbtastungGrenzen, RowsAndExtremesEqualEverySampleAsked) {
    for (const Fall& f : FAELLE) {
        SCOPED_TRACE(f.name);
        const Einstellungen e = einstellungen(f);
        Zeitdiagramm d = bereich(f, e);
        const Schlicht s = schlicht(e, d);
        zeitwerte_abtasten(e, d);
        expect_rows(s, d);
    }
}

// A drag's kept rows: both pulses kept, then pulse 2 changed (pulse 1 kept, pulse 2 filled anew), then
// pulse 1 changed: every time the rows of a sampling without anything kept.
TEST(AbtastungGrenzen, KeptRowsGiveTheSameRows) {
    for (const Fall& f : FAELLE) {
        SCOPED_TRACE(f.name);
        Einstellungen e = einstellungen(f);
        Reihenvorrat vorrat;
        Zeitdiagramm d = bereich(f, e);
        zeitwerte_abtasten(e, d, &vorrat);
        for (int schritt = 0; schritt < 3; ++schritt) {
            SCOPED_TRACE(schritt);
            if (schritt == 1) e.impulse[1].Uabs = e.impulse[1].Uabs * 2 + 1;
            if (schritt == 2) e.impulse[0].impulsform = Impulsform::dreieck;
            Zeitdiagramm frisch = d, gehalten = d;
            zeitwerte_abtasten(e, frisch);
            zeitwerte_abtasten(e, gehalten, &vorrat);
            for (int k = 0; k < 3; ++k) {
                bool gleich = true;
                for (int j = 0; j <= ZEIT_SCHRITTE; ++j)
                    gleich = gleich && gleiche_bits(gehalten.u_werte[k][j], frisch.u_werte[k][j]);
                EXPECT_TRUE(gleich) << "row " << k + 1;
            }
            EXPECT_EQ(bits(gehalten.u_min), bits(frisch.u_min));
            EXPECT_EQ(bits(gehalten.u_max), bits(frisch.u_max));
        }
    }
}

// The drawn curve: the stub, every sample at the column of abtastzeit(j) and the row of its value as
// the geometry maps them one by one, the way back to the zero line and the other stub; also with the
// columns kept in a drag's store.
TEST(AbtastungGrenzen, CurveMapsEverySampleAsTheGeometryDoes) {
    for (const Fall& f : FAELLE) {
        for (const bool mit_vorrat : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.name << (mit_vorrat ? ", columns kept" : ""));
            const Einstellungen e = einstellungen(f);
            Zeitdiagramm d = bereich(f, e);
            const Schlicht s = schlicht(e, d);
            RecordingCanvas c;
            Zeitvorrat vorrat;
            if (mit_vorrat) {
                Zeitdiagramm vorher = d;
                RecordingCanvas weg;
                zeitfunktion_zeichnen(weg, e, vorher, nullptr, nullptr, &vorrat);
            }
            zeitfunktion_zeichnen(c, e, d, nullptr, nullptr, mit_vorrat ? &vorrat : nullptr);
            const Zeitgeometrie g = d.geometrie();
            std::vector<std::array<int, 4>> erwartet = {{390, d.y_null, 400, d.y_null}};
            for (int j = 0; j <= ZEIT_SCHRITTE; ++j) {
                const int x = g.x(abtastzeit(j, d.t_min, d.t_max));
                const int y = g.y(s.zeilen[static_cast<int>(e.zeitfunktion)][j]);
                erwartet.push_back({erwartet.back()[2], erwartet.back()[3], x, y});
            }
            erwartet.push_back({erwartet.back()[2], erwartet.back()[3], 900, d.y_null});
            erwartet.push_back({900, d.y_null, 910, d.y_null});
            std::vector<std::array<int, 4>> gezeichnet;
            for (const RecordingCanvas::Op& op : c.lines()) gezeichnet.push_back({op.x1, op.y1, op.x2, op.y2});
            ASSERT_EQ(gezeichnet.size(), erwartet.size());
            int falsch = 0;
            for (std::size_t i = 0; i < erwartet.size(); ++i)
                if (gezeichnet[i] != erwartet[i] && ++falsch <= 3)
                    ADD_FAILURE() << "line " << i << ": to " << gezeichnet[i][2] << "," << gezeichnet[i][3]
                                  << " instead of " << erwartet[i][2] << "," << erwartet[i][3];
            EXPECT_EQ(falsch, 0);
            EXPECT_EQ(d.y_null, g.y(0));
        }
    }
}

}  // namespace
