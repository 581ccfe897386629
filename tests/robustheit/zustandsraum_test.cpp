// Redraws a sweep over the states the controls can reach — shapes, forms, polarities, time function,
// display mode, extreme widths, shifts, peak values and frequency ranges — and checks that every number
// the picture is built from is finite and every coordinate and text is sane.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <cmath>
#include <sstream>

#include "neu_zeichnen.h"
#include "recording_canvas.h"
#include "spektrum.h"
#include "spektrum_diagramm.h"
#include "zahlformat.h"
#include "zeitdiagramm.h"
#include "zustand.h"

namespace {

class StilleControls : public ControlTexts {
public:
    void set_control_text(const std::string& name, const std::string& text) override { last[name] = text; }
    std::map<std::string, std::string> last;
};

const std::array<std::string, 3> FORMEN = {FORM_RECHTECK, FORM_DREIECK, FORM_COS2};
constexpr std::array<long double, 4> BREITEN = {1e-10L, 1e-5L, 1.0L, 10.0L};
constexpr std::array<long double, 3> SHIFTS = {-50.0L, 0.0L, 50.0L};
constexpr std::array<long double, 4> SCHEITEL = {0.0L, 1e-300L, 1.0L, 100.0L};
constexpr std::array<std::pair<int, int>, 4> BEREICHE = {{{0, 1}, {0, 10}, {-5, 1}, {-5, 10}}};
constexpr int GRENZE = 100000;  // pixels; anything beyond is garbage, not a picture

// One pulse's structure (shape, form, polarity) as a number 0 .. 11.
void struktur_setzen(int pulse, int code) {
    const std::string& form = FORMEN[code % 3];
    const int einfluss = (code / 3) % 2;
    const int polung = (code / 6) % 2 == 0 ? +1 : -1;
    if (pulse == 1) zustand.impulsform1 = form, zustand.einfluss1 = einfluss, zustand.polung1 = polung;
    else zustand.impulsform2 = form, zustand.einfluss2 = einfluss, zustand.polung2 = polung;
}

// One pulse's numbers (width, shift, peak value) as a number 0 .. 47.
void zahlen_setzen(int pulse, int code) {
    const long double T = BREITEN[code % 4], dT = SHIFTS[(code / 4) % 3], U = SCHEITEL[(code / 12) % 4];
    if (pulse == 1) zustand.T1 = T, zustand.dT1 = dT, zustand.U1abs = U;
    else zustand.T2 = T, zustand.dT2 = dT, zustand.U2abs = U;
}

std::string beschreibung() {
    const Zustand& z = zustand;
    std::ostringstream os;
    os << "pulse 1: " << z.impulsform1 << " form " << z.einfluss1 << " polung " << z.polung1 << " U "
       << static_cast<double>(z.U1abs) << " T " << static_cast<double>(z.T1) << " dT "
       << static_cast<double>(z.dT1) << "; pulse 2: " << z.impulsform2 << " form " << z.einfluss2 << " polung "
       << z.polung2 << " U " << static_cast<double>(z.U2abs) << " T " << static_cast<double>(z.T2) << " dT "
       << static_cast<double>(z.dT2) << "; zeitfunktion " << z.zeitfunktion << " darstellung " << z.darstellung
       << " w " << z.wmin_faktor << ".." << z.wmax_faktor;
    return os.str();
}

bool kleingeschrieben_enthaelt(std::string text, const char* wort) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text.find(wort) != std::string::npos;
}

// All findings of one redraw; empty when the picture is sound.
std::string pruefen(const RecordingCanvas& c, const StilleControls& controls) {
    std::ostringstream fehler;
    const Zustand& z = zustand;
    for (long double v : {z.t_min, z.t_max, z.u_min, z.u_max})
        if (!std::isfinite(v)) fehler << "time range not finite; ";
    if (!(z.t_max > z.t_min)) fehler << "empty time range; ";
    if (!(z.u_max > z.u_min)) fehler << "empty amplitude range; ";
    for (const auto& zeile : u_werte)
        for (long double v : zeile)
            if (!std::isfinite(v)) {
                fehler << "time sample not finite; ";
                break;
            }
    for (int n = 100 * z.wmin_faktor; n <= 100 * z.wmax_faktor + 99; ++n)
        for (const Abtastwerte* a : {&realteil, &imagteil, &betrag, &betrag_db, &winkel})
            if (!std::isfinite((*a)[n])) {
                fehler << "spectrum sample " << n << " not finite; ";
                n = 100 * z.wmax_faktor + 100;
                break;
            }
    for (long double v : {betrag_min, betrag_max, winkel_min, winkel_max, db_min, db_max, real_min, real_max,
                          imag_min, imag_max, wo})
        if (!std::isfinite(v)) fehler << "extreme or wo not finite; ";
    if (!(betrag_max > betrag_min) || !(real_max > real_min) || !(imag_max > imag_min))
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
    for (const auto& [name, text] : controls.last)
        if (kleingeschrieben_enthaelt(text, "nan") || kleingeschrieben_enthaelt(text, "inf"))
            fehler << name << " '" << text << "'; ";
    return fehler.str();
}

class Zustandsraum : public testing::Test {
protected:
    void SetUp() override {
        set_dezimaltrenner('.');
        zustand = Zustand{};
    }

    // Redraws the current state and reports everything that is wrong with the picture.
    void redraw_und_pruefen() {
        canvas.clear();
        neu_zeichnen(canvas, controls);
        const std::string fehler = pruefen(canvas, controls);
        if (!fehler.empty()) {
            ADD_FAILURE() << beschreibung() << "\n  " << fehler;
            ++fehlschlaege;
        }
    }

    RecordingCanvas canvas;
    StilleControls controls;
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
                    zustand = Zustand{};
                    struktur_setzen(1, p1);
                    struktur_setzen(2, p2);
                    zustand.zeitfunktion = zf;
                    zustand.darstellung = dar;
                    const int z1 = (s * 7) % 48, z2 = (s * 31 + 5) % 48;
                    zahlen_setzen(1, z1);
                    zahlen_setzen(2, z2);
                    if (zustand.U1abs == 0 && zustand.U2abs == 0) zustand.U2abs = 1;
                    const auto [wmin, wmax] = BEREICHE[(s / 3) % 4];
                    zustand.wmin_faktor = wmin, zustand.wmax_faktor = wmax;
                    redraw_und_pruefen();
                }
}

// Every pair of extreme numbers for the two pulses (48 × 48, without both peak values 0), each with a
// structure and a frequency range taken in turn.
TEST_F(Zustandsraum, EveryPairOfExtremeNumbers) {
    int s = 0;
    for (int z1 = 0; z1 < 48; ++z1)
        for (int z2 = 0; z2 < 48; ++z2, ++s) {
            if (fehlschlaege > 10) return;
            zustand = Zustand{};
            zahlen_setzen(1, z1);
            zahlen_setzen(2, z2);
            if (zustand.U1abs == 0 && zustand.U2abs == 0) continue;
            struktur_setzen(1, (s * 5) % 12);
            struktur_setzen(2, (s * 7 + 3) % 12);
            zustand.zeitfunktion = s % 3;
            zustand.darstellung = (s / 3) % 3;
            const auto [wmin, wmax] = BEREICHE[(s / 9) % 4];
            zustand.wmin_faktor = wmin, zustand.wmax_faktor = wmax;
            redraw_und_pruefen();
        }
}

// Both peak values 0 can stay stored after the entry refuses the second zero; a redraw reached from
// another control must still draw a sound picture.
TEST_F(Zustandsraum, BothPeakValuesZero) {
    for (int p = 0; p < 12; ++p)
        for (int dar = 0; dar < 3; ++dar) {
            zustand = Zustand{};
            struktur_setzen(1, p);
            struktur_setzen(2, 11 - p);
            zustand.U1abs = zustand.U2abs = 0;
            zustand.darstellung = dar;
            zustand.zeitfunktion = p % 3;
            redraw_und_pruefen();
        }
}

}  // namespace
