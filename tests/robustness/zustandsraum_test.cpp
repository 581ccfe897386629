// Redraws a sweep over the states the controls can reach — shapes, forms, polarities, time function,
// display mode, extreme widths, shifts, peak values and frequency ranges — and checks that every number
// the picture is built from is finite and every coordinate and text is sane.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <sstream>

#include "erweitert_ausgabe.h"
#include "amplitude.h"
#include "einstellungen_ausgabe.h"
#include "extended.h"
#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "spektrum.h"
#include "spektrum_diagramm.h"
#include "zahlformat.h"
#include "zeitdiagramm.h"

namespace {

const std::array<Impulsform, 3> FORMEN = {Impulsform::rechteck, Impulsform::dreieck, Impulsform::cos2};
constexpr std::array<Extended, 4> BREITEN = {1e-10L, 1e-5L, 1.0L, 10.0L};
constexpr std::array<Extended, 3> SHIFTS = {-50.0L, 0.0L, 50.0L};
constexpr std::array<Extended, 4> SCHEITEL = {0.0L, 1e-300L, 1.0L, 100.0L};
constexpr std::array<std::pair<int, int>, 4> BEREICHE = {{{0, 1}, {0, 10}, {-5, 1}, {-5, 10}}};
constexpr int GRENZE = 100000;  // pixels; anything beyond is garbage, not a picture

// One pulse's numbers (width, shift, peak value) as a number 0 .. 47.
void zahlen_setzen(Impuls& p, int code) {
    const Extended T = BREITEN[code % 4], dT = SHIFTS[(code / 4) % 3], U = SCHEITEL[(code / 12) % 4];
    p.T = T, p.dT = dT, p.Uabs = U;
}

std::string beschreibung(const Einstellungen& z) {
    std::ostringstream os;
    os << "pulse 1: " << z.impulse[0].impulsform << " form " << z.impulse[0].einfluss << " polung " << z.impulse[0].polung << " U "
       << static_cast<double>(z.impulse[0].Uabs) << " T " << static_cast<double>(z.impulse[0].T) << " dT "
       << static_cast<double>(z.impulse[0].dT) << "; pulse 2: " << z.impulse[1].impulsform << " form " << z.impulse[1].einfluss << " polung "
       << z.impulse[1].polung << " U " << static_cast<double>(z.impulse[1].Uabs) << " T " << static_cast<double>(z.impulse[1].T) << " dT "
       << static_cast<double>(z.impulse[1].dT) << "; zeitfunktion " << z.zeitfunktion << " darstellung " << z.darstellung
       << " w " << z.wmin_faktor << ".." << z.wmax_faktor;
    return os.str();
}

bool kleingeschrieben_enthaelt(std::string text, const char* wort) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(wort) != std::string::npos;
}

// All findings of one redraw of the settings z; empty when the picture is sound.
std::string pruefen(const Einstellungen& z, const Bild& bild, const RecordingCanvas& c) {
    std::ostringstream fehler;
    const Zeitdiagramm& zeit = bild.zeit;
    for (Extended v : {zeit.t_min, zeit.t_max, zeit.u_min, zeit.u_max})
        if (!ext::endlich(v)) fehler << "time range not finite; ";
    if (!(zeit.t_max > zeit.t_min)) fehler << "empty time range; ";
    if (!(zeit.u_max > zeit.u_min)) fehler << "empty amplitude range; ";
    for (const auto& zeile : zeit.u_werte) {
        if (zeile.size() != static_cast<std::size_t>(ZEIT_SCHRITTE + 1)) fehler << "time row of " << zeile.size() << " samples; ";
        for (Extended v : zeile)
            if (!ext::endlich(v)) {
                fehler << "time sample not finite; ";
                break;
            }
    }
    const Spektrum& s = bild.spektrum.spektrum;
    for (int n = 100 * z.wmin_faktor; n <= 100 * z.wmax_faktor + 99; ++n)
        for (const Abtastwerte* a : {&s.realteil, &s.imagteil, &s.betrag, &s.betrag_db, &s.winkel})
            if (!ext::endlich((*a)[n])) {
                fehler << "spectrum sample " << n << " not finite; ";
                n = 100 * z.wmax_faktor + 100;
                break;
            }
    for (Extended v : {s.betrag_min, s.betrag_max, s.winkel_min, s.winkel_max, s.db_min, s.db_max, s.real_min,
                          s.real_max, s.imag_min, s.imag_max, bild.spektrum.wo})
        if (!ext::endlich(v)) fehler << "extreme or wo not finite; ";
    if (!(s.betrag_max > s.betrag_min) || !(s.real_max > s.real_min) || !(s.imag_max > s.imag_min))
        fehler << "empty display range; ";
    for (const auto& op : c.ops()) {
        for (int v : {op.x1, op.y1, op.x2, op.y2})
            if (v < -GRENZE || v > GRENZE) {
                fehler << "coordinate " << v << " (op " << static_cast<int>(op.kind) << ", text '" << op.text
                       << "'); ";
                break;
            }
        if (op.kind == RecordingCanvas::Kind::text &&
            (kleingeschrieben_enthaelt(op.text, "nan") || kleingeschrieben_enthaelt(op.text, "inf")))
            fehler << "text '" << op.text << "'; ";
    }
    for (const Textaenderung& t : begleittexte(z))
        if (kleingeschrieben_enthaelt(t.text, "nan") || kleingeschrieben_enthaelt(t.text, "inf"))
            fehler << t.control << " '" << t.text << "'; ";
    return fehler.str();
}

class Zustandsraum : public testing::Test {
protected:

    // Redraws the settings e and reports everything that is wrong with the picture.
    void redraw_und_pruefen(const Einstellungen& e) {
        canvas.clear();
        const Bild bild = neu_zeichnen(e, canvas);
        const std::string fehler = pruefen(e, bild, canvas);
        if (!fehler.empty()) {
            ADD_FAILURE() << beschreibung(e) << "\n  " << fehler;
            ++fehlschlaege;
        }
    }

    RecordingCanvas canvas;
    int fehlschlaege = 0;
};

// Every structure (shape, form, polarity of both pulses, time function, display mode): 1296 states,
// each with numbers and a frequency range taken in turn from the extreme grid, so that every extreme
// meets every structure element many times.
TEST_F(Zustandsraum, EveryStructureWithExtremeNumbers) {
    int s = 0;
    for (int p1 = 0; p1 < 12; ++p1)
        for (int p2 = 0; p2 < 12; ++p2)
            for (int zf = 0; zf < 3; ++zf)
                for (int dar = 0; dar < 3; ++dar, ++s) {
                    if (fehlschlaege > 10) return;
                    Einstellungen e;
                    struktur_setzen(e.impulse[0], p1);
                    struktur_setzen(e.impulse[1], p2);
                    e.zeitfunktion = static_cast<Zeitfunktion>(zf);
                    e.darstellung = static_cast<Darstellung>(dar);
                    const int z1 = (s * 7) % 48, z2 = (s * 31 + 5) % 48;
                    zahlen_setzen(e.impulse[0], z1);
                    zahlen_setzen(e.impulse[1], z2);
                    if (e.impulse[0].Uabs == 0 && e.impulse[1].Uabs == 0) e.impulse[1].Uabs = 1;
                    const auto [wmin, wmax] = BEREICHE[(s / 3) % 4];
                    e.wmin_faktor = wmin, e.wmax_faktor = wmax;
                    redraw_und_pruefen(e);
                }
}

// Every pair of extreme numbers for the two pulses (48 × 48, without both peak values 0), each with a
// structure and a frequency range taken in turn.
TEST_F(Zustandsraum, EveryPairOfExtremeNumbers) {
    int s = 0;
    for (int z1 = 0; z1 < 48; ++z1)
        for (int z2 = 0; z2 < 48; ++z2, ++s) {
            if (fehlschlaege > 10) return;
            Einstellungen e;
            zahlen_setzen(e.impulse[0], z1);
            zahlen_setzen(e.impulse[1], z2);
            if (e.impulse[0].Uabs == 0 && e.impulse[1].Uabs == 0) continue;
            struktur_setzen(e.impulse[0], (s * 5) % 12);
            struktur_setzen(e.impulse[1], (s * 7 + 3) % 12);
            e.zeitfunktion = static_cast<Zeitfunktion>(s % 3);
            e.darstellung = static_cast<Darstellung>((s / 3) % 3);
            const auto [wmin, wmax] = BEREICHE[(s / 9) % 4];
            e.wmin_faktor = wmin, e.wmax_faktor = wmax;
            redraw_und_pruefen(e);
        }
}

// Both peak values 0 can stay stored after the entry refuses the second zero; a redraw reached from
// another control must still draw a sound picture.
TEST_F(Zustandsraum, BothPeakValuesZero) {
    for (int p = 0; p < 12; ++p)
        for (int dar = 0; dar < 3; ++dar) {
            Einstellungen e;
            struktur_setzen(e.impulse[0], p);
            struktur_setzen(e.impulse[1], 11 - p);
            e.impulse[0].Uabs = e.impulse[1].Uabs = 0;
            e.darstellung = static_cast<Darstellung>(dar);
            e.zeitfunktion = static_cast<Zeitfunktion>(p % 3);
            redraw_und_pruefen(e);
        }
}

}  // namespace
