// The picture stays in its part of the client area: over a table of extreme states (every shape,
// form, polarity, time function, display mode and colour scheme; the extreme widths, shifts, peak
// values and frequency ranges; both decimal separators) no drawing operation paints outside
// BILDBEREICH, texts measured in the window's font. The one exception is the clearing of the whole
// client area, which opens every picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

#include "bildbereich.h"
#include "amplitude.h"
#include "einstellungen_ausgabe.h"
#include "farben.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "schrift.h"
#include "zahlformat.h"

namespace {
struct Flaeche {
    int l, o, r, u;  // pixels l..r-1 x o..u-1
};

// The pixels an operation may paint; nothing for an operation that paints none.
std::optional<Flaeche> ausdehnung(const RecordingCanvas::Op& op) {
    using K = RecordingCanvas::Kind;
    switch (op.kind) {
        case K::rectangle:
            if (op.x2 - 1 < op.x1 || op.y2 - 1 < op.y1) return std::nullopt;
            return Flaeche{op.x1, op.y1, op.x2, op.y2};
        case K::line_to: {
            // A wide pen reaches half its width beyond the way (round caps), a one-pixel line stays on it.
            const int h = op.pen_width / 2;
            return Flaeche{std::min(op.x1, op.x2) - h, std::min(op.y1, op.y2) - h, std::max(op.x1, op.x2) + 1 + h,
                           std::max(op.y1, op.y2) + 1 + h};
        }
        case K::text:
            if (op.text.empty()) return std::nullopt;
            return Flaeche{op.x1, op.y1, op.x1 + textbreite(op.text), op.y1 + FENSTERSCHRIFT.hoehe};
        default: return std::nullopt;
    }
}

struct Rand {
    Flaeche f{1 << 30, 1 << 30, -(1 << 30), -(1 << 30)};
    void dazu(const Flaeche& g) {
        f = {std::min(f.l, g.l), std::min(f.o, g.o), std::max(f.r, g.r), std::max(f.u, g.u)};
    }
};

const std::array<Impulsform, 3> FORMEN = {Impulsform::rechteck, Impulsform::dreieck, Impulsform::cos2};
constexpr std::array<long double, 6> BREITEN = {1e-10L, 1e-5L, 0.3L, 1.0L, 3.7L, 10.0L};
constexpr std::array<long double, 5> SHIFTS = {-50.0L, -1.0L, 0.0L, 0.7L, 50.0L};
constexpr std::array<long double, 6> SCHEITEL = {0.0L, 1e-300L, 1e-5L, 1.0L, 77.7L, 100.0L};

// One pulse's numbers (width, shift, peak value) as a number 0 .. 179.
void zahlen(Impuls& p, int code) {
    const long double T = BREITEN[code % 6], dT = SHIFTS[(code / 6) % 5], U = SCHEITEL[(code / 30) % 6];
    p.T = T, p.dT = dT, p.Uabs = U;
}

class Bildbereichtest : public testing::Test {
protected:

    // Redraws the settings z and checks every operation; `rand` collects what the picture reaches.
    void pruefen(const Einstellungen& z, char trenner, const std::string& wie) {
        RecordingCanvas c;
        neu_zeichnen(z, c, nullptr, nullptr, Schreibweise(Sprache::de, trenner));
        const auto& ops = c.ops();
        const auto erstes = std::find_if(ops.begin(), ops.end(),
                                         [](const auto& op) { return op.kind == RecordingCanvas::Kind::rectangle; });
        ASSERT_NE(erstes, ops.end());
        EXPECT_EQ(std::make_tuple(erstes->x1, erstes->y1, erstes->x2, erstes->y2), std::make_tuple(0, 0, 1024, 768))
            << "the clearing of the client area";
        for (auto op = erstes + 1; op != ops.end(); ++op) {
            const auto f = ausdehnung(*op);
            if (!f) continue;
            rand.dazu(*f);
            if (!BILDBEREICH.enthaelt(f->l, f->o, f->r, f->u) && ++fehler <= 10)
                ADD_FAILURE() << wie << ": op " << static_cast<int>(op->kind) << " '" << op->text << "' covers "
                              << f->l << "," << f->o << " .. " << f->r << "," << f->u;
        }
        ++gezeichnet;
    }

    Rand rand;
    int fehler = 0, gezeichnet = 0;
};

// Every structure of both pulses with every time function and display mode, the colour scheme, the
// numbers and the frequency range taken in turn from the extreme grid.
TEST_F(Bildbereichtest, JedeStrukturMitExtremenZahlen) {
    int s = 0;
    for (int p1 = 0; p1 < 12; ++p1)
        for (int p2 = 0; p2 < 12; ++p2)
            for (int zf = 0; zf < 3; ++zf)
                for (int dar = 0; dar < 3; ++dar, ++s) {
                    Einstellungen z;
                    const int schema = (s / 2) % 3;
                    z.farbig = schema != 2, z.weiss_hintergrund = schema != 1;
                    struktur_setzen(z.impulse[0], p1), struktur_setzen(z.impulse[1], p2);
                    z.zeitfunktion = static_cast<Zeitfunktion>(zf), z.darstellung = static_cast<Darstellung>(dar);
                    zahlen(z.impulse[0], (s * 7) % 180), zahlen(z.impulse[1], (s * 31 + 5) % 180);
                    z.wmin_faktor = -(s % 6), z.wmax_faktor = 1 + (s / 6) % 10;
                    pruefen(z, s % 2 ? ',' : '.', "state " + std::to_string(s));
                }
    EXPECT_EQ(gezeichnet, 1296);
}

// Pairs of extreme numbers: each of pulse 1 with every 17th of pulse 2, the start moving along
// (both peak values 0 included: a state the entry refuses, but one a redraw may meet), each with a
// structure, display mode and frequency range taken in turn.
TEST_F(Bildbereichtest, PaareExtremerZahlen) {
    int s = 0;
    for (int z1 = 0; z1 < 180; ++z1)
        for (int z2 = z1 % 17; z2 < 180; z2 += 17, ++s) {
            Einstellungen z;
            zahlen(z.impulse[0], z1), zahlen(z.impulse[1], z2);
            struktur_setzen(z.impulse[0], (s * 5) % 12), struktur_setzen(z.impulse[1], (s * 7 + 3) % 12);
            z.zeitfunktion = static_cast<Zeitfunktion>(s % 3), z.darstellung = static_cast<Darstellung>((s / 3) % 3);
            z.wmin_faktor = -((s / 9) % 6), z.wmax_faktor = 1 + (s / 2) % 10;
            pruefen(z, s % 2 ? '.' : ',', "pair " + std::to_string(z1) + " " + std::to_string(z2));
        }
}

// The rectangle is no wider than the picture needs: each of its edges is reached by some state.
TEST_F(Bildbereichtest, JedeKanteWirdErreicht) {
    for (int s = 0; s < 36; ++s) {
        Einstellungen z;
        z.zeitfunktion = static_cast<Zeitfunktion>(s % 3), z.darstellung = static_cast<Darstellung>((s / 3) % 3);
        zahlen(z.impulse[0], 3 + 30 * (s % 6)), zahlen(z.impulse[1], 100 + s);
        z.wmin_faktor = -(s % 6), z.wmax_faktor = 10;
        pruefen(z, '.', "state " + std::to_string(s));
    }
    EXPECT_EQ(rand.f.l, BILDBEREICH.x);
    EXPECT_EQ(rand.f.o, BILDBEREICH.y);
    EXPECT_EQ(rand.f.r, BILDBEREICH.rechts());
    EXPECT_EQ(rand.f.u, BILDBEREICH.unten());
}
}  // namespace
